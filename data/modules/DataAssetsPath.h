// DataAssetsPath: the AssetsPath table, through which every other module turns an asset id
// into an asset path. It keeps the table itself rather than records.
#pragma once
#include <string>
#include <vector>

#include "data/modules/DataBase.h"
#include "data/rows/DRAssetsPath.h"
#include "platform/framework/DataTable.h"

namespace Corvel::Data {

class DataAssetsPath : public DataBase {
 public:
  // Throws std::runtime_error "Can not find assetId {0} from data table AssetsPath".
  const DRAssetsPath& GetDRAssetsPathByAssetsId(int assetId) const;
  // The row's AssetPath, with the same error.
  std::string_view GetAssetsPathByAssetsId(int assetId) const;
  // Looked up afresh in the data-table component; null when it is not there.
  const Platform::Framework::DataTable<DRAssetsPath>* GetAssetsPathDataTable() const;
  // Every row, in file order (empty before the table loads).
  std::vector<const DRAssetsPath*> GetAllAssetsPathDataRaw() const;

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  const Platform::Framework::DataTable<DRAssetsPath>* dtAssetsPath = nullptr;
};

}  // namespace Corvel::Data
