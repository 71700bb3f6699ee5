// DailyTaskType: the kind of a daily task; also the id of its task row.
#pragma once

namespace Corvel::Data {

enum class DailyTaskType : int {
  SpawnUnit = 1,
  UpgradeAtk = 2,
  UpgradeHp = 3,
  UpgradeAtkSpeed = 4,
  DefeatEnemy = 5,
  BoostSpeed = 6,
  UnlockNewUnit = 7,
  UnlockArcher = 8,
  UnlockBlade = 9,
  UnlockCannon = 10,
  UnlockHealer = 11,
  CollectMeatOffer = 12,
};

}  // namespace Corvel::Data
