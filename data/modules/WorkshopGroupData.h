// WorkshopGroupData: one workshop group (a WorkshopGroup row): its tab, the group that must be
// unlocked first (-1 none), its coin price and the upgrades it holds. Title is localized on
// every read.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "data/modules/LocalizedText.h"
#include "data/modules/RowRecord.h"
#include "data/modules/WorkshopCategory.h"
#include "data/rows/DRWorkshopGroup.h"

namespace Corvel::Data {

class WorkshopGroupData : public RowRecord<DRWorkshopGroup> {
 public:
  using RowRecord::RowRecord;

  Data::WorkshopCategory WorkshopCategory() const { return static_cast<Data::WorkshopCategory>(row().WorkshopCategory()); }
  int NeedGroup() const { return row().NeedGroup(); }
  std::string Title() const { return LocalizedText::Get(row().Title()); }
  float Cost() const { return row().Cost(); }
  int CostExponent() const { return row().CostExponent(); }
  std::span<const int> WorkshopIds() const { return row().WorkshopIds(); }
};

}  // namespace Corvel::Data
