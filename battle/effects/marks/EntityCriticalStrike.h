// EntityCriticalStrike: the mark of a critical hit, played once at the hit unit.
#pragma once
#include "battle/effects/marks/EntityOneShotMark.h"
#include "battle/entitydata/EffectMarkData.h"

namespace Corvel {

class EntityCriticalStrike : public EntityOneShotMark {
 public:
  EntityCriticalStrike() : EntityOneShotMark({"critical_spine", "animation", false}) {}
  // Null while shown with a wrong record, and once hidden.
  EntityDataCriticalStrike* entityDataCriticalStrike() const { return Control() ? record_ : nullptr; }

 protected:
  bool AcceptShowRecord() override;

 private:
  EntityDataCriticalStrike* record_ = nullptr;
};

}  // namespace Corvel
