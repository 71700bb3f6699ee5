// SkeletonPose: what a clip looks like at a time: the frame drawn and the offset, scale, rotation
// and tint of the sprite. Each channel interpolates linearly between the two keys around the time
// that set it, holds the first key's value before it and the last one's after it, and has its
// neutral value (no offset, scale 1, no turn, white) when no key sets it. Frames switch at their
// key times (the first frame before the first key).
#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace Corvel::Platform {

struct SkeletonPose {
  std::string frame;
  Vector2 offset{};
  Vector2 scale{1, 1};
  float rotation = 0;
  Color tint = Color::White();

  // `frame` is empty when the clip has no frames.
  static SkeletonPose Sample(const SkeletonClip& clip, float time);
};

}  // namespace Corvel::Platform
