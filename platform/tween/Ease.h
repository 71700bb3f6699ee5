// Ease: the easing curves tweens run through, mapping normalised time 0..1 to progress.
// Curves are the classic ones; Back curves take an overshoot (1.70158 by default), Elastic uses
// amplitude 1 and period 0.3 of the tween. Every curve gives exactly 0 at t <= 0 and 1 at t >= 1.
#pragma once
#include <string_view>

namespace Corvel::Platform {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;
// Tweens that set no ease use this one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseFunction(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutBack" -> Ease::OutBack; unknown names log an error and give Linear.
Ease EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

}  // namespace Corvel::Platform
