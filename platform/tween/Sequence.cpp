/*
 * Lays tweens, gaps and callbacks out on one timeline and plays any stretch of it in either
 * direction. The building methods check with CanEdit or Adopt, keep the placement time in
 * lastInsertTime_ for Join, and add items to a list sorted by start. The base class runs the clock
 * and loops and calls ApplyContent, which moves each child to its own local time.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace Corvel::Platform {

Sequence::Sequence() : Tween(0) { ease_ = Ease::Linear; }

bool Sequence::CanEdit(const char* what) const {
  if (!IsActive()) {
    Log::Warning("Sequence.{0} ignored: the sequence has been killed", what);
    return false;
  }
  if (HasStarted() || delayElapsed_ > 0) {
    Log::Error("Sequence.{0} ignored: a sequence cannot change once it has started", what);
    return false;
  }
  return true;
}

TweenPtr Sequence::Adopt(Tween& tween, const char* what) {
  if (!CanEdit(what)) return nullptr;
  // Walking up the parents also refuses a sequence that encloses this one, which would make the
  // two own each other.
  for (const Tween* t = this; t; t = t->parent_) {
    if (t == &tween) {
      Log::Error("Sequence.{0} ignored: a sequence cannot contain itself", what);
      return nullptr;
    }
  }
  const char* problem = nullptr;
  if (tween.parent_)
    problem = "it is already in a sequence";
  else if (!tween.IsActive())
    problem = "it has been killed";
  else if (tween.HasStarted() || tween.delayElapsed_ > 0)
    problem = "it is already running";
  if (problem) {
    Log::Error("Sequence.{0} ignored for a tween: {1}", what, problem);
    return nullptr;
  }
  // Only a tween held by a shared_ptr yields an owner here. A refused tween is left unchanged.
  TweenPtr owned = tween.weak_from_this().lock();
  if (!owned) Log::Error("Sequence.{0} ignored: the tween was not created through Tweens", what);
  return owned;
}

double Sequence::ValidTime(float seconds, const char* what) {
  if (seconds >= 0 && std::isfinite(seconds)) return seconds;
  Log::Warning("Sequence.{0}: time {1} is not valid; using 0", what, seconds);
  return 0;
}

void Sequence::Place(double atTime, TweenPtr tween) {
  Tween& child = *tween;
  child.parent_ = this;
  // An endless child would give the item, and so the cycle, an infinite end.
  if (child.loops_ < 0) {
    Log::Warning("A tween looping forever plays one loop inside a sequence");
    child.loops_ = 1;
  }
  // The delay becomes part of the start and is then cleared, so it is not waited for twice: at 2
  // with delay 0.5 and two loops of 1 the item spans 2.5 to 4.5.
  const double start = atTime + child.delay_;
  child.delay_ = 0;
  child.delayElapsed_ = 0;
  child.delayComplete_ = true;
  const double end = start + child.FullDuration();
  AddItem({start, end, std::move(tween), nullptr});
}

void Sequence::AddItem(Item item) {
  // Stable by start time, so items placed at the same time run in the order they were added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double start, const Item& other) { return start < other.start; });
  // Taken before the item is moved from. The cycle can only grow here: an item ending at 2 leaves
  // a cycle of 3 alone.
  const double end = std::max(item.start, item.end);
  items_.insert(at, std::move(item));
  SetCycleDuration(std::max(cycleDuration(), end));
}

void Sequence::ShiftAll(double seconds) {
  for (Item& item : items_) {
    item.start += seconds;
    item.end += seconds;
  }
  SetCycleDuration(cycleDuration() + seconds);
}

Sequence& Sequence::Append(Tween& tween) {
  if (TweenPtr owned = Adopt(tween, "Append")) {
    // This is the time before the tween's own delay, so a following Join counts from there.
    lastInsertTime_ = cycleDuration();
    Place(lastInsertTime_, std::move(owned));
  }
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  if (TweenPtr owned = Adopt(tween, "Join")) Place(lastInsertTime_, std::move(owned));
  return *this;
}

Sequence& Sequence::Prepend(Tween& tween) {
  // The shift must come first, while the delay is still in the tween, because Place clears it.
  // Delay 0.5 and two loops of 1 shift the rest by 2.5.
  if (TweenPtr owned = Adopt(tween, "Prepend")) {
    // Endless loops play once inside a sequence (Place says so).
    ShiftAll(tween.delay_ + tween.duration_ * std::max(1, tween.loops_));
    lastInsertTime_ = 0;
    Place(0, std::move(owned));
  }
  return *this;
}

Sequence& Sequence::Insert(float atTime, Tween& tween) {
  if (TweenPtr owned = Adopt(tween, "Insert")) {
    lastInsertTime_ = ValidTime(atTime, "Insert");
    Place(lastInsertTime_, std::move(owned));
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!CanEdit("AppendInterval")) return *this;
  // An interval adds length but no item; a Join after it starts where the interval begins.
  lastInsertTime_ = cycleDuration();
  SetCycleDuration(cycleDuration() + ValidTime(seconds, "AppendInterval"));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!CanEdit("PrependInterval")) return *this;
  ShiftAll(ValidTime(seconds, "PrependInterval"));
  lastInsertTime_ = 0;
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (!CanEdit("AppendCallback")) return *this;
  lastInsertTime_ = cycleDuration();
  AddItem({lastInsertTime_, lastInsertTime_, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, Callback callback) {
  if (!CanEdit("InsertCallback")) return *this;
  lastInsertTime_ = ValidTime(atTime, "InsertCallback");
  AddItem({lastInsertTime_, lastInsertTime_, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::Append(const TweenPtr& tween) { return tween ? Append(*tween) : *this; }
Sequence& Sequence::Join(const TweenPtr& tween) { return tween ? Join(*tween) : *this; }
Sequence& Sequence::Prepend(const TweenPtr& tween) { return tween ? Prepend(*tween) : *this; }
Sequence& Sequence::Insert(float atTime, const TweenPtr& tween) { return tween ? Insert(atTime, *tween) : *this; }

void Sequence::ApplyContent(double c0, double c1, bool inclusiveStart, bool fire) {
  // Items cannot be added once the sequence runs, so indices stay valid through callbacks.
  if (c1 >= c0) {
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
      Item& item = items_[i];
      if (item.start > c1) break;
      if (item.tween) {
        Tween& child = *item.tween;
        // The target is absolute and capped at the child's length, so a child passed in one long
        // step still reaches its end.
        if (child.IsActive()) child.GotoTotal(std::min(c1 - item.start, item.end - item.start), fire);
      } else if (fire && (item.start > c0 || (inclusiveStart && item.start == c0))) {
        // Forward covers (c0, c1], plus c0 itself when inclusiveStart is set, so a callback on the
        // border of two steps fires once.
        Fire(item.callback);
      }
    }
    return;
  }
  // Latest first, so where several tweens change the same thing the earliest has the last word.
  for (size_t i = items_.size(); i-- > 0 && IsActive();) {
    Item& item = items_[i];
    if (item.start > c0) continue;
    if (item.tween) {
      Tween& child = *item.tween;
      // A child that never started has nothing to undo.
      if (child.IsActive() && child.HasStarted())
        child.GotoTotal(std::clamp(c1 - item.start, 0.0, item.end - item.start), fire);
    } else if (fire && item.start < c0 && item.start >= c1) {
      // Backward covers [c1, c0), so a callback at the turning point does not fire again.
      Fire(item.callback);
    }
  }
}

void Sequence::OnKilled(bool fire) {
  // Children are killed before the sequence's own kill callback fires, since KillInternal calls
  // this first.
  for (Item& item : items_)
    if (item.tween) item.tween->KillInternal(fire);
}

void Sequence::ReleaseResources() {
  Tween::ReleaseResources();
  for (Item& item : items_) {
    if (item.tween) item.tween->ReleaseResources();
    item.callback = nullptr;
  }
}

}  // namespace Corvel::Platform
