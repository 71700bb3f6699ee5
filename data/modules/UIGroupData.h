// UIGroupData: one form group as the UI component registers it (UIGroup row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/rows/DRUIGroup.h"

namespace Corvel::Data {

class UIGroupData {
 public:
  explicit UIGroupData(const DRUIGroup& row) : row_(&row) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  int Depth() const { return row_->Depth(); }

 private:
  const DRUIGroup* row_;
};

}  // namespace Corvel::Data
