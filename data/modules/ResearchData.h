// ResearchData: one research upgrade of a unit (a Research row; the id is an EnumResearch
// value). Title and Description are localized on every read; CalcuType is an
// EnumEffectCalculateType value.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/LocalizedText.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRResearch.h"

namespace Corvel::Data {

class ResearchData : public RowRecord<DRResearch> {
 public:
  using RowRecord::RowRecord;

  int UnitId() const { return row().UnitId(); }
  std::string Title() const { return LocalizedText::Get(row().Title()); }
  std::string_view Icon() const { return row().Icon(); }
  std::string Description() const { return LocalizedText::Get(row().Description()); }
  float Base() const { return row().Base(); }
  float GrowthRate() const { return row().GrowthRate(); }
  int Exponent() const { return row().Exponent(); }
  int Level() const { return row().Level(); }
  int MaxLevel() const { return row().MaxLevel(); }
  int CalcuType() const { return row().CalcuType(); }
};

}  // namespace Corvel::Data
