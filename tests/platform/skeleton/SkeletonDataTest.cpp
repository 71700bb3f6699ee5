/*
 * Checks how skeleton JSON becomes SkeletonData and how a clip is sampled into a SkeletonPose. The
 * parser is lenient within an object: a bad animation or event is dropped and logged while the
 * rest is kept, but text that is not a JSON object gives null. Parsing also sorts events and
 * frames by time, and sampling is then tested on the parsed clip, so the pose test depends on the
 * parser as well.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

namespace Corvel::Platform {
namespace {

// Deliberately mixes good and bad input: events and frames out of time order, points as an array
// and as an object, an animation without a duration, a repeated name, an event past its clip's
// end, one without a name and one before zero.
constexpr const char* kArcher = R"({
  "name": "UnitArcher", "atlas": "BattleUnits", "setup": "idle",
  "skins": [{"name": "default", "prefix": "archer"}, {"name": "gold", "prefix": "archer_gold", "tint": [1, 0.9, 0.5, 1]}],
  "points": {"bullet_pos": [0.1, 0.3], "bullet_pos2": {"x": -0.1, "y": 0.3}},
  "animations": [
    {"name": "move", "duration": 0.6, "loop": true},
    {"name": "atk", "duration": 0.4, "events": [{"name": "atk", "time": 0.3}, {"name": "atk", "time": 0.1, "int": 2}],
     "frames": [[0.25, "atk"], [0, "windup"]],
     "keys": [{"time": 0, "scale": [1, 1]}, {"time": 0.2, "scale": [1.2, 0.8], "tint": [1, 0, 0, 1]}, {"time": 0.4, "scale": [1, 1]}]},
    {"name": "late", "duration": 0.5, "events": [{"name": "boom", "time": 0.9}]},
    {"name": "broken"},
    {"name": "move", "duration": 9},
    {"name": "badevent", "duration": 1, "events": [{"time": 0.5}, {"name": "ok", "time": -1}, {"name": "fine", "time": 0.5}]}
  ]})";

TEST(SkeletonData, ReadsAnimationsEventsPointsAndSkins) {
  LogCapture log;
  auto data = SkeletonData::Parse("file", kArcher);
  ASSERT_TRUE(data);
  // The name in the text wins over the "file" passed to Parse; the argument serves when the text
  // has none, as with "DeadUnit" below.
  EXPECT_EQ(data->name(), "UnitArcher");
  ASSERT_EQ(data->animations().size(), 4u);  // "broken" and the second "move" are dropped
  EXPECT_EQ(data->firstAnimation()->name, "move");
  EXPECT_TRUE(data->FindAnimation("move")->loop);
  // Of the two "move" entries the first is kept, so this is 0.6 and not 9.
  EXPECT_FLOAT_EQ(data->FindAnimation("move")->duration, 0.6f);
  EXPECT_EQ(data->FindAnimation("missing"), nullptr);

  const SkeletonClip& atk = *data->FindAnimation("atk");
  ASSERT_EQ(atk.events.size(), 2u);
  EXPECT_FLOAT_EQ(atk.events[0].time, 0.1f);  // sorted by time
  EXPECT_EQ(atk.events[0].intValue, 2);
  // Frames are sorted as well: "windup" at 0 is written after "atk" at 0.25.
  EXPECT_EQ(atk.frames.front().frame, "windup");

  EXPECT_FLOAT_EQ(data->FindAnimation("late")->events[0].time, 0.5f);  // held at the end
  EXPECT_EQ(data->FindAnimation("badevent")->events.size(), 1u);

  ASSERT_NE(data->FindPoint("bullet_pos2"), nullptr);
  EXPECT_EQ(*data->FindPoint("bullet_pos2"), Vector2(-0.1f, 0.3f));
  EXPECT_EQ(data->FindPoint("bullet_pos3"), nullptr);

  EXPECT_EQ(data->defaultSkin().name, "default");
  // Built as "<atlas>/<prefix>_<frame>".
  EXPECT_EQ(data->SpriteName(*data->FindSkin("gold"), "atk"), "BattleUnits/archer_gold_atk");
  EXPECT_EQ(log.Count(LogLevel::Error), 4);  // broken, duplicate move, two bad events
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(SkeletonData, BadTextGivesNoDataAndNoSkinsGiveADefault) {
  LogCapture log;
  EXPECT_EQ(SkeletonData::Parse("x", "{not json"), nullptr);
  // Valid JSON, but an array at the top, so it is refused just like broken text.
  EXPECT_EQ(SkeletonData::Parse("x", "[1, 2]"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Skeleton 'x' is not a JSON object"));
  auto bare = SkeletonData::Parse("DeadUnit", R"({"animations": [{"name": "boom", "duration": 0.5}]})");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->defaultSkin().prefix, "DeadUnit");
  // With no skins the prefix is the skeleton's name, and with no atlas the "<atlas>/" part is left
  // out.
  EXPECT_EQ(bare->SpriteName(bare->defaultSkin(), "boom"), "DeadUnit_boom");
}

TEST(SkeletonPose, ChannelsInterpolateBetweenTheirOwnKeysAndFramesStep) {
  auto data = SkeletonData::Parse("a", kArcher);
  const SkeletonClip& atk = *data->FindAnimation("atk");
  struct Case {
    float time;
    const char* frame;
    Vector2 scale;
    float red, green;
  };
  // Scale has keys at 0, 0.2 and 0.4. At 0.1 it is halfway from (1, 1) to (1.2, 0.8), giving (1.1,
  // 0.9); at 0.25 it is a quarter of the way back, giving (1.15, 0.85). Tint has one key, at 0.2,
  // and holds red at every time.
  const Case cases[] = {
      {0, "windup", {1, 1}, 1, 0},        // tint before its only key holds that key
      {0.1f, "windup", {1.1f, 0.9f}, 1, 0},
      {0.25f, "atk", {1.15f, 0.85f}, 1, 0},  // frame switches at 0.25
      {0.4f, "atk", {1, 1}, 1, 0},
      {9, "atk", {1, 1}, 1, 0},           // held after the last key
  };
  for (const Case& c : cases) {
    const SkeletonPose pose = SkeletonPose::Sample(atk, c.time);
    EXPECT_EQ(pose.frame, c.frame) << c.time;
    EXPECT_NEAR(pose.scale.x, c.scale.x, 1e-5f) << c.time;
    EXPECT_NEAR(pose.scale.y, c.scale.y, 1e-5f) << c.time;
    EXPECT_NEAR(pose.tint.r, c.red, 1e-5f);
    EXPECT_NEAR(pose.tint.g, c.green, 1e-5f);
    EXPECT_EQ(pose.offset, Vector2());  // no key sets it: neutral
  }
  // Sampling leaves the frame empty when a clip has no frame keys; it does not put in the setup
  // frame.
  EXPECT_EQ(SkeletonPose::Sample(*data->FindAnimation("move"), 0.3f).frame, "");
}

}  // namespace
}  // namespace Corvel::Platform
