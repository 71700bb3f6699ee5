// DRWorkshopGroup: one row of the WorkshopGroup table (loaded by DataWorkshop).
#pragma once
#include "data/rows/DataRow.h"
#include "data/rows/RowCodec.h"

namespace Corvel {

#define CORVEL_DRWORKSHOPGROUP_COLUMNS(X) \
  X(2, int, WorkshopCategory) \
  X(3, int, NeedGroup) \
  X(4, std::string_view, Title) \
  X(5, float, Cost) \
  X(6, int, CostExponent) \
  X(7, std::span<const int>, WorkshopIds)

class DRWorkshopGroup : public DataRow {
  CORVEL_DATA_ROW(DRWorkshopGroup, CORVEL_DRWORKSHOPGROUP_COLUMNS)
};

}  // namespace Corvel
