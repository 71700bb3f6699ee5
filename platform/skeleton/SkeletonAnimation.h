// SkeletonAnimation: a skeleton on an object: its data, an AnimationState, a skin and a colour.
// The SkeletonSystem advances it once a frame (after the framework and the level procedure) by
// Time::deltaTime, or Time::unscaledDeltaTime when "unscaledTime" is set, while it is active and
// enabled: an inactive skeleton stands still. Its points ("bullet_pos") are placed with the
// object's transform. A SkeletonRenderer on the same object draws it.
// Template fields: "skeleton" (data name, see SkeletonDataCache), "skin", "animation" (started on
// track 0 when the object first wakes), "loop" (default: the clip's own), "timeScale",
// "unscaledTime", "color".
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

namespace Corvel::Platform {

class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  // Null when the data could not be loaded (logged).
  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Loads by name through SkeletonDataCache.
  void SetSkeletonDataName(const std::string& name);

  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  // An unknown skin is logged and the current one kept.
  void SetSkin(const std::string& skinName);
  const SkeletonSkin* skin() const;
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

  // World position of a point; nullopt when the skeleton has no such point.
  std::optional<Vector3> FindPointWorldPosition(const std::string& pointName) const;
  bool HasPoint(const std::string& pointName) const;
  // Duration of a clip, 0 when absent.
  float AnimationDuration(const std::string& animationName) const;

  // The pose of the highest track that plays something; the setup frame when none does.
  SkeletonPose CurrentPose() const;

  // SkeletonSystem side: one frame of `delta` seconds.
  void Advance(float delta);
  long long serial() const { return serial_; }

  void Deserialize(const nlohmann::ordered_json& fields) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  AnimationState state_;
  std::string skinName_;
  std::string startAnimation_;
  std::optional<bool> startLoop_;
  Color color_ = Color::White();
  bool unscaledTime_ = false;
  long long serial_;
};

}  // namespace Corvel::Platform
