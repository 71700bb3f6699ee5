// DungeonEventData: one dungeon-event level (a DungeonEvent row): the red bottles and gems
// one tier of it pays, how many enemies it spawns in all and which.
#pragma once
#include <span>
#include <vector>

#include "data/modules/RowRecord.h"
#include "data/rows/DRDungeonEvent.h"

namespace Corvel::Data {

class DungeonEventData : public RowRecord<DRDungeonEvent> {
 public:
  using RowRecord::RowRecord;

  int Potion() const { return row().Potion(); }
  int Gem() const { return row().Gem(); }
  int EnemyCount() const { return row().EnemyCount(); }
  std::span<const int> EnemyIds() const { return row().EnermyIds(); }

  // tier x Potion / Gem of the DungeonEvent row `dungeonLevel`, read through the level module.
  // A missing row (or level module) logs an error and pays 0.
  static int DungeonRewardRedBottle(int dungeonLevel, int tier);
  static int DungeonRewardGem(int dungeonLevel, int tier);
};

}  // namespace Corvel::Data
