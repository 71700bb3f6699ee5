// UnitData: one kind of the player's units (a Unit row). Name and Description are localized
// on every read.
#pragma once
#include <string>

#include "data/modules/LocalizedText.h"
#include "data/modules/CombatantRecord.h"
#include "data/rows/DRUnit.h"

namespace Corvel::Data {

class UnitData : public CombatantRecord<DRUnit> {
 public:
  using CombatantRecord::CombatantRecord;

  std::string Name() const { return LocalizedText::Get(row().Name()); }
  std::string Description() const { return LocalizedText::Get(row().Description()); }
};

}  // namespace Corvel::Data
