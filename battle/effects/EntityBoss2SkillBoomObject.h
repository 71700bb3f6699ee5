// EntityBoss2SkillBoomObject: the binding mark the tower boss's drop leaves where it bound a
// unit. It grows in ("move"), then loops "idle" for the bind time of the tower skill and leaves;
// it stays where it was placed.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/EffectMarkData.h"

namespace Corvel {

class EntityBoss2SkillBoomObject : public EntityEffectLogicBase {
 public:
  // Null while shown with a wrong record.
  EntityDataBoss2SkillBoomObject* entityDataBoss2SkillBoomObject() const { return data_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Seconds of the mark left; -1 while idle (hidden or without a record).
  float SkillShowTime() const { return skillShowTime; }

  static constexpr int kTowerSkillId = 1002;

 private:
  EntityDataBoss2SkillBoomObject* data_ = nullptr;
  Platform::SkeletonAnimation* boomSpine = nullptr;
  float skillShowTime = -1;
};

}  // namespace Corvel
