// DataEntity: the entitys by id with their groups and the groups' pool parameters (Entity and
// EntityGroup tables). A group gets a record only when an entity names it, in the order of first
// reference; its pool parameters are absent when DataPoolParam has no record of its id.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/EntityData.h"
#include "data/modules/EntityGroupData.h"
#include "data/modules/RecordMap.h"

namespace Corvel::Data {

class DataEntity : public DataBase {
 public:
  // Null when absent.
  const EntityData* GetEntityData(int id) const { return dicEntityData.Get(id); }
  const EntityGroupData* GetEntityGroupData(int id) const { return dicEntityGroupData.Get(id); }
  std::vector<const EntityData*> GetAllEntityData() const { return dicEntityData.GetAll(); }
  std::vector<const EntityGroupData*> GetAllEntityGroupData() const { return dicEntityGroupData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<EntityData> dicEntityData;
  RecordMap<EntityGroupData> dicEntityGroupData;
};

}  // namespace Corvel::Data
