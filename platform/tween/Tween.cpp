/*
 * Runs a tween's clock and reports its progress. Advance takes the frame's time, uses up the delay
 * and hands the rest to Move, which walks position_ and cycle_ through as many loops as the time
 * covers. TraverseCycle turns each stretch into content positions for ApplyContent, and FinishStep
 * then fires the callbacks. A callback may kill the tween, so active_ is checked again before work
 * goes on. Complete and Kill(true) called during a walk are only noted and carried out once it is
 * over.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

// Set while a tween moves, so a callback asking it to complete is handled after the move.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

Tween::Tween(float duration) {
  if (!(duration >= 0) || !std::isfinite(duration)) {
    Log::Warning("Tween duration {0} is not valid; using 0", duration);
    duration = 0;
  }
  duration_ = duration;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (RefuseNested("SetDelay")) return *this;
  if (!(seconds >= 0) || !std::isfinite(seconds)) {
    Log::Warning("Tween delay {0} is not valid; using 0", seconds);
    seconds = 0;
  }
  delay_ = seconds;
  // A shorter delay can end the wait at once: 0.5 waited against a new delay of 0.3 is complete.
  if (!started_) delayComplete_ = delayElapsed_ >= delay_;
  return *this;
}

Tween& Tween::SetId(TweenKey id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Tween& Tween::SetLink(GameObject& object) {
  link_ = &object;
  linkTransform_ = &object.transform();
  linkInstanceId_ = object.instanceId();
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (RefuseNested("SetLoops")) return *this;
  // Any negative count is endless and stored as -1; 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

bool Tween::RefuseNested(const char* what) const {
  if (!parent_) return false;
  Log::Warning("{0} ignored: the tween is inside a sequence, which controls it", what);
  return true;
}

void Tween::Pause() {
  if (active_ && !RefuseNested("Pause")) playing_ = false;
}

void Tween::Play() {
  if (active_ && !RefuseNested("Play")) playing_ = true;
}

void Tween::Restart() {
  if (!active_ || RefuseNested("Restart")) return;
  if (!LinkAlive()) {
    KillInternal(false);
    return;
  }
  if (inMove_) {
    Log::Warning("Restart ignored: called from the tween's own callback while it moves");
    return;
  }
  // Only a started tween has content to put back. started_ stays set, so Startup and onStart_ do
  // not run again, but the delay does.
  if (started_) RewindContent();
  cycle_ = 0;
  position_ = 0;
  freshCycle_ = true;
  complete_ = false;
  completeNotified_ = false;
  delayElapsed_ = 0;
  delayComplete_ = delay_ <= 0;
  playing_ = true;
}

void Tween::Complete() {
  if (!active_ || RefuseNested("Complete")) return;
  if (loops_ < 0 || complete_) return;
  delayComplete_ = true;
  delayElapsed_ = delay_;
  if (inMove_) {
    completeRequested_ = true;
    return;
  }
  Move(FullDuration() - Total(), true);
}

void Tween::Kill(bool complete) {
  if (!active_ || RefuseNested("Kill")) return;
  if (complete && loops_ >= 0 && !complete_) {
    if (inMove_) {
      completeRequested_ = true;
      killRequested_ = true;
      return;
    }
    Complete();
    if (!active_) return;
  }
  KillInternal(true);
}

float Tween::Elapsed(bool includeLoops) const {
  return static_cast<float>(includeLoops ? Total() : position_);
}

float Tween::Duration(bool includeLoops) const {
  return static_cast<float>(includeLoops ? FullDuration() : duration_);
}

// The last loop does not raise cycle_: after 3 of 3 loops it is still 2, so the answer comes from
// loops_.
int Tween::CompletedLoops() const { return complete_ ? loops_ : cycle_; }

bool Tween::Matches(const TweenKey& key) const {
  if (key.empty()) return false;
  if (id_ == key) return true;
  const void* target = key.target();
  if (!target) return false;
  return target == target_ || (link_ && (target == link_ || target == linkTransform_));
}

double Tween::FullDuration() const {
  // Infinity lets Move apply the same upper limit to endless tweens, where it never binds.
  return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
}

bool Tween::LinkAlive() const {
  if (!link_) return true;
  // Liveness is asked of the world before the pointer is touched; the id guards against a new
  // object at a reused address.
  World* world = World::Current();
  return world && world->IsAlive(link_) && link_->instanceId() == linkInstanceId_;
}

void Tween::KillInternal(bool fire) {
  if (!active_) return;
  // Cleared first, so a Kill from within OnKilled or onKill_ returns at once and onKill_ fires
  // only once.
  active_ = false;
  playing_ = false;
  OnKilled(fire);
  if (fire) Fire(onKill_);
}

void Tween::ReleaseResources() {
  onStart_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

void Tween::Fire(const Callback& callback) {
  if (!callback) return;
  // Exceptions stop here; one escaping could break off a walk before position_ and cycle_ are
  // brought up to date.
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error("Tween callback failed: {0}", e.what());
  } catch (...) {
    Log::Error("Tween callback failed with an unknown exception");
  }
}

void Tween::Advance(float delta) {
  // A nested tween is moved by its sequence, not by the frame. The negated test also turns away
  // NaN.
  if (!active_ || !playing_ || complete_ || parent_ || !(delta > 0)) return;
  if (!LinkAlive()) {
    KillInternal(false);
    return;
  }
  double step = delta;
  if (!delayComplete_) {
    delayElapsed_ += step;
    if (delayElapsed_ < delay_ - kTimeEpsilon) return;
    // Time beyond the delay is not lost: 0.9 waited plus 0.3 against a delay of 1 moves on by 0.2.
    // The max covers a sum that fell short of the delay within the tolerance.
    step = std::max(0.0, delayElapsed_ - delay_);
    delayElapsed_ = delay_;
    delayComplete_ = true;
  }
  Move(step, true);
}

void Tween::Move(double delta, bool fire) {
  if (!active_) return;
  if (!LinkAlive()) {
    KillInternal(false);
    return;
  }
  const double total = Total();
  // Keeps the move between the start and the end of all loops: at 2.5 of 3, a delta of 1 becomes
  // 0.5.
  delta = delta > 0 ? std::min(delta, FullDuration() - total) : std::max(delta, -total);
  if (!started_) {
    started_ = true;
    Startup();
    if (fire) Fire(onStart_);
    if (!active_) return;
  } else if (delta == 0 && !freshCycle_) {
    // A zero move still goes through at a fresh cycle, whose start has yet to be applied.
    return;
  }

  int steps = 0;
  {
    ScopedFlag moving(inMove_);
    if (delta >= 0) {
      steps = WalkForward(delta, fire);
    } else {
      // Going back reopens a finished tween, so onComplete_ can fire again.
      complete_ = false;
      completeNotified_ = false;
      WalkBackward(-delta, fire);
    }
  }
  if (!active_) return;
  // Outside the flag's scope, so Complete called from these callbacks acts at once.
  FinishStep(steps, fire);

  if (completeRequested_) {
    completeRequested_ = false;
    if (active_ && !complete_) Move(FullDuration() - Total(), true);
    if (killRequested_) {
      killRequested_ = false;
      KillInternal(true);
    }
  }
}

// Returns the number of loops finished. With length 1, position 0.7 and 1.5 remaining it ends two
// loops and stops at 0.2 in the third, if there is one.
int Tween::WalkForward(double remaining, bool fire) {
  int steps = 0;
  const double length = duration_;
  const bool zeroLength = length <= kTimeEpsilon;
  while (true) {
    if (!zeroLength) {
      const double room = length - position_;
      // Stopping within kTimeEpsilon of the end counts as reaching it, so rounding leaves no
      // sliver of a loop.
      if (remaining < room - kTimeEpsilon) {
        TraverseCycle(position_, position_ + remaining, fire);
        position_ += remaining;
        return steps;
      }
      remaining = std::max(0.0, remaining - room);
    }
    TraverseCycle(position_, length, fire);
    position_ = length;
    if (!active_) return steps;
    ++steps;
    if (loops_ >= 0 && cycle_ + 1 >= loops_) {
      complete_ = true;
      return steps;
    }
    ++cycle_;
    position_ = 0;
    freshCycle_ = true;
    // Restart content jumps back without firing callbacks; Yoyo content carries on from the end it
    // reached.
    if (loopType_ == LoopType::Restart) ApplyContent(length, 0, false, false);
    // An endless zero-length loop would never leave this frame: one loop per step.
    if (zeroLength) return steps;
  }
}

void Tween::WalkBackward(double remaining, bool fire) {
  const double length = duration_;
  while (remaining > 0 && active_) {
    if (position_ <= 0) {
      if (cycle_ == 0) return;
      // The earlier loop is entered from its end, so its start is not pending. With length 1,
      // going back 0.5 from 0.3 in the second loop lands at 0.8 in the first.
      --cycle_;
      position_ = length;
      freshCycle_ = false;
      if (loopType_ == LoopType::Restart) ApplyContent(0, length, false, false);
    }
    const double room = position_;
    if (remaining < room - kTimeEpsilon) {
      TraverseCycle(position_, position_ - remaining, fire);
      position_ -= remaining;
      return;
    }
    TraverseCycle(position_, 0, fire);
    position_ = 0;
    remaining -= room;
  }
}

void Tween::TraverseCycle(double from, double to, bool fire) {
  // A callback at the very start of a loop is reached when the loop is entered from its start:
  // the first loop and every Restart loop. Yoyo loops reach it on the way back instead.
  const bool inclusive = freshCycle_ && (cycle_ == 0 || loopType_ == LoopType::Restart);
  freshCycle_ = false;
  // Odd Yoyo loops run mirrored: with duration 2, the stretch 0.5 to 1 becomes 1.5 to 1, which
  // ApplyContent receives as a backward one.
  if (loopType_ == LoopType::Yoyo && cycle_ % 2 == 1)
    ApplyContent(duration_ - from, duration_ - to, inclusive, fire);
  else
    ApplyContent(from, to, inclusive, fire);
}

void Tween::FinishStep(int completedSteps, bool fire) {
  if (fire) {
    Fire(onUpdate_);
    if (!active_) return;
    for (int i = 0; i < completedSteps; ++i) {
      Fire(onStepComplete_);
      if (!active_) return;
    }
  }
  if (complete_ && !completeNotified_) {
    // Set before the callback, so a move made inside it cannot report the same completion twice.
    completeNotified_ = true;
    if (fire) {
      Fire(onComplete_);
      if (!active_) return;
    }
    // A nested tween stays alive, as its sequence may loop or go back over it.
    if (!parent_ && autoKill_) KillInternal(fire);
  }
}

void Tween::RewindContent() {
  // Odd Yoyo loops sit at the mirrored position, so 0.5 of 2 rewinds from 1.5.
  const double content =
      (loopType_ == LoopType::Yoyo && cycle_ % 2 == 1) ? duration_ - position_ : position_;
  ApplyContent(content, 0, false, false);
}

}  // namespace Corvel::Platform
