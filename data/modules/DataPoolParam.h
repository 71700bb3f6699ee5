// DataPoolParam: the pool parameters of the entity and item groups (PoolParam table).
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/PoolParamData.h"
#include "data/modules/RecordMap.h"

namespace Corvel::Data {

class DataPoolParam : public DataBase {
 public:
  // Null when absent.
  const PoolParamData* GetPoolParamData(int id) const { return dicPoolParamData.Get(id); }
  std::vector<const PoolParamData*> GetAllPoolParamData() const { return dicPoolParamData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<PoolParamData> dicPoolParamData;
};

}  // namespace Corvel::Data
