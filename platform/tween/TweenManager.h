// TweenManager: the engine system that runs every root tween once a frame, in creation order,
// with Time::deltaTime or Time::unscaledDeltaTime as each tween asks. Tweens created during the
// pass start moving in the next frame; tweens killed during it stop at once and are dropped after
// it. An exception escaping a tween is logged and that tween is dropped silently.
// Tweens::Install(engine) registers the one instance with an engine.
#pragma once
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenKey.h"

namespace Corvel::Platform {

class TweenManager final : public EngineSystem {
 public:
  // Ahead of the framework host (100), so events fired from tween callbacks are dispatched the
  // same frame.
  static constexpr int kUpdateOrder = 50;

  static TweenManager& Instance();

  int Order() const override { return kUpdateOrder; }
  void Update() override;
  // One pass with explicit clocks (Update passes the engine's).
  void Advance(float scaledDelta, float unscaledDelta);

  void Add(TweenPtr tween);
  // Root tweens matching the key, in creation order. Returns how many were killed.
  int Kill(const TweenKey& key, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const TweenKey& key, bool alsoCheckPlaying = false) const;
  std::vector<TweenPtr> Find(const TweenKey& key) const;
  // Root tweens not killed yet (finished tweens kept by SetAutoKill(false) count).
  int ActiveCount() const;
  void Reserve(int tweens);
  // Drops every tween without callbacks; a new engine starts from nothing.
  void Reset();

 private:
  TweenManager() = default;
  void Compact();

  std::vector<TweenPtr> tweens_;
  int passDepth_ = 0;
};

}  // namespace Corvel::Platform
