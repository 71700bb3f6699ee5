// ResearchRules: the unit research tab's decisions, apart from its widgets: the red-bottle price
// of a step, an attribute's level, and in which state an attribute of a unit's chain shows.
#pragma once
#include <optional>

#include "data/player/UserData.h"

namespace Corvel {

class ResearchRules {
 public:
  // An attribute can be unlocked once the one before it has reached this level.
  static constexpr int UnitUnlockNeedLevel = 5;

  // 5 x the nearest integer (ties to even) to 1.4^(level - 1) x 10 / 5, the power and the
  // product in single precision: 10, 15, 20, 25, 40, 55, 75, ...
  static int GetUnitUpgradePrice(int level);
  // The stored level, or none.
  static std::optional<int> LevelEntry(const Data::UserData& user, int researchId);
  // An attribute without a stored level counts as level 1.
  static int Level(const Data::UserData& user, int researchId) { return LevelEntry(user, researchId).value_or(1); }

  enum class CellState {
    Covered,    // the attribute before it is locked
    Waiting,    // the one before it is unlocked but below UnitUnlockNeedLevel
    CanUnlock,  // the first of the chain, or the one before it has reached UnitUnlockNeedLevel
    Unlocked,
  };
  // The state of the attribute at `position` of the unit's chain (research id -> unlocked).
  static CellState StateOf(const Data::UserData::Map<int, bool>& chain, int position, const Data::UserData& user);
};

}  // namespace Corvel
