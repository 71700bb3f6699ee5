// UISkeletonGraphic: a skeleton animation drawn in the UI. It drives the Image on its object from
// the SkeletonAnimation beside it (which the skeleton system advances): each frame the image shows
// the pose's sprite ("<atlas>/<skin prefix>_<frame>") and the pose's tint, and the rect moves by
// the pose's offset (canvas units / 100, as world units of the UI) and scales by the pose's scale
// around where the layout put it. Forms reach it through ISceneSkeletonAnimation or state().
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "shell/forms/ISceneSkeletonAnimation.h"

namespace Corvel::Platform {
class AnimationState;
class Image;
class SkeletonAnimation;
}  // namespace Corvel::Platform

namespace Corvel {

class UISkeletonGraphic : public Platform::Component, public ISceneSkeletonAnimation {
 public:
  // Null when the object has no SkeletonAnimation (logged at Awake).
  Platform::SkeletonAnimation* skeleton() const;
  // The animation state of the skeleton; a state of no data when there is no skeleton.
  Platform::AnimationState& state();

  std::string FirstAnimationName() const override;
  void AddAnimation(int track, const std::string& animationName, bool loop, float delay) override;

  // Puts the current pose on the image now (LateUpdate does it every frame).
  void ApplyPose();

  void Awake() override;
  void LateUpdate() override;

 private:
  Platform::Image* image() const;

  Platform::Vector2 restPosition_{};
  Platform::Vector3 restScale_{1, 1, 1};
  Platform::Color restColor_ = Platform::Color::White();
  bool rested_ = false;
};

}  // namespace Corvel
