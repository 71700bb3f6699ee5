// UIData: one form: its asset, its group and how it opens (UIForm row, AssetsPath row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/UIGroupData.h"
#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRUIForm.h"

namespace Corvel::Data {

class UIData {
 public:
  UIData(const DRUIForm& row, const DRAssetsPath& assetsPath, const Data::UIGroupData& uiGroupData)
      : row_(&row), assetsPath_(&assetsPath), uiGroupData_(&uiGroupData) {}

  int Id() const { return row_->Id(); }
  const Data::UIGroupData* UIGroupData() const { return uiGroupData_; }
  std::string_view AssetPath() const { return assetsPath_->AssetPath(); }
  bool AllowMultiInstance() const { return row_->AllowMultiInstance(); }
  bool PauseCoveredUIForm() const { return row_->PauseCoveredUIForm(); }

 private:
  const DRUIForm* row_;
  const DRAssetsPath* assetsPath_;
  const Data::UIGroupData* uiGroupData_;
};

}  // namespace Corvel::Data
