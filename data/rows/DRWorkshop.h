// DRWorkshop: one row of the Workshop table (loaded by DataWorkshop). The level formula
// coefficients are also kept in keyed arrays: Lv by key 0, A, B and N by keys 1 and 2.
#pragma once
#include <array>

#include "data/rows/DataRow.h"
#include "data/rows/KeyedProperty.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRWORKSHOP_COLUMNS(X) \
  X(3, std::string_view, EnumName) \
  X(5, std::string_view, Title) \
  X(6, std::string_view, Description) \
  X(7, int, CalcuType) \
  X(8, std::string_view, ValueFormat) \
  X(9, int, ValueFraction) \
  X(10, int, CostBase) \
  X(11, float, ValueBase) \
  X(12, float, ValueGrowthRate) \
  X(13, int, ValueIsInteger) \
  X(14, int, ValueMaxLevel) \
  X(15, float, Lv0) \
  X(16, float, A1) \
  X(17, float, B1) \
  X(18, float, N1) \
  X(19, float, A2) \
  X(20, float, B2) \
  X(21, float, N2)

class DRWorkshop : public DataRow {
  CORVEL_DATA_ROW(DRWorkshop, CORVEL_DRWORKSHOP_COLUMNS)

  int LvCount() const { return static_cast<int>(m_Lv.size()); }
  int ACount() const { return static_cast<int>(m_A.size()); }
  int BCount() const { return static_cast<int>(m_B.size()); }
  int NCount() const { return static_cast<int>(m_N.size()); }
  // Each Get throws std::out_of_range ("GetLv with invalid id '{0}'." and so on).
  float GetLv(int id) const;
  float GetLvAt(int index) const;
  float GetA(int id) const;
  float GetAAt(int index) const;
  float GetB(int id) const;
  float GetBAt(int index) const;
  float GetN(int id) const;
  float GetNAt(int index) const;

 protected:
  void GeneratePropertyArray() override;

 private:
  std::array<KeyedProperty<float>, 1> m_Lv{};
  std::array<KeyedProperty<float>, 2> m_A{}, m_B{}, m_N{};
};

}  // namespace Corvel
