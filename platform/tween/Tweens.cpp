/*
 * Turns transform properties, rotations, fades and timers into registered tweens. The transform
 * shortcuts wrap a getter and a setter in lambdas, link and target the owner's GameObject, then
 * add the tween to the manager. Adding only stores the handle, and the start value is read in a
 * later pass, so settings chained on the returned handle still take effect. The query and kill
 * functions forward to the same single manager.
 */
#include "platform/tween/Tweens.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace Corvel::Platform {
namespace {

// A tween of a whole vector property of a transform, linked to the transform's object.
template <typename Owner, typename V>
TweenerPtr<V> PropertyTween(Owner& owner, V (Owner::*get)() const, void (Owner::*set)(V), V to, float duration) {
  // The lambdas hold a bare pointer and do not keep the owner alive; the link set below is what
  // ends the tween once the object is destroyed.
  Owner* o = &owner;
  auto tween = std::make_shared<Tweener<V>>([o, get] { return (o->*get)(); }, [o, set](V v) { (o->*set)(v); }, to,
                                            duration);
  tween->SetLink(owner.gameObject()).SetTarget(&owner.gameObject());
  TweenManager::Instance().Add(tween);
  return tween;
}

// One axis of a vector property; the other axes keep whatever they hold at each step.
template <typename Owner, typename V>
TweenerPtr<float> AxisTween(Owner& owner, V (Owner::*get)() const, void (Owner::*set)(V), float V::*axis, float to,
                            float duration) {
  Owner* o = &owner;
  auto tween = std::make_shared<Tweener<float>>(
      [o, get, axis] { return (o->*get)().*axis; },
      [o, get, set, axis](float value) {
        // Reading the vector anew at each step lets an X and a Y tween share one transform: with
        // (3, 4) held, an x of 5 writes (5, 4), whatever moved y since the last step.
        V v = (o->*get)();
        v.*axis = value;
        (o->*set)(v);
      },
      to, duration);
  tween->SetLink(owner.gameObject()).SetTarget(&owner.gameObject());
  TweenManager::Instance().Add(tween);
  return tween;
}

// The end angle nearest to the start, per axis: at most half a turn either way.
Vector3 NearestAngles(Vector3 start, Vector3 end) {
  auto nearest = [](float from, float to) {
    // fmod keeps the sign and leaves the difference strictly between -360 and 360, so one
    // correction of 360 is enough. From 350 to 10 the difference is -340, which becomes 20.
    // Exactly half a turn keeps its direction: 180 and -180 both pass unchanged.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    // The result is counted from the start angle and may lie outside 0 to 360: the 350 to 10 case
    // ends at 370. Wrapping it to 10 would make the interpolation turn the long way back.
    return from + delta;
  };
  return {nearest(start.x, end.x), nearest(start.y, end.y), nearest(start.z, end.z)};
}

// The rule has to wait for start-up because it needs the start angle. Without it, 0 to 720 plays
// two whole turns; with it, the same tween has a difference of 0 and stays still. A relative
// offset is added before the rule runs, so in Fast mode an offset of 360 does not turn either.
TweenerPtr<Vector3> WithRotateMode(TweenerPtr<Vector3> tween, RotateMode mode) {
  if (mode == RotateMode::Fast) tween->SetEndRule(NearestAngles);
  return tween;
}

// World rotation: z adds up along the parents; x and y are kept local.
Vector3 WorldEuler(const Transform& t) {
  // This must stay the inverse of the setter in Rotate, which takes the parent's z off again;
  // otherwise the rotation would jump on the first step.
  const Vector3 local = t.localEulerAngles();
  return {local.x, local.y, t.worldRotationZ()};
}

}  // namespace

void Tweens::Install(Engine& engine) {
  TweenManager& manager = TweenManager::Instance();
  // Tweens from an earlier engine are dropped without callbacks before the new engine can run
  // them.
  manager.Reset();
  // Removing first keeps a repeated Install on the same engine from registering the manager twice.
  engine.RemoveSystem(&manager);
  engine.AddSystem(&manager);
}

TweenerPtr<Vector3> Tweens::Move(Transform& transform, Vector3 to, float duration) {
  return PropertyTween(transform, &Transform::position, &Transform::SetPosition, to, duration);
}
TweenerPtr<float> Tweens::MoveX(Transform& transform, float to, float duration) {
  return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::x, to, duration);
}
TweenerPtr<float> Tweens::MoveY(Transform& transform, float to, float duration) {
  return AxisTween(transform, &Transform::position, &Transform::SetPosition, &Vector3::y, to, duration);
}
TweenerPtr<Vector3> Tweens::LocalMove(Transform& transform, Vector3 to, float duration) {
  return PropertyTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, to, duration);
}
TweenerPtr<float> Tweens::LocalMoveX(Transform& transform, float to, float duration) {
  return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::x, to, duration);
}
TweenerPtr<float> Tweens::LocalMoveY(Transform& transform, float to, float duration) {
  return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, &Vector3::y, to, duration);
}
TweenerPtr<Vector2> Tweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  return PropertyTween(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}
TweenerPtr<float> Tweens::AnchorPosX(RectTransform& rect, float to, float duration) {
  return AxisTween(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::x, to,
                   duration);
}
TweenerPtr<float> Tweens::AnchorPosY(RectTransform& rect, float to, float duration) {
  return AxisTween(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::y, to,
                   duration);
}
TweenerPtr<Vector2> Tweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
  return PropertyTween(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, to, duration);
}
TweenerPtr<Vector3> Tweens::Scale(Transform& transform, Vector3 to, float duration) {
  return PropertyTween(transform, &Transform::localScale, &Transform::SetLocalScale, to, duration);
}
TweenerPtr<Vector3> Tweens::Scale(Transform& transform, float to, float duration) {
  // The one factor also scales z.
  return Scale(transform, Vector3{to, to, to}, duration);
}

TweenerPtr<Vector3> Tweens::Rotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
  Transform* t = &transform;
  auto tween = std::make_shared<Tweener<Vector3>>(
      [t] { return WorldEuler(*t); },
      [t](Vector3 euler) {
        // The parent's rotation is read at every step, so the world angle stays on course while
        // the parent turns or changes. With the parent at 30, a world z of 90 is written as a
        // local z of 60.
        const float parentZ = t->parent() ? t->parent()->worldRotationZ() : 0.0f;
        t->SetLocalEulerAngles({euler.x, euler.y, euler.z - parentZ});
      },
      to, duration);
  tween->SetLink(transform.gameObject()).SetTarget(&transform.gameObject());
  TweenManager::Instance().Add(tween);
  return WithRotateMode(tween, mode);
}

TweenerPtr<Vector3> Tweens::LocalRotate(Transform& transform, Vector3 to, float duration, RotateMode mode) {
  // Start and end are both local angles here, so no parent correction is needed.
  return WithRotateMode(
      PropertyTween(transform, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, to, duration), mode);
}

TweenerPtr<float> Tweens::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
                               float duration, const void* target) {
  auto tween = Value<float>(std::move(getAlpha), std::move(setAlpha), to, duration);
  // The target only gives the tween an address to be found by; no link is set. Whatever the getter
  // and setter capture must therefore stay valid until the fade ends or is killed.
  tween->SetTarget(target);
  return tween;
}

SequencePtr Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
  SequencePtr timer = Sequence();
  // The wait is an interval in the sequence rather than a tween delay, so it counts in Elapsed and
  // Duration. The callback is appended after it and is reached when the interval has run out.
  timer->AppendInterval(delay);
  if (callback) timer->AppendCallback(std::move(callback));
  timer->SetUpdate(ignoreTimeScale);
  return timer;
}

// Inside this class the plain name Sequence means this function, so the type needs its namespace.
SequencePtr Tweens::Sequence() { return Register(std::make_shared<Platform::Sequence>()); }

int Tweens::Kill(const TweenKey& idOrTarget, bool complete) { return TweenManager::Instance().Kill(idOrTarget, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }
bool Tweens::IsTweening(const TweenKey& idOrTarget, bool alsoCheckPlaying) {
  return TweenManager::Instance().IsTweening(idOrTarget, alsoCheckPlaying);
}
int Tweens::ActiveCount() { return TweenManager::Instance().ActiveCount(); }
void Tweens::SetTweensCapacity(int tweeners, int sequences) {
  // Tweeners and sequences share one list, hence the sum. A tween meant for a sequence is
  // registered on creation too and takes a slot until the next Compact.
  TweenManager::Instance().Reserve(tweeners + sequences);
}

}  // namespace Corvel::Platform
