// The eight modules that feed the framework (assets, pools, scenes, settings, sounds, forms,
// entities, items), loaded through the data component from small table fixtures.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataEntity.h"
#include "data/modules/DataItem.h"
#include "data/modules/DataPoolParam.h"
#include "data/modules/DataScene.h"
#include "data/modules/DataSetting.h"
#include "data/modules/DataSound.h"
#include "data/modules/DataUI.h"
#include "platform/core/Log.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel::Data {
namespace {

using Testing::DataModuleTestRig;
using Tables = std::map<std::string, std::string>;

// Type names by which the data component builds its modules. Asset paths and pool parameters head
// the list because records of the later modules refer to them.
const std::vector<std::string> kModules = {
    "Corvel.Data.DataAssetsPath", "Corvel.Data.DataPoolParam", "Corvel.Data.DataScene",  "Corvel.Data.DataSetting",
    "Corvel.Data.DataSound",      "Corvel.Data.DataUI",        "Corvel.Data.DataEntity", "Corvel.Data.DataItem",
};

// Sound groups 1-3 where the sounds name 2, then 1, then 2 again; form group 1 is never named;
// entity group 2 names a pool that does not exist.
Tables BaseTables() {
  // The tables refer to each other by id. Sound row 2, "Boom 11 1 2", means asset 11 (boom.wav),
  // sound group 1 (Music) and play parameters 2. Column order differs between tables: a sound or
  // entity names its asset before its group, a form its group before its asset. Several tests
  // depend on these exact ids and on the row order, so a change here must be checked against them.
  return {
      {"AssetsPath",
       "#\tId\t\tAssetPath\tResourceGroupIndexs\n"
       "\t1\t\tAssets/GameMain/Scenes/Main.scene\t0\n"
       "\t10\t\tAssets/GameMain/Sounds/click.wav\t0\n"
       "\t11\t\tAssets/GameMain/Sounds/boom.wav\t0,1\n"
       "\t20\t\tAssets/GameMain/UI/UIMainForm.json\t\n"
       "\t21\t\tAssets/GameMain/UI/UITipsForm.json\t\n"
       "\t30\t\tAssets/GameMain/Entities/Warrior.json\t\n"
       "\t31\t\tAssets/GameMain/Entities/Arrow.json\t\n"
       "\t40\t\tAssets/GameMain/Items/Coin.json\t\n"},
      {"PoolParam",
       "\t1\t\tUnit\t60\t16\t60\t0\n"
       "\t2\t\tEffect\t30.5\t32\t45\t1\n"},
      {"Scene", "\t2\t\tMain\t1\tProcedureLevel\n"},
      {"SoundGroup",
       "\t1\t\tMusic\t1\tFalse\tFalse\t1\n"
       "\t2\t\tSound\t4\tTrue\tFalse\t0.8\n"
       "\t3\t\tUISound\t2\tFalse\tTrue\t0.5\n"},
      {"SoundPlayParam",
       "\t1\t\t0\tFalse\tFalse\t0\t1\t0\t1\t0\t0\t100\t0\n"
       "\t2\t\t0.5\tFalse\tTrue\t64\t0.7\t1.5\t1.2\t-0.5\t0.25\t50\t1\n"},
      {"Sound",
       "\t1\t\tClick\t10\t2\t1\n"
       "\t2\t\tBoom\t11\t1\t2\n"
       "\t3\t\tClickAgain\t10\t2\t1\n"},
      {"UIGroup",
       "\t1\t\tDefault\t0\n"
       "\t2\t\tTips\t100\n"},
      {"UIForm",
       "\t101\t\tUIMainForm\t2\t20\tFalse\tTrue\n"
       "\t102\t\tUITipsForm\t2\t21\tTrue\tFalse\n"},
      {"EntityGroup",
       "\t1\t\tUnit\t1\n"
       "\t2\t\tEffect\t9\n"},
      {"Entity",
       "\t100001\t\tWarrior\t30\t1\n"
       "\t200002\t\tArrow\t31\t2\n"},
      {"ItemGroup", "\t1\t\tCoin\t2\n"},
      {"Item", "\t1\t\tCoin\t40\t1\n"},
  };
}

// Preloads every module named in kModules from `tables`; returns what the load step raised
// ("" when nothing did).
std::string PreloadAndLoad(DataModuleTestRig& rig, const Tables& tables) {
  // The files must exist before PreLoadAllData requests them, and UseData must have run its frame
  // so that there are modules to preload.
  for (const auto& [name, rows] : tables) rig.WriteTable(name, rows);
  rig.UseData(kModules);
  rig.data->PreLoadAllData();
  // A non-fatal check, as the fatal ASSERT macros cannot be used in a function that returns a
  // value. Loading is tried even when a module is not ready.
  EXPECT_TRUE(rig.RunUntilReady(rig.data->GetAllDataBase()));
  try {
    rig.data->LoadAllData();
  } catch (const std::runtime_error& e) {
    // The message becomes the return value, so one helper serves tests that expect success and
    // tests that expect a given failure. Other exception types pass through to the test.
    return e.what();
  }
  return "";
}

// googletest builds a new fixture object for each test, so each one starts with its own engine and
// with no data loaded.
class DataModulesTest : public ::testing::Test {
 protected:
  // An empty string means that loading raised nothing. On failure the fatal assert leaves Boot
  // itself, and the message raised by the load step is printed.
  void Boot(const Tables& tables) { ASSERT_EQ(PreloadAndLoad(rig, tables), ""); }
  template <typename T>
  T& Get() {
    // T must be one of the modules in kModules, because the reference handed out is taken straight
    // from this pointer.
    T* data = rig.data->GetData<T>();
    EXPECT_NE(data, nullptr);
    return *data;
  }

  DataModuleTestRig rig;
};

TEST_F(DataModulesTest, RecordsReadTheirRowsAndResolvedAssetPaths) {
  Boot(BaseTables());

  const SceneData* scene = Get<DataScene>().GetSceneData(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->AssetPath(), "Assets/GameMain/Scenes/Main.scene");
  EXPECT_EQ(scene->Procedure(), "ProcedureLevel");

  const PoolParamData* pool = Get<DataPoolParam>().GetPoolParamData(2);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GroupName(), "Effect");
  EXPECT_FLOAT_EQ(pool->InstanceAutoReleaseInterval(), 30.5f);
  EXPECT_EQ(pool->InstanceCapacity(), 32);
  EXPECT_FLOAT_EQ(pool->InstanceExpireTime(), 45);
  EXPECT_EQ(pool->InstancePriority(), 1);

  const SoundData* boom = Get<DataSound>().GetSoundDataBySoundId(2);
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->id(), 2);
  EXPECT_EQ(boom->AssetPath(), "Assets/GameMain/Sounds/boom.wav");
  // The sound names its group by id 1 and the record offers the joined group itself, so callers
  // need no second lookup.
  EXPECT_EQ(boom->SoundGroupData()->Name(), "Music");
  const SoundPlayParamData* play = boom->SoundPlayParam();
  EXPECT_TRUE(play->Loop());
  EXPECT_EQ(play->Priority(), 64);
  EXPECT_FLOAT_EQ(play->PanStereo(), -0.5f);
  EXPECT_FLOAT_EQ(play->MaxDistance(), 50);
  const SoundGroupData* sfx = Get<DataSound>().GetSoundGroupDataById(2);
  EXPECT_EQ(sfx->SoundAgentCount(), 4);
  EXPECT_TRUE(sfx->AvoidBeingReplacedBySamePriority());
  EXPECT_FLOAT_EQ(sfx->Volume(), 0.8f);

  const UIData* tips = Get<DataUI>().GetUIData(102);
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->AssetPath(), "Assets/GameMain/UI/UITipsForm.json");
  EXPECT_TRUE(tips->AllowMultiInstance());
  EXPECT_FALSE(tips->PauseCoveredUIForm());
  EXPECT_EQ(tips->UIGroupData()->Name(), "Tips");
  EXPECT_EQ(tips->UIGroupData()->Depth(), 100);

  const EntityData* warrior = Get<DataEntity>().GetEntityData(100001);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(warrior->Name(), "Warrior");
  EXPECT_EQ(warrior->AssetPath(), "Assets/GameMain/Entities/Warrior.json");
  // Comparing addresses shows that the group points at the pool module's own record and not at a
  // copy.
  EXPECT_EQ(warrior->EntityGroupData()->PoolParamData(), Get<DataPoolParam>().GetPoolParamData(1));

  const ItemData* coin = Get<DataItem>().GetItemData(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->AssetPath(), "Assets/GameMain/Items/Coin.json");
  // The item group is named Coin but uses pool 2, the one called Effect: the join goes by id,
  // never by name.
  EXPECT_EQ(coin->ItemGroupData()->PoolParamData(), Get<DataPoolParam>().GetPoolParamData(2));
}

TEST_F(DataModulesTest, GroupsExistOnlyWhenReferencedInFirstReferenceOrderAndAreShared) {
  Boot(BaseTables());
  DataSound& sound = Get<DataSound>();

  std::vector<int> groupIds;
  for (const auto* group : sound.GetAllSoundGroupData()) groupIds.push_back(group->Id());
  // The sounds name groups 2, 1 and 2 in turn, so group 2 is created first, group 1 second, and
  // the third sound reuses group 2.
  EXPECT_EQ(groupIds, (std::vector<int>{2, 1}));
  // Group 3 has a row in the table, but no sound names it, so no record is made for it.
  EXPECT_EQ(sound.GetSoundGroupDataById(3), nullptr);
  // Sounds 1 and 3 share one group object, not two equal ones.
  EXPECT_EQ(sound.GetSoundDataBySoundId(1)->SoundGroupData(), sound.GetSoundDataBySoundId(3)->SoundGroupData());
  EXPECT_EQ(sound.GetSoundGroupDataBySoundId(3), sound.GetSoundGroupDataById(2));
  EXPECT_EQ(sound.GetSoundPlayParamDataBySoundId(2), sound.GetSoundPlayParamDataById(2));

  std::vector<int> soundIds;
  for (const auto* s : sound.GetAllSoundData()) soundIds.push_back(s->id());
  // Sounds keep the order of their rows, unlike the groups, which follow first use.
  EXPECT_EQ(soundIds, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(sound.GetAllSoundPlayParamData().size(), 2u);

  // Both forms name group 2, so the Default group has a row but no record.
  ASSERT_EQ(Get<DataUI>().GetAllUIGroupData().size(), 1u);
  EXPECT_EQ(Get<DataUI>().GetAllUIGroupData()[0]->Name(), "Tips");
  EXPECT_EQ(Get<DataUI>().GetUIGroupData(1), nullptr);
}

TEST_F(DataModulesTest, GroupWhosePoolIsMissingHasNoPoolParameters) {
  Boot(BaseTables());
  // Entity group 2 names pool 9, while the pool table has just 1 and 2. The group is still created
  // and loading does not fail, unlike a missing asset or group, which raises. It exists here
  // because entity 200002 refers to it.
  const EntityGroupData* effect = Get<DataEntity>().GetEntityGroupData(2);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Name(), "Effect");
  EXPECT_EQ(effect->PoolParamData(), nullptr);
}

TEST_F(DataModulesTest, LookupsOfAbsentIdsAreNull) {
  Boot(BaseTables());
  EXPECT_EQ(Get<DataPoolParam>().GetPoolParamData(7), nullptr);
  // Asset 1 exists but the scene using it has id 2; a scene is found by its own id.
  EXPECT_EQ(Get<DataScene>().GetSceneData(1), nullptr);
  EXPECT_EQ(Get<DataSound>().GetSoundDataBySoundId(99), nullptr);
  // Going through an unknown sound to its group or play parameters ends in null as well, so the
  // lookup does not raise on the way.
  EXPECT_EQ(Get<DataSound>().GetSoundGroupDataBySoundId(99), nullptr);
  EXPECT_EQ(Get<DataSound>().GetSoundPlayParamDataBySoundId(99), nullptr);
  EXPECT_EQ(Get<DataSound>().GetSoundPlayParamDataById(99), nullptr);
  EXPECT_EQ(Get<DataUI>().GetUIData(110), nullptr);
  EXPECT_EQ(Get<DataEntity>().GetEntityData(1), nullptr);
  EXPECT_EQ(Get<DataEntity>().GetEntityGroupData(3), nullptr);
  EXPECT_EQ(Get<DataItem>().GetItemData(2), nullptr);
  EXPECT_EQ(Get<DataItem>().GetItemGroupData(2), nullptr);
}

TEST_F(DataModulesTest, AssetsPathKeepsItsTableAndRaisesForAMissingAssetId) {
  Boot(BaseTables());
  DataAssetsPath& assets = Get<DataAssetsPath>();
  EXPECT_EQ(assets.GetAssetsPathByAssetsId(31), "Assets/GameMain/Entities/Arrow.json");
  // The column is kept as raw text; the record does not split it into numbers.
  EXPECT_EQ(assets.GetDRAssetsPathByAssetsId(11).ResourceGroupIndexs(), "0,1");
  // The module hands out the table owned by the data table component, not a copy of it.
  EXPECT_EQ(assets.GetAssetsPathDataTable(), rig.dataTable->GetDataTable<DRAssetsPath>());
  std::vector<int> ids;
  for (const auto* row : assets.GetAllAssetsPathDataRaw()) ids.push_back(row->Id());
  EXPECT_EQ(ids, (std::vector<int>{1, 10, 11, 20, 21, 30, 31, 40}));
  try {
    // Asset lookups raise for an unknown id where the other modules return null. That is why a bad
    // asset id in a scene or entity row stops loading, as the load tests below show.
    assets.GetAssetsPathByAssetsId(5);
    FAIL() << "no error for a missing asset id";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can not find assetId 5 from data table AssetsPath");
  }
}

TEST(DataModulesLoadTest, RaisesForAReferenceWithoutARowAndKeepsTheRecordsBeforeIt) {
  // One table of the base set to replace, its new rows, and the message that loading must then
  // raise.
  struct Case {
    const char* table;
    const char* rows;
    const char* message;
  };
  // In each case row 1 is good and row 2 has a single bad reference. For "Bad 10 9 1" asset 10 and
  // play parameters 1 exist, so the missing sound group 9 is what gets reported. Entity appears
  // twice, once with an unknown group and once with an unknown asset, to tell the two messages
  // apart.
  const std::vector<Case> cases = {
      {"Sound", "\t1\t\tClick\t10\t2\t1\n\t2\t\tBad\t10\t9\t1\n", "Can not find SoundGroup id :9"},
      {"Sound", "\t1\t\tClick\t10\t2\t1\n\t2\t\tBad\t10\t2\t7\n", "Can not find SoundPlayParam id :7"},
      {"UIForm", "\t101\t\tUIMainForm\t2\t20\tFalse\tTrue\n\t102\t\tBad\t5\t20\tFalse\tTrue\n",
       "Can not find UIGroup id :5"},
      {"Entity", "\t100001\t\tWarrior\t30\t1\n\t100002\t\tBad\t30\t8\n", "Can not find EntityGroup id :8"},
      {"Item", "\t1\t\tCoin\t40\t1\n\t2\t\tBad\t40\t6\n", "Can not find ItemGroup id :6"},
      {"Entity", "\t100001\t\tWarrior\t30\t1\n\t100002\t\tBad\t5\t1\n",
       "Can not find assetId 5 from data table AssetsPath"},
      {"Scene", "\t2\t\tMain\t1\tProcedureLevel\n\t3\t\tBad\t99\tProcedureLevel\n",
       "Can not find assetId 99 from data table AssetsPath"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Tables tables = BaseTables();
    // The other tables stay as they are, so the failure can come just from the replaced one.
    tables[c.table] = c.rows;
    // Built inside the loop because a failed load leaves modules partly filled. The rig also sets
    // the shared GameEntry pointers and clears them on destruction, so one rig must be gone before
    // the next is made.
    DataModuleTestRig rig;
    EXPECT_EQ(PreloadAndLoad(rig, tables), c.message);
    // The first row of each case is good and was added before the failure.
    const std::string table = c.table;
    if (table == "Sound") {
      EXPECT_NE(rig.data->GetData<DataSound>()->GetSoundDataBySoundId(1), nullptr);
    }
    if (table == "UIForm") {
      EXPECT_NE(rig.data->GetData<DataUI>()->GetUIData(101), nullptr);
    }
    if (table == "Entity") {
      EXPECT_NE(rig.data->GetData<DataEntity>()->GetEntityData(100001), nullptr);
    }
    if (table == "Item") {
      EXPECT_NE(rig.data->GetData<DataItem>()->GetItemData(1), nullptr);
    }
    if (table == "Scene") {
      EXPECT_NE(rig.data->GetData<DataScene>()->GetSceneData(2), nullptr);
    }
  }
}

TEST(DataModulesLoadTest, LoadRaisesForAMissingTableByName) {
  // Modules that join several tables report their main one here: with nothing loaded, DataSound
  // names Sound and not SoundGroup. DataSetting is left out because it requests no table.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Corvel.Data.DataAssetsPath", "Can not get data table AssetsPath"},
      {"Corvel.Data.DataPoolParam", "Can not get data table PoolParam"},
      {"Corvel.Data.DataScene", "Can not get data table Scene"},
      {"Corvel.Data.DataSound", "Can not get data table Sound"},
      {"Corvel.Data.DataUI", "Can not get data table UIForm"},
      {"Corvel.Data.DataEntity", "Can not get data table Entity"},
      {"Corvel.Data.DataItem", "Can not get data table Item"},
  };
  DataModuleTestRig rig;
  rig.UseData(kModules);  // nothing preloaded: no table exists
  for (const auto& [module, message] : cases) {
    try {
      // Load is called on one module at a time, past the data component, so that the first failure
      // does not hide the others.
      rig.data->GetData(module)->Load();
      ADD_FAILURE() << module << " loaded without its table";
    } catch (const std::runtime_error& e) {
      // The expected message is a std::string, so this compares the text and not two pointers.
      EXPECT_EQ(e.what(), message);
    }
  }
}

TEST(DataModulesLoadTest, SecondTableOfAJoinedModuleIsRequiredToo) {
  Tables tables = BaseTables();
  DataModuleTestRig rig;
  for (const auto& [name, rows] : tables) rig.WriteTable(name, rows);
  // Two modules are enough here: sounds need asset paths, but no pool parameters.
  rig.UseData({"Corvel.Data.DataAssetsPath", "Corvel.Data.DataSound"});
  rig.data->PreLoadAllData();
  ASSERT_TRUE(rig.RunUntilReady(rig.data->GetAllDataBase()));
  // Removed after preloading has succeeded, so the modules count as ready and the gap shows up
  // only in the load step. Sound and SoundGroup are still present, which is why the message names
  // this table.
  rig.dataTable->DestroyDataTable<DRSoundPlayParam>();
  try {
    rig.data->LoadAllData();
    FAIL() << "loaded without SoundPlayParam";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can not get data table SoundPlayParam");
  }
}

TEST_F(DataModulesTest, UnloadDestroysTheModulesTablesButNotTheAssetsPathTable) {
  Boot(BaseTables());
  // Unloading empties the modules but keeps the module objects, so the lookups below still work
  // and find nothing.
  rig.data->UnloadAllData();
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRSound>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRUIForm>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DREntityGroup>());
  EXPECT_FALSE(rig.dataTable->HasDataTable<DRPoolParam>());
  // The asset path table stays in the data table component, although the module's own list of rows
  // is empty afterwards, as the last check shows.
  EXPECT_TRUE(rig.dataTable->HasDataTable<DRAssetsPath>());
  EXPECT_EQ(Get<DataSound>().GetSoundDataBySoundId(1), nullptr);
  EXPECT_TRUE(Get<DataSound>().GetAllSoundGroupData().empty());
  EXPECT_TRUE(Get<DataAssetsPath>().GetAllAssetsPathDataRaw().empty());
}

}  // namespace
}  // namespace Corvel::Data
