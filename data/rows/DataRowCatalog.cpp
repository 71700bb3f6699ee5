/*
 * Ties each table name to its row class, with one function that creates an empty row and one that
 * registers the class. The list is built on first use and then shared: Find searches it and
 * RegisterAll walks it. A new row class needs its include and its line in Entries, or neither of
 * them will see it.
 */
#include "data/rows/DataRowCatalog.h"

#include "data/rows/DRAssetsPath.h"
#include "data/rows/DRBless.h"
#include "data/rows/DRBossEvent.h"
#include "data/rows/DRCard.h"
#include "data/rows/DRCardLevel.h"
#include "data/rows/DRDailyLogin.h"
#include "data/rows/DRDungeonEvent.h"
#include "data/rows/DREnemy.h"
#include "data/rows/DREntity.h"
#include "data/rows/DREntityGroup.h"
#include "data/rows/DREpisode.h"
#include "data/rows/DRFunction.h"
#include "data/rows/DRGuide.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRItemGroup.h"
#include "data/rows/DRLevel.h"
#include "data/rows/DRMissionLang.h"
#include "data/rows/DROnlineReward.h"
#include "data/rows/DRPass.h"
#include "data/rows/DRPassMIssionLang.h"
#include "data/rows/DRPoolParam.h"
#include "data/rows/DRResearch.h"
#include "data/rows/DRScene.h"
#include "data/rows/DRShop.h"
#include "data/rows/DRSkill.h"
#include "data/rows/DRSound.h"
#include "data/rows/DRSoundGroup.h"
#include "data/rows/DRSoundPlayParam.h"
#include "data/rows/DRUIForm.h"
#include "data/rows/DRUIGroup.h"
#include "data/rows/DRUnit.h"
#include "data/rows/DRWorkshop.h"
#include "data/rows/DRWorkshopGroup.h"
#include "data/rows/DataTableExtension.h"
#include "platform/framework/DataRowRegistry.h"

namespace Corvel {
namespace {

// Row and the table name are given separately and nothing compares them, so each call must pair
// them correctly: "Unit" gives the class name "Corvel.DRUnit", which has to belong to DRUnit.
template <typename Row>
DataRowCatalog::Entry MakeEntry(const char* table) {
  std::string rowClassName = std::string(DataTableExtension::DataRowClassPrefixName) + table;
  // The register function captures the class name by value, because it runs long after this local
  // string is gone.
  return {table, rowClassName, [] { return std::make_unique<Row>(); },
          [rowClassName] { Platform::Framework::DataRowRegistry::Register<Row>(rowClassName); }};
}

}  // namespace

const std::vector<DataRowCatalog::Entry>& DataRowCatalog::Entries() {
  // A function-local static is built once, even when threads race to the first call. The vector is
  // const, so the entry pointers Find hands out stay valid.
  static const std::vector<DataRowCatalog::Entry> entries{
      MakeEntry<DRAssetsPath>("AssetsPath"),
      MakeEntry<DRBless>("Bless"),
      MakeEntry<DRBossEvent>("BossEvent"),
      MakeEntry<DRCard>("Card"),
      MakeEntry<DRCardLevel>("CardLevel"),
      MakeEntry<DRDailyLogin>("DailyLogin"),
      MakeEntry<DRDungeonEvent>("DungeonEvent"),
      MakeEntry<DREnemy>("Enemy"),
      MakeEntry<DREntity>("Entity"),
      MakeEntry<DREntityGroup>("EntityGroup"),
      MakeEntry<DREpisode>("Episode"),
      MakeEntry<DRFunction>("Function"),
      MakeEntry<DRGuide>("Guide"),
      MakeEntry<DRItem>("Item"),
      MakeEntry<DRItemGroup>("ItemGroup"),
      MakeEntry<DRLevel>("Level"),
      MakeEntry<DRMissionLang>("MissionLang"),
      MakeEntry<DROnlineReward>("OnlineReward"),
      MakeEntry<DRPass>("Pass"),
      MakeEntry<DRPassMIssionLang>("PassMIssionLang"),
      MakeEntry<DRPoolParam>("PoolParam"),
      MakeEntry<DRResearch>("Research"),
      MakeEntry<DRScene>("Scene"),
      MakeEntry<DRShop>("Shop"),
      MakeEntry<DRSkill>("Skill"),
      MakeEntry<DRSound>("Sound"),
      MakeEntry<DRSoundGroup>("SoundGroup"),
      MakeEntry<DRSoundPlayParam>("SoundPlayParam"),
      MakeEntry<DRUIForm>("UIForm"),
      MakeEntry<DRUIGroup>("UIGroup"),
      MakeEntry<DRUnit>("Unit"),
      MakeEntry<DRWorkshop>("Workshop"),
      MakeEntry<DRWorkshopGroup>("WorkshopGroup"),
  };
  return entries;
}

// Compares names exactly, including case, so the Pass mission table is found only as
// "PassMIssionLang". An unknown name gives nullptr.
const DataRowCatalog::Entry* DataRowCatalog::Find(std::string_view tableName) {
  for (const auto& e : Entries())
    if (e.tableName == tableName) return &e;
  return nullptr;
}

void DataRowCatalog::RegisterAll() {
  // The static's initializer runs the loop on the first call only, which makes later calls do
  // nothing. If a registration throws, the static stays uninitialized and the next call starts
  // again from the first entry.
  static const bool registered = [] {
    for (const auto& e : Entries()) e.registerRow();
    return true;
  }();
  (void)registered;
}

}  // namespace Corvel
