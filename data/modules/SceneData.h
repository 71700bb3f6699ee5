// SceneData: one scene: its asset and the procedure entered once it is loaded (Scene row, AssetsPath row).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRScene.h"

namespace Corvel::Data {

class SceneData {
 public:
  SceneData(const DRScene& row, const DRAssetsPath& assetsPath) : row_(&row), assetsPath_(&assetsPath) {}

  int Id() const { return row_->Id(); }
  std::string_view AssetPath() const { return assetsPath_->AssetPath(); }
  std::string_view Procedure() const { return row_->Procedure(); }

 private:
  const DRScene* row_;
  const DRAssetsPath* assetsPath_;
};

}  // namespace Corvel::Data
