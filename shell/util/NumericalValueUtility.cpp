/*
 * Evaluates the balance formulas in float and passes nearly all results through ClampFinite, so
 * that fast-growing powers end at a finite number. Workshop costs take one more step:
 * WorkshopCostFloat picks a curve by cost base and may return infinity, which WorkshopAttrCost
 * clamps before making a big integer.
 */
#include "shell/util/NumericalValueUtility.h"

#include <cmath>
#include <limits>

#include "data/modules/WorkshopData.h"
#include "platform/core/Log.h"

namespace Corvel {

using Platform::Log;

float NumericalValueUtility::ClampFinite(float value, const char* formula) {
  if (std::isfinite(value)) return value;
  if (std::isnan(value)) {
    Log::Error("{0} gave no number; using 0.", formula);
    return 0.0f;
  }
  Log::Error("{0} left the float range; clamped.", formula);
  return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
}

float NumericalValueUtility::WorkShopEffectValue(const Data::WorkshopData& w, int level) {
  float next = static_cast<float>(level + 1);
  // Level Lv0 itself still uses the first curve. The power is taken of level + 1, so at level 0 it
  // is 1.
  float value = w.Lv0() >= static_cast<float>(level) ? w.B1() + w.A1() * powf(next, w.N1())
                                                      : w.B2() + w.A2() * powf(next, w.N2());
  return ClampFinite(value, "WorkShopEffectValue");
}

float NumericalValueUtility::WorkshopCostFloat(int costBase, int level) {
  float l = static_cast<float>(level);
  switch (costBase) {
    case 30:
      if (level <= 60) return l * l * 1.2836f + 43.3157f;
      if (level <= 158) {
        float d = l - 59.0f;
        return d * d * 549.7273f + 4114.6367f;
      } else {
        // The offset moves from 59 to 60, so levels 158 and 159 both square 99 and the step
        // between them is just the factor 1.09.
        float d = l - 60.0f;
        return powf(1.09f, l - 158.0f) * (d * d * 549.7273f + 4114.6367f);
      }
    case 300:
      return powf(l, 3.0f) * 0.34567f + 131.924f;
    case 15000:
      // Exceeds the float range from level 44 on.
      return powf(6.7f, l - 1.0f) * 6000.0f;
    default:
      Log::Error("MyError: 未知的CostBase");
      // An unknown base is logged and priced by the early curve of base 30.
      return l * l * 1.2836f + 43.3157f;
  }
}

Platform::BigInteger NumericalValueUtility::WorkshopAttrCost(const Data::WorkshopData& w, int level) {
  // Clamping comes first because infinity and NaN have no integer value.
  float cost = ClampFinite(WorkshopCostFloat(w.CostBase(), level), "WorkshopAttrCost");
  return Platform::BigInteger(static_cast<double>(cost));
}

// Episode 1 gives 1 and episode 6 gives 5.
float NumericalValueUtility::EpisodeCrown(int episode) { return static_cast<float>(episode - 1) * 0.8f + 1.0f; }

float NumericalValueUtility::MainLineEnemyDifficulty(float baseValue, int episode, int level) {
  // Episode 1, level 1 returns baseValue itself; the added term is not scaled by it.
  float value = powf(1.1f, static_cast<float>(level - 1)) * baseValue * powf(1.08f, static_cast<float>(episode - 1)) +
                static_cast<float>(episode + level - 2);
  return ClampFinite(value, "MainLineEnemyDifficulty");
}

float NumericalValueUtility::BossEventEnemyDifficulty(float baseValue, int level, int bossTier, int bossLevel) {
  // Tier 4 at boss level 1 gives 8 * 2 + 1 = 17.
  float growth = powf(static_cast<float>(bossTier), 1.5f) * powf(2.0f, static_cast<float>(bossLevel)) +
                 static_cast<float>(bossLevel);
  return ClampFinite(static_cast<float>(level) * baseValue * growth, "BossEventEnemyDifficulty");
}

float NumericalValueUtility::BossEventBossDifficulty(float baseValue, int bossTier, int bossLevel) {
  float growth = powf(static_cast<float>(bossTier), 1.5f) * powf(2.0f, static_cast<float>(bossLevel)) +
                 static_cast<float>(bossLevel);
  return ClampFinite(growth * baseValue, "BossEventBossDifficulty");
}

float NumericalValueUtility::DungeonEventEnemyDifficulty(float baseValue, int dungeonTier) {
  return ClampFinite(powf(static_cast<float>(dungeonTier), 1.5f) * baseValue * 1.45f, "DungeonEventEnemyDifficulty");
}

}  // namespace Corvel
