// EntityGroupData: one entity group with its pool parameters (EntityGroup row; the parameters may be absent).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/PoolParamData.h"
#include "data/rows/DREntityGroup.h"

namespace Corvel::Data {

class EntityGroupData {
 public:
  EntityGroupData(const DREntityGroup& row, const Data::PoolParamData* poolParamData)
      : row_(&row), poolParamData_(poolParamData) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  const Data::PoolParamData* PoolParamData() const { return poolParamData_; }

 private:
  const DREntityGroup* row_;
  const Data::PoolParamData* poolParamData_;
};

}  // namespace Corvel::Data
