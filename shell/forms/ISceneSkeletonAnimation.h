// ISceneSkeletonAnimation: what the UI widgets need of a skeleton animation player on an
// object: its first animation's name and queuing an animation on a track. A skeleton player
// component implements it; widgets find it by this interface.
#pragma once
#include <string>

namespace Corvel {

class ISceneSkeletonAnimation {
 public:
  virtual ~ISceneSkeletonAnimation() = default;
  // Empty when the skeleton has no animations.
  virtual std::string FirstAnimationName() const = 0;
  virtual void AddAnimation(int track, const std::string& animationName, bool loop, float delay) = 0;
};

}  // namespace Corvel
