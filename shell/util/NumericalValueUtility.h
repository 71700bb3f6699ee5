// NumericalValueUtility: the balance curves: workshop effects and costs, the episode coin
// multiplier and the enemy difficulty of each level kind. All single-precision, in the
// order written, so figures match across machines.
#pragma once
#include "platform/core/BigInteger.h"

namespace Corvel::Data {
class WorkshopData;
}

namespace Corvel {

class NumericalValueUtility {
 public:
  static float WorkShopEffectValue(const Data::WorkshopData& workshopData, int level);
  static Platform::BigInteger WorkshopAttrCost(const Data::WorkshopData& workshopData, int level);
  static float EpisodeCrown(int episode);
  static float MainLineEnemyDifficulty(float baseValue, int episode, int level);
  static float BossEventEnemyDifficulty(float baseValue, int level, int bossTier, int bossLevel);
  static float BossEventBossDifficulty(float baseValue, int bossTier, int bossLevel);
  static float DungeonEventEnemyDifficulty(float baseValue, int dungeonTier);

  // Float results beyond the float range are logged and clamped to the largest float.
  static float ClampFinite(float value, const char* formula);
  // Shared curves, exposed for the cost formula's data checks.
  static float WorkshopCostFloat(int costBase, int level);
};

}  // namespace Corvel
