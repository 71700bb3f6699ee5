// DataItem: the items by id with their groups and the groups' pool parameters (Item and
// ItemGroup tables). A group gets a record only when an item names it, in the order of first
// reference; its pool parameters are absent when DataPoolParam has no record of its id.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/ItemData.h"
#include "data/modules/ItemGroupData.h"
#include "data/modules/RecordMap.h"

namespace Corvel::Data {

class DataItem : public DataBase {
 public:
  // Null when absent.
  const ItemData* GetItemData(int id) const { return dicItemData.Get(id); }
  const ItemGroupData* GetItemGroupData(int id) const { return dicItemGroupData.Get(id); }
  std::vector<const ItemData*> GetAllItemData() const { return dicItemData.GetAll(); }
  std::vector<const ItemGroupData*> GetAllItemGroupData() const { return dicItemGroupData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<ItemData> dicItemData;
  RecordMap<ItemGroupData> dicItemGroupData;
};

}  // namespace Corvel::Data
