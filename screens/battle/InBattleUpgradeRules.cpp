/*
 * Works out upgrade prices and values from one table with a row per upgrade type, which also holds
 * the widget paths and the daily task. Price and Value raise the row's growth factors to the
 * number of upgrades bought. No counts are stored here, so callers pass them in each time.
 */
#include "screens/battle/InBattleUpgradeRules.h"

#include <cmath>

namespace Corvel {

using Data::DailyTaskType;

const std::array<InBattleUpgradeRules::Kind, 4>& InBattleUpgradeRules::Kinds() {
  static const std::array<Kind, 4> kinds{{
      {AttrUpgradeType::Unit, "UnitUpgradeInfo", "UnitUpgradeInfo/UnitNum", "UnitUpgradeInfo/UpgradePrice/UnitPrice",
       3.0f, 1.4f, 1.0f, DailyTaskType::SpawnUnit},
      {AttrUpgradeType::Power, "PowerUpgradeInfo", "PowerUpgradeInfo/PowerNum",
       "PowerUpgradeInfo/UpgradePrice/PowerPrice", 4.0f, 1.48f, 1.22f, DailyTaskType::UpgradeAtk},
      {AttrUpgradeType::Health, "HealthUpgradeInfo", "HealthUpgradeInfo/HealthNum",
       "HealthUpgradeInfo/UpgradePrice/HealthPrice", 5.0f, 1.48f, 1.18f, DailyTaskType::UpgradeHp},
      {AttrUpgradeType::AtkSpeed, "AtkSpdUpgradeInfo", "AtkSpdUpgradeInfo/AtkSpdNum",
       "AtkSpdUpgradeInfo/UpgradePrice/AtkSpdPrice", 6.0f, 1.62f, 1.05f, DailyTaskType::UpgradeAtkSpeed},
  }};
  return kinds;
}

const InBattleUpgradeRules::Kind* InBattleUpgradeRules::Find(AttrUpgradeType type) {
  for (const Kind& kind : Kinds())
    if (kind.type == type) return &kind;
  return nullptr;
}

float InBattleUpgradeRules::Price(AttrUpgradeType type, int unlockOrder, int bought, int free) {
  const Kind* kind = Find(type);
  if (kind == nullptr) return 0;
  // unlockOrder counts from 1, so the first kind's factor is 25^0 = 1. Power for the second kind,
  // with 3 bought and 1 of them free, costs 25 x 4 x 1.48^2, about 219.
  return powf(25.0f, static_cast<float>(unlockOrder - 1)) * kind->priceFactor *
         powf(kind->priceGrowth, static_cast<float>(bought - free));
}

float InBattleUpgradeRules::Value(AttrUpgradeType type, int unlockOrder, int bought) {
  switch (type) {
    case AttrUpgradeType::Unit:
      return static_cast<float>(bought + 1);
    case AttrUpgradeType::Power:
    case AttrUpgradeType::Health:
      // Find is used without a null check because these types have rows in Kinds(); removing one
      // would break this. Health for the second kind after 2 upgrades is 10 x 1.18^2, about 13.9.
      return powf(10.0f, static_cast<float>(unlockOrder - 1)) * powf(Find(type)->valueGrowth, static_cast<float>(bought));
    case AttrUpgradeType::AtkSpeed:
      return powf(Find(type)->valueGrowth, static_cast<float>(bought));
  }
  return 0;
}

float InBattleUpgradeRules::UnlockPrice(int unlockedKinds) {
  return 250.0f * powf(10.0f, static_cast<float>(unlockedKinds));
}

// Without isfinite, infinite food would afford an infinite price, since infinity is not below
// itself. Food equal to the price is enough.
bool InBattleUpgradeRules::Affords(float food, float price) { return std::isfinite(price) && !(food < price); }

}  // namespace Corvel
