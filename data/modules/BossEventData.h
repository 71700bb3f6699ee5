// BossEventData: one boss-event level (a BossEvent row): the red bottles and gems one tier of
// it pays.
#pragma once
#include "data/modules/RowRecord.h"
#include "data/rows/DRBossEvent.h"

namespace Corvel::Data {

class BossEventData : public RowRecord<DRBossEvent> {
 public:
  using RowRecord::RowRecord;

  int Potion() const { return row().Potion(); }
  int Gem() const { return row().Gem(); }

  // tier x Potion / Gem of the BossEvent row `bossLevel`, read through the level module.
  // A missing row (or level module) logs an error and pays 0.
  static int BossRewardRedBottle(int bossLevel, int tier);
  static int BossRewardGem(int bossLevel, int tier);
};

}  // namespace Corvel::Data
