// PassMissionType: the kind of a battle-pass mission; also the id of its mission row.
#pragma once

namespace Corvel::Data {

enum class PassMissionType : int {
  DefeatEnemy = 1,
  WatchAd = 2,
  EnterDungeonBattle = 3,
  ClaimDoubleReward = 4,
  OpenChest = 5,
  BoostSpeed = 6,
  GachaCard = 7,
  UpgradeCard = 8,
  UseGem = 9,
  UpgradeWorkShop = 10,
};

}  // namespace Corvel::Data
