// UIChestAnimation: the treasure chest's animation player on the battling HUD, standing where a
// skeleton would: "move" pops the chest in (a squash and stretch, then a wobble), played on the
// chest object with tweens. Other animation names are logged and ignored.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "shell/forms/ISceneSkeletonAnimation.h"

namespace Corvel {

class UIChestAnimation : public Platform::Component, public ISceneSkeletonAnimation {
 public:
  static constexpr const char* MoveAnimation = "move";

  std::string FirstAnimationName() const override { return MoveAnimation; }
  void AddAnimation(int track, const std::string& animationName, bool loop, float delay) override;
  void OnDisable() override;

  int playCount() const { return playCount_; }

 private:
  int playCount_ = 0;
};

}  // namespace Corvel
