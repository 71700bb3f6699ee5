// EffectLayer: the effects one source (workshop, cards, research, in-battle upgrades, blesses)
// gives a unit, by effect type. Walking it goes in ascending effect-type order.
#pragma once
#include <map>

#include "data/modules/EffectEntry.h"
#include "data/modules/EnumEffectType.h"

namespace Corvel::Data {

using EffectLayer = std::map<EnumEffectType, EffectEntry>;

// The layer's entry for `type`; (0, Add) when the layer has none.
inline EffectEntry GetEffectEntry(const EffectLayer& layer, EnumEffectType type) {
  auto it = layer.find(type);
  return it == layer.end() ? EffectEntry{} : it->second;
}

}  // namespace Corvel::Data
