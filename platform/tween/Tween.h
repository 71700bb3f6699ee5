// Tween: one animation over time, driven by the TweenManager once a frame (or by the Sequence it
// sits in). Tweens are shared objects: the manager keeps a running tween alive, and a handle kept
// by the caller stays safe to use after the tween ends (IsActive() turns false, controls do nothing).
//
// Life of a root tween: created (through Tweens) -> waits its delay -> starts (OnStart; a Tweener
// reads its start value now) -> plays its loops (OnUpdate each step, OnStepComplete per loop)
// -> completes (OnComplete) -> is killed (OnKill) unless auto-kill is off.
// Settings chain: Tweens::Move(t, to, 1)->SetEase(Ease::OutBack).SetUpdate(true).OnComplete(f).
// Times within 10 microseconds of a boundary count as reaching it, so a 1 s tween ends on the
// 50th frame of 0.02 s despite rounding.
#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenKey.h"

namespace Corvel::Platform {

class GameObject;
class Sequence;
class TweenManager;

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // every other loop plays backwards
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;
  static constexpr double kTimeEpsilon = 1e-5;

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. Delay and loops are fixed once a tween has been put into a sequence.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  Tween& SetDelay(float seconds);
  Tween& SetId(TweenKey id);
  Tween& SetTarget(const void* target);
  // Kills the tween silently (no callbacks) once `object` has been destroyed; its address and its
  // transform's address then find the tween as targets too. Transform shortcuts link for you.
  Tween& SetLink(GameObject& object);
  // true: advances by unscaled time, so it keeps running when the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // loops: -1 plays forever; 0 and 1 both play once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetAutoKill(bool autoKill);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  // Controls, for root tweens; a tween inside a sequence follows its sequence and ignores them.
  void Pause();
  void Play();
  // Back to the start (delay included) and playing; start values read before are kept.
  void Restart();
  // Jumps to the end, firing OnUpdate and OnComplete. Tweens that loop forever ignore it.
  void Complete();
  // Stops for good (OnKill fires); with complete, jumps to the end first.
  void Kill(bool complete = false);

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  bool HasStarted() const { return started_; }
  // Seconds played, delay excluded.
  float Elapsed(bool includeLoops = true) const;
  // Seconds to play, delay excluded; infinity for endless loops.
  float Duration(bool includeLoops = true) const;
  float Delay() const { return static_cast<float>(delay_); }
  int Loops() const { return loops_; }
  int CompletedLoops() const;
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  const TweenKey& id() const { return id_; }
  const void* target() const { return target_; }
  // True for the tween's id, its target, or (for a linked tween) its object or transform.
  bool Matches(const TweenKey& key) const;

 protected:
  explicit Tween(float duration);

  // Called once when the tween first plays, after its delay.
  virtual void Startup() {}
  // Shows the content of the current loop moving from c0 to c1 seconds (c1 < c0 when it runs
  // backwards). inclusiveStart: a callback placed exactly at c0 is reached too.
  virtual void ApplyContent(double c0, double c1, bool inclusiveStart, bool fire) = 0;
  virtual void OnKilled(bool fire) {}
  // Drops callbacks and captured values once the tween is gone, so captures do not outlive it.
  virtual void ReleaseResources();

  double cycleDuration() const { return duration_; }
  void SetCycleDuration(double seconds) { duration_ = seconds; }
  double FullDuration() const;
  double Total() const { return cycle_ * duration_ + position_; }
  bool LinkAlive() const;
  void KillInternal(bool fire);
  // Moves the play head by delta seconds (negative runs back), running callbacks when fire.
  void Move(double delta, bool fire);
  void GotoTotal(double total, bool fire) { Move(total - Total(), fire); }
  // Runs a user callback; an exception from it is logged, not passed on.
  static void Fire(const Callback& callback);

  Ease ease_ = kDefaultEase;
  float overshoot_ = kDefaultOvershoot;

 private:
  friend class Sequence;
  friend class TweenManager;

  // One frame for a root tween, with the delta of its clock.
  void Advance(float delta);
  int WalkForward(double remaining, bool fire);
  void WalkBackward(double remaining, bool fire);
  void TraverseCycle(double from, double to, bool fire);
  void FinishStep(int completedSteps, bool fire);
  void RewindContent();
  bool RefuseNested(const char* what) const;

  double duration_ = 0;
  double delay_ = 0;
  double delayElapsed_ = 0;
  bool delayComplete_ = true;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  int cycle_ = 0;          // index of the loop being played
  double position_ = 0;    // seconds into that loop
  bool freshCycle_ = true; // the loop has not been shown yet

  bool active_ = true;
  bool playing_ = true;
  bool started_ = false;
  bool complete_ = false;
  bool completeNotified_ = false;
  bool autoKill_ = true;
  bool ignoreTimeScale_ = false;
  bool inMove_ = false;
  bool completeRequested_ = false;  // Complete asked from a callback while moving
  bool killRequested_ = false;      // ... and Kill after it

  TweenKey id_;
  const void* target_ = nullptr;
  GameObject* link_ = nullptr;
  const void* linkTransform_ = nullptr;
  int linkInstanceId_ = 0;
  Sequence* parent_ = nullptr;

  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Corvel::Platform
