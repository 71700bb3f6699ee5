// TrackEntry: one animation playing (or queued) on a track of an AnimationState. Callers keep the
// handle to set its time scale or mix after SetAnimation; handlers get it with each callback.
// Track time counts seconds of this entry's own time (state and entry time scales applied).
#pragma once
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace Corvel::Platform {

class TrackEntry {
 public:
  // `data` owns `clip` and is kept alive as long as the entry.
  TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletonClip& clip, int trackIndex, bool loop)
      : data_(std::move(data)), clip_(&clip), trackIndex_(trackIndex), loop_(loop) {}

  const SkeletonClip& animation() const { return *clip_; }
  const std::string& name() const { return clip_->name; }
  int trackIndex() const { return trackIndex_; }

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Factor on this entry's time; negative values count as 0.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Kept for callers that set it; poses switch at once (no blending).
  float mixDuration() const { return mixDuration_; }
  void SetMixDuration(float seconds) { mixDuration_ = seconds; }

  // Seconds since the entry started.
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Where in the clip the entry is: track time wrapped by the duration when looping, held at the
  // duration once a non-looping clip has ended.
  float animationTime() const;
  // Whole loops (or the single play) finished so far.
  int completedLoops() const { return completedLoops_; }
  bool isComplete() const { return completedLoops_ > 0; }
  // Replaced or cleared: it no longer plays and reports nothing more.
  bool ended() const { return ended_; }

  // The entry queued to follow this one, or null.
  const std::shared_ptr<TrackEntry>& next() const { return next_; }
  // Track time of this entry at which the next one starts.
  float nextStartTime() const { return nextStart_; }

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> data_;
  const SkeletonClip* clip_;
  int trackIndex_;
  bool loop_;
  float timeScale_ = 1;
  float mixDuration_ = 0;
  double trackTime_ = 0;  // double, so long loops keep their event times
  int completedLoops_ = 0;
  bool advanced_ = false;  // the first Update counts events at time 0
  bool started_ = false;
  bool ended_ = false;
  bool endedByQueue_ = false;  // its queued entry took over: what it crossed before still counts
  std::shared_ptr<TrackEntry> next_;
  float nextStart_ = 0;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace Corvel::Platform
