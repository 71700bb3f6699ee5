// ItemGroupData: one item group with its pool parameters (ItemGroup row; the parameters may be absent).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/PoolParamData.h"
#include "data/rows/DRItemGroup.h"

namespace Corvel::Data {

class ItemGroupData {
 public:
  ItemGroupData(const DRItemGroup& row, const Data::PoolParamData* poolParamData)
      : row_(&row), poolParamData_(poolParamData) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  const Data::PoolParamData* PoolParamData() const { return poolParamData_; }

 private:
  const DRItemGroup* row_;
  const Data::PoolParamData* poolParamData_;
};

}  // namespace Corvel::Data
