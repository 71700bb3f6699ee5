/*
 * Computes eased progress from a switch over closed formulas and translates eases to and from
 * their names through one table. EaseFunction settles t <= 0 and t >= 1 before any formula runs.
 * In-out curves other than InOutSine are built by InOut from an in-curve and an out-curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <iterator>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1: 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1 /
// 2.75. Each later arc is shifted to its own centre and raised, as in 0.25 + 0.75 = 1 at t = 2 /
// 2.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// A sine whose swing grows towards the end; the shift s, a quarter period, makes it 1 at t = 1. At
// t = 0 it is about -0.0005, not 0, so the caller must settle that end itself.
float InElastic(float t) {
  const float s = kElasticPeriod / 4;
  t -= 1;
  return -(powf(2, 10 * t) * sinf((t - s) * (2 * kPi) / kElasticPeriod));
}

float OutElastic(float t) {
  const float s = kElasticPeriod / 4;
  return powf(2, -10 * t) * sinf((t - s) * (2 * kPi) / kElasticPeriod) + 1;
}

// In-out curves are the in-curve on the first half and the mirrored out-curve on the second.
template <typename In, typename Out>
float InOut(float t, In in, Out out) {
  // An in-curve of u * u at t = 0.25 gives 0.5 * 0.5 / 2 = 0.125; t = 0.5 already takes the out
  // half.
  return t < 0.5f ? in(t * 2) / 2 : 0.5f + out(t * 2 - 1) / 2;
}

struct NamedEase {
  Ease ease;
  const char* name;
};

// Serves lookups in both directions. A new ease needs a row here as well as a case in
// EaseFunction, or its name is unknown and EaseName gives "Linear".
constexpr NamedEase kNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},       {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},         {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},   {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},     {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},     {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

float EaseFunction(Ease ease, float t, float overshoot) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cosf(t * kHalfPi);
    case Ease::OutSine: return sinf(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (cosf(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad: return InOut(t, [](float u) { return u * u; }, [](float u) { return -u * (u - 2); });
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1; return t * t * t + 1;
    case Ease::InOutCubic:
      return InOut(t, [](float u) { return u * u * u; }, [](float u) { u -= 1; return u * u * u + 1; });
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1; return 1 - t * t * t * t;
    case Ease::InOutQuart:
      return InOut(t, [](float u) { return u * u * u * u; }, [](float u) { u -= 1; return 1 - u * u * u * u; });
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      return InOut(t, [](float u) { return u * u * u * u * u; },
                   [](float u) { u -= 1; return u * u * u * u * u + 1; });
    case Ease::InExpo: return powf(2, 10 * (t - 1));
    case Ease::OutExpo: return 1 - powf(2, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float u) { return u <= 0 ? 0.0f : powf(2, 10 * (u - 1)); },
                   [](float u) { return u >= 1 ? 1.0f : 1 - powf(2, -10 * u); });
    case Ease::InCirc: return 1 - sqrtf(1 - t * t);
    case Ease::OutCirc: t -= 1; return sqrtf(1 - t * t);
    case Ease::InOutCirc:
      return InOut(t, [](float u) { return 1 - sqrtf(1 - u * u); }, [](float u) { u -= 1; return sqrtf(1 - u * u); });
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
      // The period applies to each half, so one swing lasts 0.15 of the whole tween.
      return InOut(t, [](float u) { return u <= 0 ? 0.0f : InElastic(u); },
                   [](float u) { return u >= 1 ? 1.0f : OutElastic(u); });
    // Dips below 0 before it rises: with the default overshoot t = 0.5 gives about -0.088, so
    // results are not confined to 0..1.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack: {
      // Halving each curve also halves its overshoot; the larger factor brings it back to about
      // 10% at the default.
      const float k = s * 1.525f;
      return InOut(t, [k](float u) { return u * u * ((k + 1) * u - k); },
                   [k](float u) { u -= 1; return u * u * ((k + 1) * u + k) + 1; });
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, [](float u) { return 1 - OutBounce(1 - u); }, [](float u) { return OutBounce(u); });
  }
  // Reached only by a value outside the enum.
  return t;
}

// The match is exact, including case, so "outback" gives Linear.
Ease EaseFromName(std::string_view name) {
  for (const auto& entry : kNames)
    if (name == entry.name) return entry.ease;
  Log::Error("Unknown ease \"{0}\"; using Linear", name);
  return Ease::Linear;
}

const char* EaseName(Ease ease) {
  for (const auto& entry : kNames)
    if (entry.ease == ease) return entry.name;
  return "Linear";
}

}  // namespace Corvel::Platform
