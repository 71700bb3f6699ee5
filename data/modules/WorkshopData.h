// WorkshopData: one workshop upgrade (a Workshop row; the id is an EnumWorkshop value): its
// texts, display format and the inputs of the workshop effect and cost formulas. Title and
// Description are localized on every read; EnglishTitle is the same key's English text.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "data/modules/LocalizedText.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRWorkshop.h"

namespace Corvel::Data {

class WorkshopData : public RowRecord<DRWorkshop> {
 public:
  using RowRecord::RowRecord;

  std::string Title() const { return LocalizedText::Get(row().Title()); }
  std::string EnglishTitle() const { return LocalizedText::GetEnglish(row().Title()); }
  std::string Description() const { return LocalizedText::Get(row().Description()); }
  int CalcuType() const { return row().CalcuType(); }
  int ValueFraction() const { return row().ValueFraction(); }
  int CostBase() const { return row().CostBase(); }
  float ValueBase() const { return row().ValueBase(); }
  float ValueGrowthRate() const { return row().ValueGrowthRate(); }
  int ValueIsInteger() const { return row().ValueIsInteger(); }
  int ValueMaxLevel() const { return row().ValueMaxLevel(); }
  float Lv0() const { return row().Lv0(); }
  float A1() const { return row().A1(); }
  float B1() const { return row().B1(); }
  float N1() const { return row().N1(); }
  float A2() const { return row().A2(); }
  float B2() const { return row().B2(); }
  float N2() const { return row().N2(); }

  // The ValueFormat column with every "(v)" replaced by `value`.
  std::string ValueFormat(std::string_view value) const;
};

}  // namespace Corvel::Data
