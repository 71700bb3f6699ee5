/*
 * Checks how DataComponent chooses, builds, orders and steps through its data modules. Probe
 * modules registered under test-only names write each lifecycle step to one shared log, and the
 * tests compare that log and the module list with the configured names. Where modules are needed,
 * rig.UseData takes a list of names, then builds and initialises those modules in that order. The
 * log outlives a single test, so a test that reads it must clear it first: before UseData to see
 * the Init steps, after it to leave them out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/modules/DataAssetsPath.h"
#include "data/modules/DataBase.h"
#include "data/modules/DataSetting.h"
#include "data/modules/DataSound.h"
#include "data/modules/DataUI.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/DataModuleRegistry.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel {
namespace {

using Data::Testing::DataModuleTestRig;
using Platform::LogCapture;
using Platform::LogLevel;

// The static is built on the first call and shared by both probes, so steps from different modules
// land in one sequence.
std::vector<std::string>& StepLog() {
  static std::vector<std::string> log;
  return log;
}

// Two modules that write their steps to one shared log, so the component's order shows.
template <int N>
class StepProbe : public Data::DataBase {
 protected:
  // The number marks the module, so the Init step of SecondProbe is logged as "Init2".
  void OnInit() override { StepLog().push_back("Init" + std::to_string(N)); }
  void OnPreload() override { StepLog().push_back("Preload" + std::to_string(N)); }
  void OnLoad() override { StepLog().push_back("Load" + std::to_string(N)); }
  void OnUnload() override { StepLog().push_back("Unload" + std::to_string(N)); }
  void OnShutdown() override { StepLog().push_back("Shutdown" + std::to_string(N)); }
};
using FirstProbe = StepProbe<1>;
using SecondProbe = StepProbe<2>;

// A module registered by mistake without the DataBase base.
class NotDerivedData : public IDataModule {
 public:
  // The bodies are empty because only the type matters: the component can build this module, but
  // it cannot be treated as a DataBase.
  void Init() override {}
  void Preload() override {}
  void Load() override {}
  void Unload() override {}
  void Shutdown() override {}
};

CORVEL_REGISTER_DATA_MODULE(FirstProbe, "Corvel.Tests.FirstProbe")
CORVEL_REGISTER_DATA_MODULE(SecondProbe, "Corvel.Tests.SecondProbe")
CORVEL_REGISTER_DATA_MODULE(NotDerivedData, "Corvel.Tests.NotDerivedData")

std::vector<std::string> NamesOf(const std::vector<IDataModule*>& modules) {
  std::vector<std::string> names;
  for (const auto* m : modules) names.push_back(m->Name());
  return names;
}

TEST(DataComponentTest, DefaultOrderPutsTheFrameworkModulesFirstAndThePlayerLast) {
  std::vector<std::string> order = DataComponent::DefaultDataTypeNames();
  const std::vector<std::string> framework = {
      "Corvel.Data.DataAssetsPath", "Corvel.Data.DataPoolParam", "Corvel.Data.DataScene",  "Corvel.Data.DataSetting",
      "Corvel.Data.DataSound",      "Corvel.Data.DataUI",        "Corvel.Data.DataEntity", "Corvel.Data.DataItem",
  };
  // The std::equal below reads eight names from order without checking its length, so this must
  // stop the test first. The extra one leaves room for the player module at the end.
  ASSERT_GE(order.size(), framework.size() + 1);
  EXPECT_TRUE(std::equal(framework.begin(), framework.end(), order.begin()));
  EXPECT_EQ(order.back(), "Corvel.Data.DataPlayer");
  // Test-only registrations never slip into the game's order.
  EXPECT_EQ(std::count(order.begin(), order.end(), "Corvel.Tests.FirstProbe"), 0);
  auto card = std::find(order.begin(), order.end(), "Corvel.Data.DataCard");
  // The card module may be absent from the order. If it is there, its index must be below the last
  // one, which belongs to the player.
  if (card != order.end()) {
    EXPECT_LT(card - order.begin(), static_cast<long>(order.size()) - 1);
  }
}

TEST(DataComponentTest, StartBuildsTheConfiguredModulesInOrderAndInitialisesThem) {
  DataModuleTestRig rig;
  // Cleared before UseData, because the Init steps under test run inside that call.
  StepLog().clear();
  LogCapture log;
  DataComponent& data = rig.UseData(
      {"Corvel.Tests.SecondProbe", "Corvel.Data.DataSetting", "Corvel.Tests.Missing", "Corvel.Tests.FirstProbe"});
  // The unknown name is logged and skipped, and the others keep their configured order, although
  // FirstProbe is registered before SecondProbe.
  EXPECT_EQ(NamesOf(data.GetAllData()), (std::vector<std::string>{"Corvel.Tests.SecondProbe", "Corvel.Data.DataSetting",
                                                                  "Corvel.Tests.FirstProbe"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not find data type 'Corvel.Tests.Missing'."));
  EXPECT_EQ(StepLog(), (std::vector<std::string>{"Init2", "Init1"}));

  data.SetDataTypeNames({"Corvel.Data.DataSound"});  // too late: ignored
  EXPECT_EQ(data.GetAllData().size(), 3u);
}

TEST(DataComponentTest, EveryStepRunsOverTheModulesInOrder) {
  DataModuleTestRig rig;
  DataComponent& data = rig.UseData({"Corvel.Tests.FirstProbe", "Corvel.Tests.SecondProbe"});
  // Cleared after UseData, which drops Init1 and Init2 and leaves just the four steps called here.
  StepLog().clear();
  data.PreLoadAllData();
  data.LoadAllData();
  data.UnloadAllData();
  data.ShutDownAllData();
  // Every module finishes a step before the next step starts. Unload and shutdown also go forwards
  // through the list, not in reverse.
  EXPECT_EQ(StepLog(), (std::vector<std::string>{"Preload1", "Preload2", "Load1", "Load2", "Unload1", "Unload2",
                                                 "Shutdown1", "Shutdown2"}));
}

TEST(DataComponentTest, FindsModulesByTypeAndByName) {
  DataModuleTestRig rig;
  DataComponent& data = rig.UseData({"Corvel.Data.DataAssetsPath", "Corvel.Data.DataSetting", "Corvel.Data.DataUI"});
  auto* setting = data.GetData<Data::DataSetting>();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->Name(), "Corvel.Data.DataSetting");
  // Compares pointers, so the lookup by type and the lookup by name must return the same object.
  EXPECT_EQ(data.GetData("Corvel.Data.DataSetting"), setting);
  EXPECT_EQ(data.TypeNameOf(*setting), "Corvel.Data.DataSetting");
  EXPECT_NE(data.GetData<Data::DataUI>(), nullptr);
  // DataSound is not in this test's list. Asking for it yields null and does not build it on
  // demand.
  EXPECT_EQ(data.GetData<Data::DataSound>(), nullptr);
  EXPECT_EQ(data.GetData("Corvel.Data.DataSound"), nullptr);
  // All three modules derive from DataBase, so the first one in configured order is returned.
  EXPECT_EQ(data.GetData<Data::DataBase>(), data.GetData<Data::DataAssetsPath>());  // the first of a base type
  EXPECT_EQ(data.GetAllDataBase().size(), 3u);
}

TEST(DataComponentTest, AModuleThatIsNotADataBaseIsRejectedByName) {
  DataModuleTestRig rig;
  DataComponent& data = rig.UseData({"Corvel.Data.DataSetting", "Corvel.Tests.NotDerivedData"});
  // The component accepts both modules when it builds them; the missing base is reported only when
  // GetAllDataBase is called.
  EXPECT_EQ(data.GetAllData().size(), 2u);
  try {
    data.GetAllDataBase();
    FAIL() << "no error for a module without the DataBase base";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Data Corvel.Tests.NotDerivedData is not derive form DataBase");
  }
}

TEST(DataComponentTest, SceneFieldsGiveTheOrder) {
  DataComponent data;
  LogCapture log;
  data.Deserialize(
      Platform::Json::parse(R"({"dataTypeNames": ["Corvel.Data.DataSetting", 7, "Corvel.Data.DataPlayer"]})"));
  // The number 7 is logged and left out, while the names on either side of it are kept.
  EXPECT_EQ(data.DataTypeNames(), (std::vector<std::string>{"Corvel.Data.DataSetting", "Corvel.Data.DataPlayer"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a string"));
  data.Deserialize(Platform::Json::parse(R"({"dataTypeNames": "Corvel.Data.DataSetting"})"));
  // A plain string in place of the array changes nothing, so the two names from the first call
  // remain.
  EXPECT_EQ(data.DataTypeNames().size(), 2u);
}

}  // namespace
}  // namespace Corvel
