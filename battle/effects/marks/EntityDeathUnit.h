// EntityDeathUnit: the puff of a unit's death at its hit point, played once.
#pragma once
#include "battle/effects/marks/EntityOneShotMark.h"
#include "battle/entitydata/EffectMarkData.h"

namespace Corvel {

class EntityDeathUnit : public EntityOneShotMark {
 public:
  EntityDeathUnit() : EntityOneShotMark({"dead_spine", "boom", true}) {}
  // Null while shown with a wrong record, and once hidden.
  EntityDataDeathUnit* entityDataDeathUnit() const { return Control() ? record_ : nullptr; }

 protected:
  bool AcceptShowRecord() override;

 private:
  EntityDataDeathUnit* record_ = nullptr;
};

}  // namespace Corvel
