/*
 * Works out what a dungeon-event tier pays by finding the level's row through DataLevel and
 * multiplying one of its columns by the tier.
 */
#include "data/modules/DungeonEventData.h"

#include <string_view>

#include "data/modules/DataLevel.h"
#include "platform/core/Log.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel::Data {
namespace {

const DungeonEventData* FindDungeonEvent(int dungeonLevel, std::string_view reward) {
  DataLevel* level = GameEntry::Data ? GameEntry::Data->GetData<DataLevel>() : nullptr;
  const DungeonEventData* data = level ? level->GetDungeonEventData(dungeonLevel) : nullptr;
  // A missing data component, level module or row all end here with the same message; `reward`
  // tells which payout was asked for.
  if (data == nullptr) Platform::Log::Error("{0}: no DungeonEvent row {1}; nothing is paid.", reward, dungeonLevel);
  return data;
}

}  // namespace

int DungeonEventData::DungeonRewardRedBottle(int dungeonLevel, int tier) {
  const DungeonEventData* data = FindDungeonEvent(dungeonLevel, "DungeonRewardRedBottle");
  // With a Potion of 5, tier 3 pays 15. The tier is not checked, so tier 0 pays nothing.
  return data ? tier * data->Potion() : 0;
}

int DungeonEventData::DungeonRewardGem(int dungeonLevel, int tier) {
  const DungeonEventData* data = FindDungeonEvent(dungeonLevel, "DungeonRewardGem");
  return data ? tier * data->Gem() : 0;
}

}  // namespace Corvel::Data
