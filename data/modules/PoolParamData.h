// PoolParamData: the pool parameters of one entity or item group (PoolParam row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/rows/DRPoolParam.h"

namespace Corvel::Data {

class PoolParamData {
 public:
  explicit PoolParamData(const DRPoolParam& row) : row_(&row) {}

  int Id() const { return row_->Id(); }
  std::string_view GroupName() const { return row_->GroupName(); }
  float InstanceAutoReleaseInterval() const { return row_->InstanceAutoReleaseInterval(); }
  int InstanceCapacity() const { return row_->InstanceCapacity(); }
  float InstanceExpireTime() const { return row_->InstanceExpireTime(); }
  int InstancePriority() const { return row_->InstancePriority(); }

 private:
  const DRPoolParam* row_;
};

}  // namespace Corvel::Data
