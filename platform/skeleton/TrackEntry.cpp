/*
 * Maps track time into the clip: 2.5 s in a 1 s clip gives 0.5 when looping, otherwise 1.
 */
#include "platform/skeleton/TrackEntry.h"

#include <cmath>

namespace Corvel::Platform {

float TrackEntry::animationTime() const {
  const double duration = clip_->duration;
  if (duration <= 0) return 0;
  if (loop_) return static_cast<float>(std::fmod(trackTime_, duration));
  return static_cast<float>(trackTime_ < duration ? trackTime_ : duration);
}

}  // namespace Corvel::Platform
