/*
 * Checks the configuration store: parsing tab-separated text, typed reads with defaults, adding
 * and removing entries, and loading an asset. Parsing and reads are exercised on a bare component,
 * while loads need the test rig, because their result arrives later as a success or failure event.
 * Bad lines cost a warning but do not spoil the good ones, and a load fails if no good line is
 * left.
 */
#include "platform/framework/ConfigComponent.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/framework/LoadConfigFailureEventArgs.h"
#include "platform/framework/LoadConfigSuccessEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

using Testing::FrameworkTestRig;
using Testing::LoadEventRecorder;
using ConfigEvents = LoadEventRecorder<LoadConfigSuccessEventArgs, LoadConfigFailureEventArgs>;

constexpr const char* kConfigText =
    "#\tDefault config\r\n"
    "#\tName\tNote\tValue\r\n"
    "\r\n"
    "\tbless_time\tseconds a bless lasts\t300\r\n"
    "\tcard_19_range\t\t1.5\n"
    "\tbroken line with three\tcolumns\n"
    "share_daily\t3\n"
    "\tGame.Enabled\t\tTrue\n"
    "\t\t\tno name\n"
    "\tbless_time\t\t999\n"
    "\tgreeting\t\thello world";

TEST(ConfigComponentTest, ParsesBothRowFormsAndSkipsBadLinesWithTheirLineNumbers) {
  ConfigComponent config;
  LogCapture log;
  // Parsing succeeds despite three bad lines, leaving five entries.
  EXPECT_TRUE(config.ParseData(kConfigText));
  EXPECT_EQ(config.Count(), 5);
  // The first definition stays; the later 999 is dropped.
  EXPECT_EQ(config.GetInt("bless_time"), 300);
  EXPECT_FLOAT_EQ(config.GetFloat("card_19_range"), 1.5f);
  EXPECT_EQ(config.GetInt("share_daily"), 3);
  EXPECT_TRUE(config.GetBool("Game.Enabled"));
  EXPECT_EQ(config.GetString("greeting"), "hello world");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 6 has 3 columns"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 9 has an empty name"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 10: 'bless_time' is already defined"));
}

TEST(ConfigComponentTest, TypedReadsOfMissingOrMismatchedValuesWarnAndGiveTheDefault) {
  ConfigComponent config;
  config.AddConfig("ratio", "0.25");
  config.AddConfig("count", "12");
  config.AddConfig("flag", "FALSE");
  LogCapture log;
  EXPECT_FLOAT_EQ(config.GetFloat("count"), 12.0f);  // an int reads as a float
  // "FALSE" is recognised whatever its case. The default is true, so a failed read would show.
  EXPECT_FALSE(config.GetBool("flag", true));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(config.GetInt("ratio", -1), -1);
  EXPECT_EQ(config.GetBool("count", true), true);
  EXPECT_EQ(config.GetInt("missing", 5), 5);
  EXPECT_EQ(config.GetString("missing", "x"), "x");
  // Four reads warn: "0.25" as int, "12" as bool, and the two of a name that does not exist.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains("'missing' does not exist"));
}

TEST(ConfigComponentTest, AddRemoveAndHas) {
  ConfigComponent config;
  EXPECT_TRUE(config.AddConfig("a", "1"));
  // A name in use and an empty name are both refused, and the stored "1" is not overwritten.
  EXPECT_FALSE(config.AddConfig("a", "2"));
  EXPECT_FALSE(config.AddConfig("", "2"));
  EXPECT_EQ(config.GetInt("a"), 1);
  EXPECT_TRUE(config.RemoveConfig("a"));
  EXPECT_FALSE(config.HasConfig("a"));
  EXPECT_FALSE(config.RemoveConfig("a"));
}

TEST(ConfigComponentTest, ReadDataFiresSuccessWithUserDataAndFailureForAMissingAsset) {
  FrameworkTestRig rig;
  auto* config = rig.Add<ConfigComponent>();
  ConfigEvents events(*rig.events);
  const std::string asset = "Assets/GameMain/Configs/DefaultConfig.txt";
  rig.WriteAsset(asset, kConfigText);
  // Only the address matters: it comes back in the event and shows which request is being
  // answered.
  int requester = 0;
  LogCapture log;
  config->ReadData(asset, &requester);
  config->ReadData("Assets/GameMain/Configs/Missing.txt", &requester);
  // Even a missing asset must not be answered inside the call, so a caller can finish its own
  // setup before the event comes.
  EXPECT_TRUE(events.seen.empty()) << "a load answered inside ReadData";

  rig.RunFrames(2);
  // ASSERT stops the test here, since indexing a shorter list below would be undefined.
  ASSERT_EQ(events.seen.size(), 2u);
  EXPECT_TRUE(events.seen[0].success);
  EXPECT_EQ(events.seen[0].assetName, asset);
  EXPECT_TRUE(UserDataIs(events.seen[0].userData, &requester));
  EXPECT_EQ(config->GetInt("bless_time"), 300);

  EXPECT_FALSE(events.seen[1].success);
  EXPECT_EQ(events.seen[1].assetName, "Assets/GameMain/Configs/Missing.txt");
  EXPECT_FALSE(events.seen[1].errorMessage.empty());
  EXPECT_TRUE(UserDataIs(events.seen[1].userData, &requester));
}

TEST(ConfigComponentTest, ConfigWithOnlyBadLinesFailsToLoad) {
  FrameworkTestRig rig;
  auto* config = rig.Add<ConfigComponent>();
  ConfigEvents events(*rig.events);
  // Three columns fit neither row form, so parsing leaves no entry and the load is reported as
  // failed.
  rig.WriteAsset("Assets/GameMain/Configs/Bad.txt", "one\ttwo\tthree\n");
  LogCapture log;
  config->ReadData("Assets/GameMain/Configs/Bad.txt");
  rig.RunFrames(2);
  ASSERT_EQ(events.seen.size(), 1u);
  EXPECT_FALSE(events.seen[0].success);
  EXPECT_NE(events.seen[0].errorMessage.find("no valid entry"), std::string::npos);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
