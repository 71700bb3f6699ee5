// GuideStep: the tutorial steps; the keys of the player's guide flags.
#pragma once

namespace Corvel::Data {

enum class GuideStep : int {
  Battle = 1,
  SummonUnit = 2,
  UpgradeUnlock = 3,
  CardSkillUnlock = 4,
  UseCardSKill = 5,
  DungeonUnlock = 6,
  ResearchShow = 7,
};

}  // namespace Corvel::Data
