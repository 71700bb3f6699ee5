// EffectEntry: one effect of a layer: its value and how that value meets the base. An effect
// a layer does not hold counts as (0, Add).
#pragma once
#include "data/modules/EnumEffectCalculateType.h"

namespace Corvel::Data {

struct EffectEntry {
  float value = 0.0f;
  EnumEffectCalculateType calculation = EnumEffectCalculateType::Add;

  bool operator==(const EffectEntry&) const = default;
};

}  // namespace Corvel::Data
