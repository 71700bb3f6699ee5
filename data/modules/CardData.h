// CardData: one card skill (a Card row; the id is an EnumCard value). Title and Description
// are localized on every read; CDValue and CDTarget parse their columns on every read.
#pragma once
#include <string_view>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/modules/EnumEffectCalculateType.h"
#include "data/modules/LocalizedText.h"
#include "data/modules/Quality.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRCard.h"

namespace Corvel::Data {

class CardData : public RowRecord<DRCard> {
 public:
  using RowRecord::RowRecord;

  std::string Title() const { return LocalizedText::Get(row().Title()); }
  // Sprite name in the card-icon atlas.
  std::string_view Icon() const { return row().Icon(); }
  std::string Description() const { return LocalizedText::Get(row().Description()); }
  Quality Rarity() const { return static_cast<Quality>(row().Rarity()); }
  // 1: a cooldown counted in attacks of the units in CDTarget; 2: a cooldown in seconds.
  int CDType() const { return row().CDType(); }
  // (minimum, maximum) cooldown from "min_max". Text without two whole numbers logs an error
  // and gives (0, 0).
  std::pair<int, int> CDValue() const;
  // The unit ids of "id|id|..."; null when the list is exactly [-1] (no target units). A part
  // that is not a whole number is logged and left out.
  std::optional<std::vector<int>> CDTarget() const;
  float Base() const { return row().Base(); }
  float GrowthRate() const { return row().GrowthRate(); }
  EnumEffectCalculateType CalcuType() const { return static_cast<EnumEffectCalculateType>(row().CalcuType()); }
  // Parameter of the card's battle action.
  int Value1() const { return row().Value1(); }
  // The column Level.
  int MaxLevel() const { return row().Level(); }
  // Decimals shown.
  int ValueFraction() const { return row().ValueFraction(); }
};

}  // namespace Corvel::Data
