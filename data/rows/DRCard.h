// DRCard: one row of the Card table (loaded by DataCard). Value1 is also kept in a keyed array.
#pragma once
#include <array>

#include "data/rows/DataRow.h"
#include "data/rows/KeyedProperty.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRCARD_COLUMNS(X) \
  X(3, std::string_view, EnumKey) \
  X(4, std::string_view, Title) \
  X(5, std::string_view, Icon) \
  X(6, std::string_view, Description) \
  X(7, int, Rarity) \
  X(8, int, CDType) \
  X(9, std::string_view, CDValue) \
  X(10, std::string_view, CDTarget) \
  X(11, float, Base) \
  X(12, float, GrowthRate) \
  X(13, int, CalcuType) \
  X(14, int, Value1) \
  X(15, int, Exponent) \
  X(16, int, Level) \
  X(17, float, LogMantissa) \
  X(18, int, LogExponent) \
  X(19, int, ValueFraction)

class DRCard : public DataRow {
  CORVEL_DATA_ROW(DRCard, CORVEL_DRCARD_COLUMNS)

  int ValueCount() const { return static_cast<int>(m_Value.size()); }
  // Throws std::out_of_range "GetValue with invalid id '{0}'." for a key no pair has.
  int GetValue(int id) const;
  int GetValueAt(int index) const;

 protected:
  void GeneratePropertyArray() override;

 private:
  std::array<KeyedProperty<int>, 1> m_Value{};
};

}  // namespace Corvel
