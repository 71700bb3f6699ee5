// DataSkill: the bosses' skills (Skill table), by row id.
#pragma once
#include "data/modules/DataBase.h"
#include "data/modules/RowRecordMap.h"
#include "data/modules/SkillData.h"

namespace Corvel::Data {

class DataSkill : public DataBase {
 public:
  // Null when the id is not a row.
  const SkillData* GetSkillData(int id) const { return FindRecord(dicSkillData, id); }
  const RowRecordMap<SkillData>& GetAllData() const { return dicSkillData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  RowRecordMap<SkillData> dicSkillData;
};

}  // namespace Corvel::Data
