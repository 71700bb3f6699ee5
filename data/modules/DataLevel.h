// DataLevel: the battle's levels: main-line maps, dungeon-event and boss-event levels,
// episodes and unit research (Level, DungeonEvent, BossEvent, Episode and Research tables),
// and the static map from a research upgrade to the effect type it feeds.
#pragma once
#include <vector>

#include "data/modules/BossEventData.h"
#include "data/modules/DataBase.h"
#include "data/modules/DungeonEventData.h"
#include "data/modules/EnumEffectType.h"
#include "data/modules/EnumResearch.h"
#include "data/modules/LevelData.h"
#include "data/modules/LevelEpisodeData.h"
#include "data/modules/ResearchData.h"
#include "data/modules/RowRecordMap.h"
#include "platform/core/OrderedMap.h"

namespace Corvel::Data {

class DataLevel : public DataBase {
 public:
  // The 25 research upgrades and their effect types (None has no entry); never changes.
  static const Platform::OrderedMap<EnumResearch, EnumEffectType>& Research2EffectType();

  // The highest Level row id (not the number of rows).
  int MaxLevel = 0;

  // Null when the id is not a row.
  const LevelData* GetLevelData(int id) const { return FindRecord(dicLevelData, id); }
  const DungeonEventData* GetDungeonEventData(int id) const { return FindRecord(dicDungeonEventData, id); }
  const BossEventData* GetBossEventData(int id) const { return FindRecord(dicBossEventData, id); }
  const ResearchData* GetResearchData(int id) const { return FindRecord(dicResearchData, id); }
  // Episodes wrap onto the ten Episode rows: episode e reads row ((e - 1) mod 10) + 1, the
  // remainder taken toward zero (11 -> 1, 20 -> 10); null when that row is absent (0 -> 0).
  const LevelEpisodeData* GetEpisodeData(int id) const;
  // New arrays, in row order.
  std::vector<const LevelData*> GetAllLevelData() const { return RecordsInOrder(dicLevelData); }
  std::vector<const ResearchData*> GetAllResearchData() const { return RecordsInOrder(dicResearchData); }

 protected:
  void OnPreload() override;
  void OnLoad() override;

 private:
  RowRecordMap<LevelData> dicLevelData;
  RowRecordMap<DungeonEventData> dicDungeonEventData;
  RowRecordMap<BossEventData> dicBossEventData;
  RowRecordMap<LevelEpisodeData> dicEpisodeData;
  RowRecordMap<ResearchData> dicResearchData;
};

}  // namespace Corvel::Data
