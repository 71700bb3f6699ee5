// EnumCard: the card skills; Card row ids are these values.
#pragma once

namespace Corvel::Data {

enum class EnumCard : int {
  None = 0,
  Power = 1,
  AttackSpeed = 2,
  Health = 3,
  HealthRegen = 4,
  Range = 5,
  Meat = 6,
  Coin = 7,
  CriticalChance = 8,
  ExtraDefense = 9,
  Shield = 10,
  MaxUnit = 11,
  FreeUpgrades = 12,
  CriticalCoin = 13,
  Accelerator = 14,
  StunChance = 15,
  Resurrection = 16,
  DeathRay = 17,
  SuperUnit = 18,
  Inferno = 19,
  HeroMode = 20,
};

}  // namespace Corvel::Data
