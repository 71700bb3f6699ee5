// SkeletonData: the skeletal-animation stand-in's data, read from a ".skeleton" JSON file:
//   {"name": "unit_warrior", "atlas": "BattleUnits",
//    "skins": [{"name": "default", "prefix": "warrior", "tint": [1, 1, 1, 1]}],
//    "points": {"bullet_pos": [0, 0.3], "bullet_pos2": [0.1, 0.3]},
//    "setup": "idle",
//    "animations": [
//      {"name": "atk", "duration": 0.4, "loop": false,
//       "events": [{"name": "atk", "time": 0.2, "int": 0, "float": 0, "string": ""}],
//       "frames": [[0, "atk"], [0.3, "idle"]],
//       "keys": [{"time": 0, "offset": [0, 0], "scale": [1, 1], "rotation": 0, "tint": [1, 1, 1, 1]}]}]}
// The first animation listed is the skeleton's first animation. Points (the engine's slots and
// bone points) are positions in the skeleton object's local space. Frames name the sprite drawn
// from a time on ("<atlas>/<skin prefix>_<frame>"); keys animate offset, scale, rotation and tint
// linearly between the keys that set them (see SkeletonPose). "setup" is the frame drawn while
// no animation plays. Bad JSON gives no data; a bad animation or event entry is logged and skipped.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

// A timed event inside an animation ("atk").
struct SkeletonEventData {
  std::string name;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// One pose key; unset channels leave that channel to the neighbouring keys.
struct SkeletonPoseKey {
  float time = 0;
  std::optional<Vector2> offset;
  std::optional<Vector2> scale;
  std::optional<float> rotation;
  std::optional<Color> tint;
};

struct SkeletonFrameKey {
  float time = 0;
  std::string frame;
};

// One animation: duration in seconds, whether it loops by default, its events sorted by time
// (equal times keep file order), and the pose timelines the renderer draws.
struct SkeletonClip {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<SkeletonEventData> events;
  std::vector<SkeletonFrameKey> frames;
  std::vector<SkeletonPoseKey> keys;
};

// A skin picks the sprite prefix and a tint for the whole skeleton.
struct SkeletonSkin {
  std::string name;
  std::string prefix;
  Color tint = Color::White();
};

class SkeletonData {
 public:
  static std::shared_ptr<SkeletonData> Parse(const std::string& name, const std::string& text);

  const std::string& name() const { return name_; }
  const std::string& atlas() const { return atlas_; }
  const std::string& setupFrame() const { return setupFrame_; }

  const std::vector<SkeletonClip>& animations() const { return animations_; }
  // Null when absent.
  const SkeletonClip* FindAnimation(const std::string& animationName) const;
  const SkeletonClip* firstAnimation() const { return animations_.empty() ? nullptr : &animations_.front(); }

  // Local position of a slot or bone point; null when absent.
  const Vector2* FindPoint(const std::string& pointName) const;
  const OrderedMap<std::string, Vector2>& points() const { return points_; }

  const std::vector<SkeletonSkin>& skins() const { return skins_; }
  // Null when absent.
  const SkeletonSkin* FindSkin(const std::string& skinName) const;
  // The first skin; a skeleton without skins gets "default" with the skeleton's name as prefix.
  const SkeletonSkin& defaultSkin() const { return skins_.front(); }

  // "<atlas>/<prefix>_<frame>" (no atlas part when the skeleton names none).
  std::string SpriteName(const SkeletonSkin& skin, const std::string& frame) const;

 private:
  std::string name_;
  std::string atlas_;
  std::string setupFrame_ = "idle";
  std::vector<SkeletonClip> animations_;
  OrderedMap<std::string, Vector2> points_;
  std::vector<SkeletonSkin> skins_;
};

}  // namespace Corvel::Platform
