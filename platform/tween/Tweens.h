// Tweens: the front door of the tween library. Factories create a tween, register it with the
// TweenManager (it starts playing on the next pass) and return a handle to configure it:
//   Tweens::LocalMove(icon, mid, 0.7f)->SetEase(Ease::OutBack).SetUpdate(true).OnComplete(next);
// Transform shortcuts target the transform's GameObject and are killed silently once it is
// destroyed. Fades take a getter and a setter so any alpha (canvas group, graphic colour) fits;
// pass the faded object as `target` to kill its fades by that address.
// Namespace: Corvel::Platform, like the rest of the platform layer.
#pragma once
#include <functional>
#include <type_traits>

#include "platform/engine/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenKey.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"

namespace Corvel::Platform {

class Engine;
class Transform;
class RectTransform;

enum class RotateMode {
  Fast,           // the shortest way to the end angle (never more than 180 degrees per axis)
  FastBeyond360,  // straight from the start angle to the end angle, whole turns included
};

class Tweens {
 public:
  // Registers the manager with the engine (once) and drops tweens left from an earlier engine.
  static void Install(Engine& engine);

  // Any supported value (float, int, Vector2, Vector3, Color); T comes from `to`.
  template <typename T>
  static TweenerPtr<T> Value(std::type_identity_t<std::function<T()>> getter,
                             std::type_identity_t<std::function<void(T)>> setter, T to, float duration) {
    return Register(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), to, duration));
  }

  // World position.
  static TweenerPtr<Vector3> Move(Transform& transform, Vector3 to, float duration);
  static TweenerPtr<float> MoveX(Transform& transform, float to, float duration);
  static TweenerPtr<float> MoveY(Transform& transform, float to, float duration);
  static TweenerPtr<Vector3> LocalMove(Transform& transform, Vector3 to, float duration);
  static TweenerPtr<float> LocalMoveX(Transform& transform, float to, float duration);
  static TweenerPtr<float> LocalMoveY(Transform& transform, float to, float duration);
  static TweenerPtr<Vector2> AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static TweenerPtr<float> AnchorPosX(RectTransform& rect, float to, float duration);
  static TweenerPtr<float> AnchorPosY(RectTransform& rect, float to, float duration);
  static TweenerPtr<Vector2> SizeDelta(RectTransform& rect, Vector2 to, float duration);
  // Local scale.
  static TweenerPtr<Vector3> Scale(Transform& transform, Vector3 to, float duration);
  static TweenerPtr<Vector3> Scale(Transform& transform, float to, float duration);
  // Euler angles in degrees: Rotate ends at a world rotation (z; x and y are local), LocalRotate
  // at local angles.
  static TweenerPtr<Vector3> Rotate(Transform& transform, Vector3 to, float duration,
                                    RotateMode mode = RotateMode::Fast);
  static TweenerPtr<Vector3> LocalRotate(Transform& transform, Vector3 to, float duration,
                                         RotateMode mode = RotateMode::Fast);
  static TweenerPtr<float> Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                                float duration, const void* target = nullptr);

  // Calls `callback` after `delay` seconds; with no callback it is a plain timer whose
  // OnComplete can be used. Unscaled by default, as time-scale-free UI timers are the common case.
  static SequencePtr DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);
  static SequencePtr Sequence();

  // Root tweens whose id, target or linked object matches; returns how many were killed.
  static int Kill(const TweenKey& idOrTarget, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const TweenKey& idOrTarget, bool alsoCheckPlaying = false);
  static int ActiveCount();
  // Room for this many tweens without growing; there is no upper limit either way.
  static void SetTweensCapacity(int tweeners, int sequences);

 private:
  template <typename P>
  static P Register(P tween) {
    TweenManager::Instance().Add(tween);
    return tween;
  }
};

}  // namespace Corvel::Platform
