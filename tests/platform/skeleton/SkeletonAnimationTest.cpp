/*
 * Runs the SkeletonAnimation component inside a test engine: objects are built from JSON
 * templates, their skeleton data comes through SkeletonDataCache, and the rig's frames advance
 * them. Data reaches the cache in three ways here: from an asset file written by the rig, by a
 * direct Put, or from a loader set by the test. Whichever is used has to be in place before the
 * data is first asked for. The cache is reached through static calls and is shared between tests,
 * so the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCache.h"
#include "platform/skeleton/SkeletonSystem.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform {
namespace {

// "idle" has no frame keys, so a pose taken from it has to get its frame from elsewhere.
constexpr const char* kBlast = R"({"name": "FxAxeBlast", "points": {"bullet_pos": [0, 0.5]},
  "animations": [{"name": "effect", "duration": 0.1, "frames": [[0, "a"], [0.05, "b"]]},
                 {"name": "idle", "duration": 1, "loop": true}]})";

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The members are built before this body runs and destroyed after the destructor's body, so both
  // resets happen while the rig exists.
  SkeletonAnimationTest() { SkeletonDataCache::Reset(); }
  ~SkeletonAnimationTest() override { SkeletonDataCache::Reset(); }

  // Wraps one component's JSON in an object named "fx" and creates it in the rig's world. Gives
  // null when the template does not parse.
  GameObject* Instantiate(const std::string& componentJson) {
    auto made = ObjectTemplate::Parse("fx", R"({"name": "fx", "components": [)" + componentJson + "]}");
    return made ? made->Instantiate(rig.engine().world()) : nullptr;
  }

  // Declared before the rig, so it is there while the rig starts up and outlives it.
  LogCapture log;
  Framework::Testing::FrameworkTestRig rig;
};

TEST_F(SkeletonAnimationTest, TemplatesLoadDataThroughTheResourcesAndStartTheirAnimation) {
  rig.WriteAsset("Assets/GameMain/Res/Skeletons/FxAxeBlast.skeleton", kBlast);
  GameObject* fx = Instantiate(R"({"type": "SkeletonAnimation", "skeleton": "FxAxeBlast", "animation": "effect"})");
  auto* skeleton = fx->GetComponent<SkeletonAnimation>();
  ASSERT_TRUE(skeleton->skeletonData());
  ASSERT_TRUE(skeleton->state().GetCurrent(0));
  EXPECT_FALSE(skeleton->state().GetCurrent(0)->loop());  // the clip's own setting
  EXPECT_EQ(skeleton->CurrentPose().frame, "a");

  // Skeletons advance with the engine's frames.
  rig.RunFrames(3);
  // Three frames of 0.02 s reach 0.06 s, past the key at 0.05 that switches "a" to "b".
  EXPECT_EQ(skeleton->CurrentPose().frame, "b");
  EXPECT_NEAR(skeleton->state().GetCurrent(0)->trackTime(), 0.06f, 1e-5f);
  // An inactive skeleton stands still.
  fx->SetActive(false);
  // Had these frames counted, the track would stand at 0.12 s, beyond the clip's 0.1 s.
  rig.RunFrames(3);
  fx->SetActive(true);
  EXPECT_NEAR(skeleton->state().GetCurrent(0)->trackTime(), 0.06f, 1e-5f);

  // The data is decoded once and shared by every skeleton naming it.
  GameObject* other = Instantiate(R"({"type": "SkeletonAnimation", "skeleton": "FxAxeBlast"})");
  // The same pointer is expected, not just equal content.
  EXPECT_EQ(other->GetComponent<SkeletonAnimation>()->skeletonData(), skeleton->skeletonData());
  EXPECT_EQ(other->GetComponent<SkeletonAnimation>()->CurrentPose().frame, "idle");  // the setup frame
}

TEST_F(SkeletonAnimationTest, PointsFollowTheObjectsTransform) {
  // Putting the data in directly means no asset file is needed.
  SkeletonDataCache::Put(SkeletonData::Parse("FxAxeBlast", kBlast));
  GameObject* fx = Instantiate(R"({"type": "SkeletonAnimation", "skeleton": "FxAxeBlast"})");
  fx->transform().SetPosition({1, 1, 0});
  fx->transform().SetLocalEulerAngles({0, 0, 90});
  fx->transform().SetLocalScale({2, 2, 1});
  auto point = fx->GetComponent<SkeletonAnimation>()->FindPointWorldPosition("bullet_pos");
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->x, 0, 1e-5f);  // (0, 0.5) scaled to (0, 1), turned to (-1, 0), moved by (1, 1)
  EXPECT_NEAR(point->y, 1, 1e-5f);
  // An unknown point gives an empty result, while an unknown animation gives a duration of 0.
  EXPECT_FALSE(fx->GetComponent<SkeletonAnimation>()->FindPointWorldPosition("bullet_pos2"));
  EXPECT_FLOAT_EQ(fx->GetComponent<SkeletonAnimation>()->AnimationDuration("effect"), 0.1f);
  EXPECT_EQ(fx->GetComponent<SkeletonAnimation>()->AnimationDuration("missing"), 0);
}

TEST_F(SkeletonAnimationTest, MissingDataIsLoggedOnceAndLeavesASilentSkeleton) {
  GameObject* a = Instantiate(R"({"type": "SkeletonAnimation", "skeleton": "Nowhere", "animation": "idle"})");
  GameObject* b = Instantiate(R"({"type": "SkeletonAnimation", "skeleton": "Nowhere"})");
  EXPECT_FALSE(a->GetComponent<SkeletonAnimation>()->skeletonData());
  EXPECT_FALSE(b->GetComponent<SkeletonAnimation>()->skeletonData());
  EXPECT_EQ(a->GetComponent<SkeletonAnimation>()->state().SetAnimation(0, "idle", true), nullptr);
  int missing = 0;
  // Two objects asked for the same name, so a single line shows that the failed lookup is
  // remembered too.
  for (const auto& line : log.Lines())
    if (line.message.find("Skeleton data 'Nowhere' is missing") != std::string::npos) ++missing;
  EXPECT_EQ(missing, 1);
  rig.RunFrames(2);  // nothing to advance, nothing thrown
}

TEST_F(SkeletonAnimationTest, AGameLoaderReplacesTheResourceLoader) {
  int asked = 0;
  // The loader refers to a local of this test, so it must not be called once the body has
  // returned.
  SkeletonDataCache::SetLoader([&asked](const std::string& name) {
    ++asked;
    return SkeletonData::Parse(name, kBlast);
  });
  EXPECT_TRUE(SkeletonDataCache::Get("FxAxeBlast"));
  EXPECT_TRUE(SkeletonDataCache::Get("FxAxeBlast"));
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace Corvel::Platform
