// Tweener<T>: tweens one value (float, int, Vector2, Vector3 or Color) through a getter and a
// setter. The start value is read when the tween starts (after its delay) unless From gives one;
// every step sets start + (end - start) * ease(progress), with the exact end value at the end.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

namespace Corvel::Platform {

template <typename T>
class Tweener : public Tween {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                "Tweener supports float, int, Vector2, Vector3 and Color");

 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  using EndRule = std::function<T(T start, T end)>;

  // Create through Tweens (Value, Move, ...), which registers the tween with the manager.
  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(endValue) {
    if (!getter_ || !setter_) {
      Log::Error("A value tween needs both a getter and a setter; the tween is dropped");
      KillInternal(false);
    }
  }

  // Runs from `start` instead of the value read at start-up; with setImmediately the value is
  // shown now, so nothing flashes during the delay.
  Tweener& From(T start, bool setImmediately = true) {
    if (RefuseStarted("From")) return *this;
    start_ = start;
    hasStart_ = true;
    if (setImmediately && LinkAlive()) setter_(start_);
    return *this;
  }
  // Reverses the tween: it runs from the given end value to the current one, shown now.
  Tweener& From() {
    if (RefuseStarted("From")) return *this;
    if (!LinkAlive()) return *this;
    const T current = getter_();
    start_ = to_;
    to_ = current;
    hasStart_ = true;
    relative_ = false;
    setter_(start_);
    return *this;
  }
  // The end value given is an offset from the start value.
  Tweener& SetRelative(bool relative = true) {
    relative_ = relative;
    return *this;
  }
  // Lets a shortcut derive the end from the start when the tween starts (shortest rotation).
  Tweener& SetEndRule(EndRule rule) {
    endRule_ = std::move(rule);
    return *this;
  }

  T startValue() const { return start_; }
  T endValue() const { return HasStarted() ? end_ : to_; }

 protected:
  void Startup() override {
    if (!hasStart_) start_ = getter_();
    end_ = relative_ ? TweenValue::Add(start_, to_) : to_;
    if (endRule_) end_ = endRule_(start_, end_);
  }

  void ApplyContent(double, double to, bool, bool) override {
    if (!setter_) return;
    const double length = cycleDuration();
    float progress = 1;
    if (length > 0) {
      if (to <= 0)
        progress = 0;
      else if (to < length)
        progress = EaseFunction(ease_, static_cast<float>(to / length), overshoot_);
    }
    setter_(TweenValue::Lerp(start_, end_, progress));
  }

  void ReleaseResources() override {
    Tween::ReleaseResources();
    getter_ = nullptr;
    setter_ = nullptr;
    endRule_ = nullptr;
  }

 private:
  bool RefuseStarted(const char* what) const {
    if (!IsActive()) return true;
    if (!HasStarted()) return false;
    Log::Warning("{0} ignored: the tween has already started", what);
    return true;
  }

  Getter getter_;
  Setter setter_;
  T to_;
  T start_{};
  T end_{};
  bool hasStart_ = false;
  bool relative_ = false;
  EndRule endRule_;
};

template <typename T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

extern template class Tweener<float>;
extern template class Tweener<int>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace Corvel::Platform
