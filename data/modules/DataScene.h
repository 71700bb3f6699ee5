// DataScene: the scenes the game loads by id, with the procedure each one enters (Scene table).
#pragma once
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/RecordMap.h"
#include "data/modules/SceneData.h"

namespace Corvel::Data {

class DataScene : public DataBase {
 public:
  // Null when absent.
  const SceneData* GetSceneData(int id) const { return dicSceneData.Get(id); }
  std::vector<const SceneData*> GetAllSceneData() const { return dicSceneData.GetAll(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RecordMap<SceneData> dicSceneData;
};

}  // namespace Corvel::Data
