// The shipped package: every table parses with its row class in both forms, the framework data
// modules load it, and what the tables name exists (sounds, groups, pool parameters).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataEntity.h"
#include "data/modules/DataItem.h"
#include "data/modules/DataScene.h"
#include "data/modules/DataSound.h"
#include "data/modules/DataUI.h"
#include "data/rows/DataRowCatalog.h"
#include "platform/audio/ClipFormat.h"
#include "platform/core/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/assets/EnumSound.h"
#include "tests/shell/assets/ShippedDataRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Checks the data files in the source tree against the code that reads them. The table test takes
// the catalog as its list, parses each table file as text, compiles the same text to bytes and
// parses those too. The fixture tests load the framework data modules through ShippedDataRig and
// query rows and groups by fixed ids. The last test parses the default config in a rig of its own
// and reads its keys back by type. Counts such as 33 tables or 38 sounds are pinned, so a change
// to the shipped data needs the matching change here.
TEST(ShippedTablesTest, EveryTableParsesWithItsRowClassAsTextAndAsBytes) {
  // The registry is reached without a rig, so another test in the same process may already have
  // filled it; the Has check keeps a row class from being registered a second time.
  for (const auto& entry : DataRowCatalog::Entries())
    if (!Platform::Framework::DataRowRegistry::Has(entry.rowClassName)) entry.registerRow();
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* tables = rig.Add<Platform::Framework::DataTableComponent>();
  ASSERT_EQ(DataRowCatalog::Entries().size(), 33u);
  for (const auto& entry : DataRowCatalog::Entries()) {
    const auto path = Testing::ShippedGameMain() / "DataTables" / (entry.tableName + ".txt");
    ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
    const std::string text = Testing::ReadFile(path);

    // The names Text and Bytes tell apart two tables of one row class, so both can stay in the
    // component until their counts are compared.
    auto* fromText = tables->CreateDataTable(entry.rowClassName, "Text");
    ASSERT_NE(fromText, nullptr) << entry.tableName;
    std::string error;
    EXPECT_TRUE(fromText->ParseData(text, {}, &error)) << entry.tableName << ": " << error;
    // Without this check a file holding nothing but comments would pass, since the count
    // comparison at the end of the loop would then be 0 against 0.
    EXPECT_GE(fromText->Count(), 1) << entry.tableName;

    const std::string bytes = Testing::CompileTable(entry.tableName, text);
    auto* fromBytes = tables->CreateDataTable(entry.rowClassName, "Bytes");
    ASSERT_NE(fromBytes, nullptr);
    // The span only views the string, so bytes has to live until ParseBytes has returned.
    EXPECT_TRUE(fromBytes->ParseBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), {}, &error))
        << entry.tableName << ": " << error;
    // CompileTable skips empty and '#' lines itself, while ParseData does its own skipping. Equal
    // counts show that both drop the same lines: a file with two comment lines and five rows must
    // give 5 both ways.
    EXPECT_EQ(fromBytes->Count(), fromText->Count()) << entry.tableName;
  }
}

// GoogleTest builds a new fixture for each test, so the modules are loaded afresh and no test sees
// data touched by another.
class ShippedFrameworkDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // DataPoolParam is loaded with the entity and item modules because their groups are later
    // asked for their PoolParamData.
    shipped.Load({"Corvel.Data.DataAssetsPath", "Corvel.Data.DataPoolParam", "Corvel.Data.DataScene",
                  "Corvel.Data.DataSound", "Corvel.Data.DataUI", "Corvel.Data.DataEntity", "Corvel.Data.DataItem"});
  }
  template <typename T>
  T& Module() {
    // The pointer is dereferenced unchecked, so T has to be one of the modules named in SetUp.
    return *shipped.data->GetData<T>();
  }
  Testing::ShippedDataRig shipped;
};

TEST_F(ShippedFrameworkDataTest, TheGameSceneIsRowTwoAndEntersTheLevelProcedure) {
  const auto* game = Module<Data::DataScene>().GetSceneData(2);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->AssetPath(), "Assets/GameMain/Scenes/Main/Main.scene");
  EXPECT_EQ(game->Procedure(), "ProcedureLevel");
  const auto* launcher = Module<Data::DataScene>().GetSceneData(1);
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(launcher->AssetPath(), "Assets/GameMain/Scenes/Launcher/Launcher.scene");
}

TEST_F(ShippedFrameworkDataTest, EverySoundIdHasARowWhoseAssetIsAShippedWave) {
  auto& sounds = Module<Data::DataSound>();
  // The set lets the test check both directions: the first loop finds a row for each enum id, and
  // the second finds an enum id for each row.
  std::set<int> enumIds;
  for (const auto& entry : AllEnumSounds()) {
    enumIds.insert(static_cast<int>(entry.value));
    EXPECT_NE(sounds.GetSoundDataBySoundId(static_cast<int>(entry.value)), nullptr) << entry.name;
  }
  // A set drops duplicates, so two enum entries with the same value would also make this fail.
  ASSERT_EQ(enumIds.size(), 38u);
  for (const auto* sound : sounds.GetAllSoundData()) {
    EXPECT_TRUE(enumIds.count(sound->id())) << "sound row " << sound->id() << " is no sound id";
    const std::string prefix = "Assets/";
    // With start position 0, rfind can match only at the front, so the result is 0 for a path with
    // the prefix and npos for any other.
    ASSERT_EQ(sound->AssetPath().rfind(prefix, 0), 0u) << sound->AssetPath();
    // The prefix is cut because the root already ends in the assets directory:
    // Assets/GameMain/x.wav becomes GameMain/x.wav below that root.
    const auto file = Testing::ShippedAssetsRoot() / sound->AssetPath().substr(prefix.size());
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    const std::string bytes = Testing::ReadFile(file);
    // Inspect gets only the bytes, so the kind comes from the file's content and a wrong file
    // extension cannot hide another format.
    auto info = Platform::ClipFormat::Inspect(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(info.kind, Platform::ClipFormat::Kind::Wave) << file;
    EXPECT_GT(info.lengthSeconds, 0.0f) << file;
  }
  std::vector<std::string> groups;
  for (const auto* group : sounds.GetAllSoundGroupData()) groups.emplace_back(group->Name());
  EXPECT_EQ(groups, (std::vector<std::string>{"Music", "SFX", "SFX/UI"}));
}

TEST_F(ShippedFrameworkDataTest, EveryFormIdHasARowInAGroup) {
  auto& ui = Module<Data::DataUI>();
  // The range includes both ends, 137 - 101 + 1 = 37 ids. Together with the total of 37 below,
  // this leaves no room for a form outside the range.
  for (int id = 101; id <= 137; ++id) {
    const auto* form = ui.GetUIData(id);
    ASSERT_NE(form, nullptr) << id;
    EXPECT_NE(form->UIGroupData(), nullptr) << id;
    EXPECT_EQ(form->AssetPath().rfind("Assets/GameMain/UI/UIForms/", 0), 0u) << id;
  }
  EXPECT_EQ(ui.GetAllUIData().size(), 37u);
  // The lookups from here on are dereferenced directly; the loop above has already stopped the
  // test if one of these ids had no row.
  EXPECT_TRUE(ui.GetUIData(116)->AllowMultiInstance());   // items fly
  EXPECT_TRUE(ui.GetUIData(135)->AllowMultiInstance());   // tips
  EXPECT_FALSE(ui.GetUIData(106)->AllowMultiInstance());  // a popup
  EXPECT_TRUE(ui.GetUIData(107)->PauseCoveredUIForm());   // pause
  EXPECT_TRUE(ui.GetUIData(108)->PauseCoveredUIForm());   // settlement
  // Groups are listed in order of first use; their depths rise from screens to the top strip.
  std::map<std::string, int> depth;
  // The map sorts by name, not by depth, so the expected order has to come from the layers list
  // below.
  for (const auto* group : ui.GetAllUIGroupData()) depth[std::string(group->Name())] = group->Depth();
  const std::vector<std::string> layers{"Default", "Popup", "Guide", "Tips", "Mask", "Top"};
  ASSERT_EQ(depth.size(), layers.size());
  // Neighbours are compared, five pairs for six names, from Default < Popup to Mask < Top. A name
  // missing from the tables makes at() throw, which fails the test.
  for (std::size_t i = 1; i < layers.size(); ++i) EXPECT_LT(depth.at(layers[i - 1]), depth.at(layers[i])) << layers[i];
}

TEST_F(ShippedFrameworkDataTest, EveryEntityAndItemGroupHasPoolParameters) {
  auto& entities = Module<Data::DataEntity>();
  EXPECT_EQ(entities.GetAllEntityData().size(), 49u);
  for (const auto* group : entities.GetAllEntityGroupData())
    EXPECT_NE(group->PoolParamData(), nullptr) << group->Name();
  for (int id : {100001, 110009, 120007, 200002, 220008, 300001, 300002, 400001, 400009})
    EXPECT_NE(entities.GetEntityData(id), nullptr) << id;
  auto& items = Module<Data::DataItem>();
  // An empty list would let the loop below pass without checking a single group.
  ASSERT_FALSE(items.GetAllItemGroupData().empty());
  for (const auto* group : items.GetAllItemGroupData()) EXPECT_NE(group->PoolParamData(), nullptr) << group->Name();
}

TEST(ShippedConfigTest, DefaultConfigHoldsEveryKeyTheGameReads) {
  Platform::Framework::Testing::FrameworkTestRig rig;
  auto* config = rig.Add<Platform::Framework::ConfigComponent>();
  // The capture starts before the parse, so the counts below take in messages from parsing as well
  // as from the later reads.
  LogCapture log;
  ASSERT_TRUE(config->ParseData(Testing::ReadFile(Testing::ShippedGameMain() / "Configs/DefaultConfig.txt")));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  // The 6 keys read as float and the 8 read as int below add up to these 14, so an extra key in
  // the file fails here.
  EXPECT_EQ(config->Count(), 14);
  // The fallback is 0 and the check asks for more than 0, so a missing key cannot pass by way of
  // its default.
  for (const char* key : {"card_19_range", "dungeon_level_id", "dungeon_respawn_interval", "research_unit_1_splash_range",
                          "research_unit_2_bomb_range", "research_unit_3_splash_range"})
    EXPECT_GT(config->GetFloat(key, 0), 0) << key;
  for (const char* key : {"card_19_shot_angle", "bless_time", "mission_daily_limit", "pass_exp_daily", "pass_exp_daily_ad",
                          "pass_timelimit", "share_daily", "share_diamond"})
    EXPECT_GT(config->GetInt(key, 0), 0) << key;
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);  // every value read as its type
}

}  // namespace
}  // namespace Corvel
