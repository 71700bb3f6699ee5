/*
 * Works out upgrade prices and the state of a place in the research chain, reading the player's
 * record without changing it.
 */
#include "screens/meta/dungeons/ResearchRules.h"

#include <cmath>
#include <iterator>

namespace Corvel {

int ResearchRules::GetUnitUpgradePrice(int level) {
  // Prices are multiples of 5 that grow by about 1.4 a level: level 1 gives 2 steps and costs 10,
  // level 2 gives 2.8, rounded to 3, and costs 15.
  const float steps = powf(1.4f, static_cast<float>(level - 1)) * 10.0f / 5.0f;
  // A level far past any table's maximum would leave the int range: such a step is unpayable.
  constexpr double MaxSteps = 400000000.0;
  const double rounded = std::nearbyint(static_cast<double>(steps));  // ties to even
  // Infinity from powf ends here too. The cap gives 2000000000, which still fits an int.
  if (!(rounded <= MaxSteps)) return static_cast<int>(MaxSteps) * 5;
  return 5 * static_cast<int>(rounded);
}

std::optional<int> ResearchRules::LevelEntry(const Data::UserData& user, int researchId) {
  auto it = user.unitLevelDic.find(researchId);
  if (it == user.unitLevelDic.end()) return std::nullopt;
  return it->second;
}

ResearchRules::CellState ResearchRules::StateOf(const Data::UserData::Map<int, bool>& chain, int position,
                                                const Data::UserData& user) {
  if (position < 0 || position >= static_cast<int>(chain.size())) return CellState::Covered;
  auto at = std::next(chain.begin(), position);
  if (at->second) return CellState::Unlocked;
  if (position == 0) return CellState::CanUnlock;
  auto previous = std::prev(at);
  if (!previous->second) return CellState::Covered;
  // An unlocked predecessor is not enough: below UnitUnlockNeedLevel, or without a level entry,
  // this place stays Waiting.
  const std::optional<int> previousLevel = LevelEntry(user, previous->first);
  return previousLevel && *previousLevel >= UnitUnlockNeedLevel ? CellState::CanUnlock : CellState::Waiting;
}

}  // namespace Corvel
