/*
 * Borrows the loaded AssetsPath table by pointer from OnLoad to OnUnload and answers asset id
 * lookups from its rows.
 */
#include "data/modules/DataAssetsPath.h"

#include <fmt/format.h>

#include <stdexcept>

#include "shell/entry/DataModuleRegistry.h"

namespace Corvel::Data {
CORVEL_REGISTER_DATA_MODULE(DataAssetsPath, "Corvel.Data.DataAssetsPath")

void DataAssetsPath::OnPreload() { LoadDataTable("AssetsPath"); }

// GetLoadedDataTable throws when the table is missing, so the pointer is set only to a table that
// exists.
void DataAssetsPath::OnLoad() { dtAssetsPath = &GetLoadedDataTable<DRAssetsPath>("AssetsPath"); }

// Only the borrowed pointer is dropped here; the table stays in the data-table component, where
// GetAssetsPathDataTable looks it up.
void DataAssetsPath::OnUnload() { dtAssetsPath = nullptr; }

const DRAssetsPath& DataAssetsPath::GetDRAssetsPathByAssetsId(int assetId) const {
  // A table that is not loaded and an id without a row both end as null, and so in the same
  // exception.
  const DRAssetsPath* row = dtAssetsPath ? dtAssetsPath->GetDataRow(assetId) : nullptr;
  if (row == nullptr)
    throw std::runtime_error(fmt::format("Can not find assetId {0} from data table AssetsPath", assetId));
  return *row;
}

std::string_view DataAssetsPath::GetAssetsPathByAssetsId(int assetId) const {
  return GetDRAssetsPathByAssetsId(assetId).AssetPath();
}

const Platform::Framework::DataTable<DRAssetsPath>* DataAssetsPath::GetAssetsPathDataTable() const {
  return GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRAssetsPath>() : nullptr;
}

std::vector<const DRAssetsPath*> DataAssetsPath::GetAllAssetsPathDataRaw() const {
  if (dtAssetsPath == nullptr) return {};
  return dtAssetsPath->GetAllDataRows().ToVector();
}

}  // namespace Corvel::Data
