// EnemyData: one enemy or boss (an Enemy row); IsBoss is 1 for a boss. Name is localized on
// every read; an enemy has no description.
#pragma once
#include <string>

#include "data/modules/LocalizedText.h"
#include "data/modules/CombatantRecord.h"
#include "data/rows/DREnemy.h"

namespace Corvel::Data {

class EnemyData : public CombatantRecord<DREnemy> {
 public:
  using CombatantRecord::CombatantRecord;

  int IsBoss() const { return row().IsBoss(); }
  std::string Name() const { return LocalizedText::Get(row().Name()); }
};

}  // namespace Corvel::Data
