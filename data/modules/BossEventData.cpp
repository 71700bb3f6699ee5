/*
 * Works out a boss-event payout by finding the level's row through one shared lookup, then
 * multiplying a single column by the tier.
 */
#include "data/modules/BossEventData.h"

#include <string_view>

#include "data/modules/DataLevel.h"
#include "platform/core/Log.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Data {
namespace {

// Null covers three misses alike: no data component, no level module, no row; `reward` only labels
// the log line.
const BossEventData* FindBossEvent(int bossLevel, std::string_view reward) {
  DataLevel* level = GameEntry::Data ? GameEntry::Data->GetData<DataLevel>() : nullptr;
  const BossEventData* data = level ? level->GetBossEventData(bossLevel) : nullptr;
  if (data == nullptr) Platform::Log::Error("{0}: no BossEvent row {1}; nothing is paid.", reward, bossLevel);
  return data;
}

}  // namespace

int BossEventData::BossRewardRedBottle(int bossLevel, int tier) {
  const BossEventData* data = FindBossEvent(bossLevel, "BossRewardRedBottle");
  // With Potion 5, tier 3 pays 15; tier 0 pays 0 without logging.
  return data ? tier * data->Potion() : 0;
}

int BossEventData::BossRewardGem(int bossLevel, int tier) {
  const BossEventData* data = FindBossEvent(bossLevel, "BossRewardGem");
  return data ? tier * data->Gem() : 0;
}

}  // namespace Corvel::Data
