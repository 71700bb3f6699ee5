// EntityData: one entity of the entity table: its asset and its group (Entity row, AssetsPath row).
// Not the battle-side EntityData handed to shown entities (namespace Corvel).
// Reads through the rows it was built from; the rows and linked records outlive it.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/EntityGroupData.h"
#include "data/rows/DRAssetsPath.h"
#include "data/rows/DREntity.h"

namespace Corvel::Data {

class EntityData {
 public:
  EntityData(const DREntity& row, const DRAssetsPath& assetsPath, const Data::EntityGroupData& entityGroupData)
      : row_(&row), assetsPath_(&assetsPath), entityGroupData_(&entityGroupData) {}

  int Id() const { return row_->Id(); }
  std::string_view Name() const { return row_->Name(); }
  std::string_view AssetPath() const { return assetsPath_->AssetPath(); }
  const Data::EntityGroupData* EntityGroupData() const { return entityGroupData_; }

 private:
  const DREntity* row_;
  const DRAssetsPath* assetsPath_;
  const Data::EntityGroupData* entityGroupData_;
};

}  // namespace Corvel::Data
