// ItemData: one item: its asset and its group (Item row, AssetsPath row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/ItemGroupData.h"
#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRItem.h"

namespace Corvel::Data {

class ItemData {
 public:
  ItemData(const DRItem& row, const DRAssetsPath& assetsPath, const Data::ItemGroupData& itemGroupData)
      : row_(&row), assetsPath_(&assetsPath), itemGroupData_(&itemGroupData) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  std::string_view AssetPath() const { return assetsPath_->AssetPath(); }
  const Data::ItemGroupData* ItemGroupData() const { return itemGroupData_; }

 private:
  const DRItem* row_;
  const DRAssetsPath* assetsPath_;
  const Data::ItemGroupData* itemGroupData_;
};

}  // namespace Corvel::Data
