// Loading the content modules: every missing table stops the load with its module's message,
// the modules are registered in a valid order, and unloading drops what each module owns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/modules/DataBless.h"
#include "data/modules/DataCard.h"
#include "data/modules/DataDailyLogin.h"
#include "data/modules/DataFunction.h"
#include "data/modules/DataGuide.h"
#include "data/modules/DataLevel.h"
#include "data/modules/DataMission.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/DataShop.h"
#include "data/modules/DataSkill.h"
#include "data/modules/DataUnit.h"
#include "data/modules/DataWorkshop.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/DataModuleRegistry.h"
#include "tests/data/modules/ContentTablesFixture.h"

namespace Corvel::Data {
namespace {

using Testing::ContentDataTest;
using Testing::ContentModules;
using Testing::ContentTables;
using Destroy = std::function<void(Platform::Framework::DataTableComponent&)>;

// Drives the content modules through the data component on small fixture tables and checks how
// they fail, what they wait for, where they are registered and what unloading leaves. A load
// follows fixed steps: write the table texts, choose the modules, preload, run until they are
// ready, then load. The tests step in between these, for instance by destroying a table after
// preloading. DestroyTable turns a row type into a callable value, so that one array can list
// cases for many row types.
template <typename Row>
Destroy DestroyTable() {
  // The row type is fixed here, while the component arrives with the call, because each case
  // builds its own rig later.
  return [](Platform::Framework::DataTableComponent& tables) { tables.DestroyDataTable<Row>(); };
}

TEST(ContentModuleLoad, AMissingTableStopsTheLoadWithItsModulesMessage) {
  const struct {
    const char* module;
    Destroy destroy;
    // Compared as a whole with the exception's text, so wording and letter case count. Different
    // tables may share a message, as DRUnit and DREnemy do.
    const char* message;
  } cases[] = {
      {"Corvel.Data.DataUnit", DestroyTable<DRUnit>(), "Can not get data table Worker"},
      {"Corvel.Data.DataUnit", DestroyTable<DREnemy>(), "Can not get data table Worker"},
      {"Corvel.Data.DataLevel", DestroyTable<DRLevel>(), "Can not get data table Level"},
      {"Corvel.Data.DataLevel", DestroyTable<DRDungeonEvent>(), "Can not get data table DungeonI"},
      {"Corvel.Data.DataLevel", DestroyTable<DRBossEvent>(), "Can not get data table BossEvent"},
      {"Corvel.Data.DataLevel", DestroyTable<DREpisode>(), "Can not get data table Episode"},
      {"Corvel.Data.DataLevel", DestroyTable<DRResearch>(), "Can not get data table Research"},
      {"Corvel.Data.DataSkill", DestroyTable<DRSkill>(), "Can not get data table skill"},
      {"Corvel.Data.DataCard", DestroyTable<DRCard>(), "Can not get data table Card"},
      {"Corvel.Data.DataCard", DestroyTable<DRCardLevel>(), "Can not get data table CardLevel"},
      {"Corvel.Data.DataWorkshop", DestroyTable<DRWorkshop>(), "Can not get data table workshop"},
      {"Corvel.Data.DataWorkshop", DestroyTable<DRWorkshopGroup>(), "Can not get data table workshopGroup"},
      {"Corvel.Data.DataBless", DestroyTable<DRBless>(), "Can not get data table Bless"},
      {"Corvel.Data.DataShop", DestroyTable<DRShop>(), "Can not get data table shop"},
      {"Corvel.Data.DataMission", DestroyTable<DRMissionLang>(), "Can not get data table MissionLang"},
      {"Corvel.Data.DataMission", DestroyTable<DRPassMIssionLang>(), "Can not get data table PassMissionLang"},
      {"Corvel.Data.DataMission", DestroyTable<DRPass>(), "Can not get data table Pass"},
      {"Corvel.Data.DataOnlineReward", DestroyTable<DROnlineReward>(), "Can not get data table OnlineReward"},
      {"Corvel.Data.DataDailyLogin", DestroyTable<DRDailyLogin>(), "Can not get data table DRDailyLogin"},
      {"Corvel.Data.DataFunction", DestroyTable<DRFunction>(), "Can not get data table Worker"},
      {"Corvel.Data.DataGuide", DestroyTable<DRGuide>(), "Can not get data table DRGuide"},
  };
  for (const auto& c : cases) {
    // A new rig for each case, since the case before has destroyed one of its tables.
    Testing::DataModuleTestRig rig;
    for (const auto& [name, rows] : ContentTables()) rig.WriteTable(name, rows);
    rig.UseData({c.module});
    rig.data->PreLoadAllData();
    // Loading makes sense only once preloading has finished, so a module that never gets ready
    // ends the test here.
    ASSERT_TRUE(rig.RunUntilReady(rig.data->GetAllDataBase())) << c.module;
    // The table has to go after the module is ready and before it loads. Had it never been
    // written, the module would not become ready and the load would not be reached.
    c.destroy(*rig.dataTable);
    try {
      rig.data->LoadAllData();
      // Reached only when the load did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.module << " loaded without a table; expected " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.module;
    }
  }
}

TEST(ContentModuleLoad, EachModuleAsksForItsTablesByName) {
  // The last name in each list is the one left out in the second pass.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"Corvel.Data.DataUnit", {"Unit", "Enemy"}},
      {"Corvel.Data.DataLevel", {"Level", "DungeonEvent", "BossEvent", "Episode", "Research"}},
      {"Corvel.Data.DataSkill", {"Skill"}},
      {"Corvel.Data.DataCard", {"Card", "CardLevel"}},
      {"Corvel.Data.DataWorkshop", {"Workshop", "WorkshopGroup"}},
      {"Corvel.Data.DataBless", {"Bless"}},
      {"Corvel.Data.DataShop", {"Shop"}},
      {"Corvel.Data.DataMission", {"MissionLang", "PassMIssionLang", "Pass"}},
      {"Corvel.Data.DataOnlineReward", {"OnlineReward"}},
      {"Corvel.Data.DataDailyLogin", {"DailyLogin"}},
      {"Corvel.Data.DataFunction", {"Function"}},
      {"Corvel.Data.DataGuide", {"Guide"}},
  };
  for (const auto& [module, tables] : cases) {
    // Only the module's own tables exist: it becomes ready; without the last one it does not.
    for (bool withLast : {true, false}) {
      Testing::DataModuleTestRig rig;
      auto all = ContentTables();
      // With withLast false the final table is skipped: DataCard gets Card but not CardLevel, and
      // a module with one table gets none. A name that the fixture lacks makes at() throw.
      for (std::size_t i = 0; i < tables.size(); ++i)
        if (withLast || i + 1 < tables.size()) rig.WriteTable(tables[i], all.at(tables[i]));
      rig.UseData({module});
      rig.data->PreLoadAllData();
      // The first pass shows that the module waits for nothing outside its list, the second that
      // it really waits for the last table.
      EXPECT_EQ(rig.RunUntilReady(rig.data->GetAllDataBase()), withLast) << module;
    }
  }
}

TEST(ContentModuleLoad, ContentModulesAreRegisteredAfterTheFrameworkModulesAndBeforeThePlayer) {
  const auto names = DataComponent::DefaultDataTypeNames();
  // A name that is not in the list gets the list's size as its position, which is why the checks
  // below compare with count.
  auto position = [&](const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  const int count = static_cast<int>(names.size());
  for (const std::string& module : ContentModules()) {
    ASSERT_TRUE(DataModuleRegistry::Has(module)) << module;
    // Without this an absent module would stand at count, behind every listed name, and pass the
    // checks for coming after the framework modules.
    ASSERT_LT(position(module), count) << module;
    EXPECT_GT(position(module), position("Corvel.Data.DataAssetsPath")) << module;
    EXPECT_GT(position(module), position("Corvel.Data.DataPoolParam")) << module;
    // Checked only when DataItem is listed; otherwise its position would be count, and no module
    // could come after it.
    if (position("Corvel.Data.DataItem") < count) {
      EXPECT_GT(position(module), position("Corvel.Data.DataItem")) << module;
    }
    // If DataPlayer is absent its position is count, and the comparison would hold for every
    // module without proving anything.
    if (position("Corvel.Data.DataPlayer") < count) {
      EXPECT_LT(position(module), position("Corvel.Data.DataPlayer")) << module;
    }
  }
}

TEST_F(ContentDataTest, AllTwelveLoadTogetherThroughTheDataComponent) {
  // A fatal failure inside Boot leaves only Boot, so the lines after it still run.
  Boot();
  for (const std::string& module : ContentModules()) EXPECT_NE(rig.data->GetData(module), nullptr) << module;
  // Unit 1 and guide 20 are rows of the fixture tables, so finding them shows that records were
  // built, not just that the modules exist.
  EXPECT_NE(Get<DataUnit>().GetUnitData(1), nullptr);
  EXPECT_NE(Get<DataGuide>().GetGuideData(20), nullptr);
}

TEST_F(ContentDataTest, UnloadDestroysTheTablesEachModuleOwns) {
  Boot();
  // Unloading acts on the modules but does not remove them: Get still finds them below and would
  // throw if they were gone.
  rig.data->UnloadAllData();
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRUnit>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DREnemy>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRSkill>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRCard>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRCardLevel>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRWorkshop>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRBless>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRShop>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRDailyLogin>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRFunction>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRGuide>());
  // The level, mission and online-reward modules have no unload step; the workshop module
  // keeps the WorkshopGroup table.
  EXPECT_TRUE(rig.dataTable->HasDataTable<DRLevel>());
  EXPECT_TRUE(rig.dataTable->HasDataTable<DRPass>());
  EXPECT_TRUE(rig.dataTable->HasDataTable<DROnlineReward>());
  EXPECT_TRUE(rig.dataTable->HasDataTable<DRWorkshopGroup>());

  // These ids all have rows in the fixture, so a null result means that the records were dropped.
  EXPECT_EQ(Get<DataUnit>().GetUnitData(1), nullptr);
  EXPECT_EQ(Get<DataCard>().GetCardData(1), nullptr);
  // The group records are gone although the WorkshopGroup table itself stays.
  EXPECT_EQ(Get<DataWorkshop>().GetWorkshopGroupData(1), nullptr);
  EXPECT_EQ(Get<DataGuide>().GetGuideData(12), nullptr);
  // DataLevel still answers, in line with the level table that is kept.
  EXPECT_NE(Get<DataLevel>().GetLevelData(1), nullptr);
}

TEST(ContentModuleLoad, RecordsOutliveTheTableTheyWereBuiltFrom) {
  Testing::DataModuleTestRig rig;
  for (const auto& [name, rows] : ContentTables()) rig.WriteTable(name, rows);
  rig.UseData({"Corvel.Data.DataSkill"});
  rig.PreloadAndLoad();
  // Fetched before the table is destroyed, so that the same record can be read again afterwards.
  const SkillData* stomp = rig.data->GetData<DataSkill>()->GetSkillData(1);
  ASSERT_NE(stomp, nullptr);
  rig.dataTable->DestroyDataTable<DRSkill>();
  // Destroying the table must not affect the record, so it cannot depend on the row for its text.
  // The module itself is not unloaded here. "Stomp" is the text of Skill row 1 in the fixture.
  EXPECT_EQ(stomp->Desc(), "Stomp");
}

}  // namespace
}  // namespace Corvel::Data
