// DataUI: the forms by form id with their groups (UIForm and UIGroup tables). A group gets a
// record only when a form names it, in the order of first reference.
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/RecordMap.h"
#include "data/modules/UIData.h"
#include "data/modules/UIGroupData.h"

namespace Corvel::Data {

class DataUI : public DataBase {
 public:
  // Null when absent.
  const UIData* GetUIData(int id) const { return dicUIData.Get(id); }
  const UIGroupData* GetUIGroupData(int id) const { return dicUIGroupData.Get(id); }
  std::vector<const UIData*> GetAllUIData() const { return dicUIData.GetAll(); }
  std::vector<const UIGroupData*> GetAllUIGroupData() const { return dicUIGroupData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<UIData> dicUIData;
  RecordMap<UIGroupData> dicUIGroupData;
};

}  // namespace Corvel::Data
