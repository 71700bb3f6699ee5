/*
 * Keeps one list of shared tween handles, advances its root tweens once a frame and answers
 * lookups by key. A killed tween keeps its entry until Compact runs, after the outermost pass or a
 * Reset. Loops that can run user callbacks go by index or over a copy, because a callback may add,
 * kill or nest tweens meanwhile.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"

namespace Corvel::Platform {

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  return instance;
}

void TweenManager::Update() { Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
  struct PassScope {
    int& depth;
    explicit PassScope(int& d) : depth(d) { ++depth; }
    ~PassScope() { --depth; }
  };
  {
    // The depth drops back before the check below, even when an exception leaves the block. A pass
    // started from a callback ends at depth 1, so it erases nothing under the outer loop.
    PassScope pass(passDepth_);
    const size_t count = tweens_.size();  // tweens added by callbacks wait for the next frame
    for (size_t i = 0; i < count; ++i) {
      TweenPtr tween = tweens_[i];  // a copy: callbacks may grow the list
      // A tween taken into a sequence can still be listed here; its sequence drives it, so
      // advancing it too would move it twice.
      if (!tween->IsActive() || tween->IsNested()) continue;
      try {
        tween->Advance(tween->ignoreTimeScale() ? unscaledDelta : scaledDelta);
      } catch (const std::exception& e) {
        Log::Error("Tween update failed and the tween was dropped: {0}", e.what());
        tween->KillInternal(false);
      } catch (...) {
        Log::Error("Tween update failed with an unknown exception and the tween was dropped");
        tween->KillInternal(false);
      }
    }
  }
  if (passDepth_ == 0) Compact();
}

// Nested tweens just leave the list and keep their callbacks and captured values, which their
// sequence still needs.
void TweenManager::Compact() {
  auto gone = [](const TweenPtr& tween) { return !tween->IsActive() || tween->IsNested(); };
  for (const TweenPtr& tween : tweens_)
    if (!tween->IsActive() && !tween->IsNested()) tween->ReleaseResources();
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
}

// Ignores null and tweens already dead, such as a Tweener built without a getter.
void TweenManager::Add(TweenPtr tween) {
  if (tween && tween->IsActive()) tweens_.push_back(std::move(tween));
}

std::vector<TweenPtr> TweenManager::Find(const TweenKey& key) const {
  std::vector<TweenPtr> found;
  for (const TweenPtr& tween : tweens_)
    if (tween->IsActive() && !tween->IsNested() && tween->Matches(key)) found.push_back(tween);
  return found;
}

int TweenManager::Kill(const TweenKey& key, bool complete) {
  int killed = 0;
  for (const TweenPtr& tween : Find(key)) {
    if (!tween->IsActive()) continue;  // an earlier kill's callbacks may have ended it
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

// Works on a snapshot, so tweens created by kill callbacks survive. If killing the first of three
// also ends the second, the result is 2.
int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const std::vector<TweenPtr> all = tweens_;
  for (const TweenPtr& tween : all) {
    if (!tween->IsActive() || tween->IsNested()) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const TweenKey& key, bool alsoCheckPlaying) const {
  for (const TweenPtr& tween : tweens_)
    if (tween->IsActive() && !tween->IsNested() && tween->Matches(key) && (!alsoCheckPlaying || tween->IsPlaying()))
      return true;
  return false;
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
    return tween->IsActive() && !tween->IsNested();
  }));
}

void TweenManager::Reserve(int tweens) {
  // A negative count would convert to a huge size_t.
  if (tweens > 0) tweens_.reserve(static_cast<size_t>(tweens));
}

void TweenManager::Reset() {
  const std::vector<TweenPtr> all = tweens_;
  for (const TweenPtr& tween : all) tween->KillInternal(false);
  // During a pass the entries stay until that pass ends.
  if (passDepth_ == 0) Compact();
}

}  // namespace Corvel::Platform
