// EnumWorkshop: the workshop upgrades; Workshop row ids are these values.
#pragma once

namespace Corvel::Data {

// Renumbering an entry would point it at another Workshop row, so a new upgrade takes an unused
// value and a row with that id. DataWorkshop's effect map reaches each value from 1 to 26 once.
enum class EnumWorkshop : int {
  None = 0,
  Power = 1,
  AttackSpeed = 2,
  CriticalChance = 3,
  CriticalFactor = 4,
  MoveSpeed = 5,
  AttackRange = 6,
  ProjectileSpeed = 7,
  AreaDamageRadius = 8,
  RicochetChance = 9,
  RicochetCount = 10,
  MultishotChance = 11,
  MultishotCount = 12,
  Health = 13,
  HealthRegen = 14,
  DefensePercentage = 15,
  BlockDamage = 16,
  KnockbackChance = 17,
  KnockbackForce = 18,
  ReviveChance = 19,
  CashPerKill = 20,
  CashPerLevel = 21,
  CoinsPerKill = 22,
  CoinsPerLevel = 23,
  StartFood = 24,
  MaxUnit = 25,
  InterestPerLevel = 26,
};

}  // namespace Corvel::Data
