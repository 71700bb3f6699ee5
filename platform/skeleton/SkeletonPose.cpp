/*
 * Samples a clip at one time: the frame comes from stepping through the frame keys, and each of
 * the four channels is interpolated by its own scan of the pose keys. The scans stop at the first
 * key beyond the time, so both key lists must be in ascending time order.
 */
#include "platform/skeleton/SkeletonPose.h"

namespace Corvel::Platform {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The channel's value at `time` from the keys that set it (`get` yields an optional).
template <typename T, typename Get>
T SampleChannel(const std::vector<SkeletonPoseKey>& keys, float time, T neutral, Get get) {
  const SkeletonPoseKey* before = nullptr;
  const SkeletonPoseKey* after = nullptr;
  for (const SkeletonPoseKey& key : keys) {
    // Keys that leave this channel unset are skipped, so each channel finds its own two
    // neighbours.
    if (!get(key)) continue;
    if (key.time <= time) {
      before = &key;
    } else {
      after = &key;
      break;
    }
  }
  if (!before && !after) return neutral;
  if (!before) return *get(*after);
  if (!after || after->time <= before->time) return *get(*before);
  // Keys at 1 and 3 sampled at 1.5 give t = 0.25.
  const float t = (time - before->time) / (after->time - before->time);
  return Lerp(*get(*before), *get(*after), t);
}

}  // namespace

SkeletonPose SkeletonPose::Sample(const SkeletonClip& clip, float time) {
  SkeletonPose pose;
  for (const SkeletonFrameKey& frame : clip.frames) {
    // A frame up to 1e-5 early counts as reached; the empty check takes the first frame whatever
    // its time.
    if (frame.time > time + 1e-5f && !pose.frame.empty()) break;
    pose.frame = frame.frame;
  }
  pose.offset = SampleChannel<Vector2>(clip.keys, time, {}, [](const SkeletonPoseKey& k) { return k.offset; });
  pose.scale = SampleChannel<Vector2>(clip.keys, time, {1, 1}, [](const SkeletonPoseKey& k) { return k.scale; });
  pose.rotation = SampleChannel<float>(clip.keys, time, 0, [](const SkeletonPoseKey& k) { return k.rotation; });
  pose.tint = SampleChannel<Color>(clip.keys, time, Color::White(), [](const SkeletonPoseKey& k) { return k.tint; });
  return pose;
}

}  // namespace Corvel::Platform
