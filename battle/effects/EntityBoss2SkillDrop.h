// EntityBoss2SkillDrop: the tower boss's falling drop. It falls from above onto the point where
// its target stood when it appeared and binds the target if it is still that very unit and
// within 0.6 of the point, leaving a binding mark on it; a drop that misses leaves at once. The
// fall is driven by the entity's own time, so it stops while paused.
#pragma once
#include "battle/effects/EntityEffectLogicBase.h"
#include "battle/entitydata/EntityDataBoss2SkillDrop.h"

namespace Corvel {

class EntityBoss2SkillDrop : public EntityEffectLogicBase {
 public:
  // Null while shown with a wrong record.
  EntityDataBoss2SkillDrop* entityDataBoss2SkillDrop() const { return data_; }

  void OnInit(const Platform::UserData& userData) override;
  void OnShow(const Platform::UserData& userData) override;
  void OnHide(bool isShutdown, const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // The fall has ended: bind the target when it is still there.
  void OnDropMoveComplete();

  static constexpr float kFallSeconds = 0.4f;
  static constexpr float kBindDistance = 0.6f;

 private:
  EntityDataBoss2SkillDrop* data_ = nullptr;
  Platform::SkeletonAnimation* dropSpine = nullptr;
  Platform::Vector2 targetPos;
  Platform::Vector2 startPos;
  float fallDuration = kFallSeconds;
  float fallTime = 0;
};

}  // namespace Corvel
