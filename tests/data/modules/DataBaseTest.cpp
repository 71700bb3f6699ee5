/*
 * Drives DataBase through its life cycle with a probe module and checks how it tracks preload
 * requests. Preload enters a flag for each requested asset in loadedFlag, success events that
 * carry the module as user data set the flags, and IsPreloadReady reports whether any is still
 * open. Some tests fire those events by hand, while others write assets into the rig and run
 * frames so that the real loaders answer. Load ends the preload subscriptions, so tests that
 * preloaded a probe call it before the probe and the rig go out of scope. Unload gives back the
 * subscriber behind a module's own event subscriptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/modules/DataBase.h"
#include "data/modules/DataSetting.h"
#include "data/rows/DRSound.h"
#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/IDictionaryParser.h"
#include "platform/framework/LoadDataTableFailureEventArgs.h"
#include "platform/framework/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "shell/entities/EventSubscriber.h"
#include "tests/data/modules/DataModuleTestRig.h"

namespace Corvel::Data {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::LoadDataTableFailureEventArgs;
using Platform::Framework::LoadDataTableSuccessEventArgs;
using Platform::Framework::ReferencePool;
using Testing::DataModuleTestRig;

// Full asset paths as DataBase builds them from a bare table name: "Sound" becomes kSoundAsset.
// The path, not the short name, is the key in loadedFlag and the text in the log lines.
const std::string kSoundAsset = "Assets/GameMain/DataTables/Sound.bytes";
const std::string kSoundGroupAsset = "Assets/GameMain/DataTables/SoundGroup.bytes";
const std::string kPlayParamAsset = "Assets/GameMain/DataTables/SoundPlayParam.bytes";

// Private to this file, so nothing but the tests' own FireNow calls can raise a probe's ping
// count.
class PingEventArgs : public Platform::Framework::EventArgsBase<PingEventArgs> {};

// A module whose requests and hooks the test chooses and watches.
class ProbeData : public DataBase {
 public:
  // The three request lists hold short names and are read during OnPreload, so a test must fill
  // them before it calls Preload.
  std::vector<std::string> tables;
  std::vector<std::string> configs;
  std::vector<std::string> dictionaries;
  std::vector<std::string> hooks;
  int pings = 0;

  using DataBase::loadedFlag;
  // Subscribing and unsubscribing both build a new EventHandler from the same object and method,
  // so a handler is identified by that pair and no handle has to be stored.
  void SubscribePing() { Subscribe(PingEventArgs::EventId(), EventHandler(this, &ProbeData::OnPing)); }
  void UnSubscribePing() { UnSubscribe(PingEventArgs::EventId(), EventHandler(this, &ProbeData::OnPing)); }

 protected:
  void OnInit() override { hooks.push_back("OnInit"); }
  // The hook is recorded before any request goes out, then tables, configs and dictionaries follow
  // in that order.
  void OnPreload() override {
    hooks.push_back("OnPreload");
    for (const auto& t : tables) LoadDataTable(t);
    for (const auto& c : configs) LoadConfig(c);
    for (const auto& d : dictionaries) LoadDictionary(d);
  }
  void OnLoad() override { hooks.push_back("OnLoad"); }
  void OnUnload() override { hooks.push_back("OnUnload"); }
  void OnShutdown() override { hooks.push_back("OnShutdown"); }

 private:
  void OnPing(const void*, GameEventArgs&) { ++pings; }
};

// Stands in for the loader's answer and is delivered at once, without a frame. The user data says
// which module asked; an answer that carries another module, or none, must leave a probe
// unchanged.
void FireTableLoaded(const std::string& asset, const Platform::UserData& userData) {
  GameEntry::Event->FireNow(nullptr, LoadDataTableSuccessEventArgs::Create(asset, 0, userData));
}

// Reports success without reading the text, so a dictionary load can succeed whatever the asset
// holds.
class AcceptAnyDictionary : public Platform::Framework::IDictionaryParser {
 public:
  bool ParseData(Platform::Framework::LocalizationComponent&, std::string_view, const Platform::UserData&) override {
    return true;
  }
};

TEST(DataBaseTest, EachStepRunsItsOwnHook) {
  DataModuleTestRig rig;
  ProbeData probe;
  probe.Init();
  probe.Preload();
  probe.Load();
  probe.Unload();
  probe.Shutdown();
  // Comparing the whole list proves the order and also that no step runs a second hook.
  EXPECT_EQ(probe.hooks, (std::vector<std::string>{"OnInit", "OnPreload", "OnLoad", "OnUnload", "OnShutdown"}));
}

TEST(DataBaseTest, ModuleWithoutRequestsIsReadyBeforeAndAfterPreload) {
  DataModuleTestRig rig;
  DataSetting setting;
  EXPECT_TRUE(setting.IsPreloadReady());
  setting.Preload();
  EXPECT_TRUE(setting.IsPreloadReady());
  // The frames give a late answer the chance to arrive; with no requests open, readiness must not
  // change.
  rig.rig.RunFrames(2);
  EXPECT_TRUE(setting.IsPreloadReady());
}

TEST(DataBaseTest, ReadyOnlyWhenEveryOwnRequestHasSucceeded) {
  DataModuleTestRig rig;
  ProbeData probe, other;
  probe.tables = {"Sound", "SoundGroup", "SoundPlayParam"};
  probe.Preload();  // no frame runs, so only the events fired below arrive
  // Preload has already entered the three assets as not loaded, before any answer exists.
  ASSERT_EQ(probe.loadedFlag.size(), 3u);
  EXPECT_FALSE(probe.IsPreloadReady());

  LogCapture log;
  FireTableLoaded(kSoundAsset, static_cast<DataBase*>(&probe));
  FireTableLoaded(kSoundGroupAsset, static_cast<DataBase*>(&probe));
  EXPECT_FALSE(probe.IsPreloadReady());

  // Someone else's answer for the same asset, and an answer without user data: ignored.
  FireTableLoaded(kPlayParamAsset, static_cast<DataBase*>(&other));
  FireTableLoaded(kPlayParamAsset, {});
  EXPECT_FALSE(probe.IsPreloadReady());
  // at() would throw if the entry were gone, so this shows that it is still there and still false.
  EXPECT_FALSE(probe.loadedFlag.at(kPlayParamAsset));

  FireTableLoaded(kPlayParamAsset, static_cast<DataBase*>(&probe));
  EXPECT_TRUE(probe.IsPreloadReady());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load data table '" + kSoundAsset + "' OK."));
  // Five answers were fired but three log lines appear: the two ignored ones leave no trace at
  // Info level.
  EXPECT_EQ(log.Count(LogLevel::Info), 3);
  // Load drops the preload subscriptions while the probe and the event component both still exist.
  // The other probe never preloaded, so it needs no such call.
  probe.Load();
}

TEST(DataBaseTest, FailedTableIsLoggedWithItsAssetNameTwiceAndNeverBecomesReady) {
  DataModuleTestRig rig;
  rig.WriteTable("SoundGroup", "\t1\t\tMusic\t1\tFalse\tFalse\t1\n");
  rig.WriteTable("SoundPlayParam", "\t1\t\t0\tFalse\tFalse\t0\t1\t0\t1\t0\t0\t100\t0\n");
  ProbeData probe;
  probe.tables = {"Sound", "SoundGroup", "SoundPlayParam"};  // no Sound file
  LogCapture log;
  probe.Preload();
  // The missing file keeps one flag false for good, so the wait uses up its six frames and returns
  // false, although the other two tables have loaded.
  EXPECT_FALSE(rig.RunUntilReady({&probe}, 6));
  EXPECT_FALSE(probe.loadedFlag.at(kSoundAsset));
  EXPECT_TRUE(probe.loadedFlag.at(kSoundGroupAsset));
  EXPECT_TRUE(probe.loadedFlag.at(kPlayParamAsset));
  // The asset path fills both the name and the source position of the message. The match stops at
  // the opening quote because the text after it comes from the loader.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not load data table '" + kSoundAsset + "' from '" + kSoundAsset +
                                                "' with error message '"));
  probe.Load();
}

TEST(DataBaseTest, BinaryRecordLongerThanTheFileFailsTheTableByName) {
  DataModuleTestRig rig;
  std::vector<std::uint8_t> bytes =
      DataTableFile::ToBytes(DataTableFile::ParseText("Sound", "\t1\t\tClick\t10\t1\t1\n\t2\t\tBoom\t11\t1\t1\n"));
  bytes.resize(bytes.size() - 3);  // the second record now claims more than is left
  rig.WriteBytes("Sound", bytes);
  ProbeData probe;
  probe.tables = {"Sound"};
  LogCapture log;
  probe.Preload();
  EXPECT_FALSE(rig.RunUntilReady({&probe}, 6));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Can not load data table '" + kSoundAsset + "'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Corvel.DRSound' row 2"));
  // Row 1 was intact, yet the table ends up empty: a broken record fails the table as a whole,
  // while the table object itself still exists.
  EXPECT_EQ(rig.dataTable->GetDataTable<DRSound>()->Count(), 0);
  probe.Load();
}

TEST(DataBaseTest, ConfigAndDictionaryRequestsUseTheirTemplatesAndReportLikeTables) {
  DataModuleTestRig rig;
  rig.rig.WriteAsset("Assets/GameMain/Configs/DefaultConfig.txt", "\tshare_daily\t\t3\n");
  rig.rig.WriteAsset("Assets/GameMain/Localization/English/Dictionaries/Default.json", "{}");
  // The language must be set before Preload, because its name is a folder in the dictionary path
  // that the request is built from.
  rig.localization->SetLanguage(Platform::Framework::Language::English);
  ProbeData probe;
  probe.configs = {"DefaultConfig"};
  probe.dictionaries = {"Default"};
  LogCapture log;
  probe.Preload();  // no dictionary parser yet: the dictionary fails
  rig.rig.RunFrames(3);
  const std::string dictionary = "Assets/GameMain/Localization/English/Dictionaries/Default.json";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load config 'Assets/GameMain/Configs/DefaultConfig.txt' OK."));
  EXPECT_TRUE(log.Contains(
      LogLevel::Error, "Can not load dictionary '" + dictionary + "' from '" + dictionary + "' with error message '"));
  // The config has succeeded, but the failed dictionary alone is enough to keep the module from
  // being ready.
  EXPECT_FALSE(probe.IsPreloadReady());
  EXPECT_EQ(rig.config->GetInt("share_daily"), 3);

  rig.localization->SetDictionaryParser(std::make_shared<AcceptAnyDictionary>());
  // A fresh probe makes the request again, since the first one still holds its failed entry. Both
  // have preloaded, so both call Load at the end.
  ProbeData second;
  second.dictionaries = {"Default"};
  second.Preload();
  EXPECT_TRUE(rig.RunUntilReady({&second}, 4));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load dictionary '" + dictionary + "' OK."));
  probe.Load();
  second.Load();
}

TEST(DataBaseTest, AfterLoadSuccessEventsNoLongerReachTheModule) {
  DataModuleTestRig rig;
  ProbeData probe;
  probe.tables = {"Sound"};
  probe.Preload();
  probe.Load();
  LogCapture log;
  // Asset and user data are exactly what the module waits for, so the event is ignored just
  // because Load has removed the subscription.
  FireTableLoaded(kSoundAsset, static_cast<DataBase*>(&probe));
  EXPECT_FALSE(probe.IsPreloadReady());
  EXPECT_EQ(log.Count(LogLevel::Info), 0);
  EXPECT_EQ(rig.rig.events->Count(LoadDataTableSuccessEventArgs::EventId()), 0);
}

TEST(DataBaseTest, UnloadWithoutSubscriberOnlyRunsOnUnload) {
  DataModuleTestRig rig;
  ProbeData probe;
  LogCapture log;
  probe.UnSubscribePing();  // nothing subscribed yet: nothing happens
  probe.Unload();
  EXPECT_EQ(probe.hooks, (std::vector<std::string>{"OnUnload"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Neither call may acquire a subscriber merely to find that there is nothing to remove. The
  // count is compared with zero, so it also relies on earlier tests in the process having returned
  // theirs.
  EXPECT_EQ(ReferencePool::GetInfo<EventSubscriber>().usingCount, 0);
}

TEST(DataBaseTest, OwnSubscriptionsLastUntilUnloadReleasesTheSubscriber) {
  DataModuleTestRig rig;
  ProbeData probe;
  // The pool's counters outlive a single test, so the change is measured against a baseline.
  int usingBefore = ReferencePool::GetInfo<EventSubscriber>().usingCount;
  probe.SubscribePing();
  EXPECT_EQ(ReferencePool::GetInfo<EventSubscriber>().usingCount, usingBefore + 1);
  GameEntry::Event->FireNow(nullptr, ReferencePool::Acquire<PingEventArgs>());
  EXPECT_EQ(probe.pings, 1);

  probe.Unload();
  EXPECT_EQ(ReferencePool::GetInfo<EventSubscriber>().usingCount, usingBefore);
  EXPECT_EQ(rig.rig.events->Count(PingEventArgs::EventId()), 0);
  // The second event finds no handler, so the count stays at the 1 reached before Unload.
  GameEntry::Event->FireNow(nullptr, ReferencePool::Acquire<PingEventArgs>());
  EXPECT_EQ(probe.pings, 1);
}

TEST(DataBaseTest, AnAssetIsRequestedOnlyOnce) {
  DataModuleTestRig rig;
  rig.WriteTable("Sound", "\t1\t\tClick\t10\t1\t1\n");
  ProbeData probe;
  probe.tables = {"Sound", "Sound"};
  LogCapture log;
  probe.Preload();
  // The repeated name adds no second flag and brings a warning, not an error; one answer is then
  // enough to make the module ready.
  EXPECT_EQ(probe.loadedFlag.size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "already requested"));
  EXPECT_TRUE(rig.RunUntilReady({&probe}, 4));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  probe.Load();
}

}  // namespace
}  // namespace Corvel::Data
