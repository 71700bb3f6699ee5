// The save is written straight from the record; these cases hold it to the old writer (a JSON
// tree printed by nlohmann's dump), byte for byte, and to reading back every field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/player/PlayerSaveStore.h"
#include "platform/core/Log.h"
#include "tests/data/player/OldSaveWriter.h"
#include "tests/data/player/RecordComparison.h"
#include "tests/data/player/SampleUserData.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Data {
namespace {

namespace fs = std::filesystem;
using Platform::Json;
using Platform::Framework::Testing::TempDir;
using Testing::OldSaveWriter;
using Testing::RecordComparison;

std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A record after a long game, in every map and list the record has.
UserData Grown(int entries) {
  UserData d = Testing::SampleUserData();
  for (int i = 1; i <= entries; ++i) {
    d.CollectedCardSkills[i] = {i % 3 == 0, 1 + i % 10, i % 7};
    d.workshopAttributeLevel[i] = i % 50;
    d.unitUpgradeDic[100000 + i / 10][i] = i % 5 == 0;
    d.UserActualVisitTimeStamp.push_back(1'700'000'000 + 86'400LL * i);
    d.onlineRewardTimeCountDownDic[i] = 0.1f * static_cast<float>(i);
    if (i % 10 == 0) d.passMissionDataList.emplace_back(i, 100, "Pass_Mission_" + std::to_string(i));
  }
  return d;
}

struct WriterCase {
  const char* name;
  std::function<UserData()> record;
};

const std::vector<WriterCase>& WriterCases() {
  static const std::vector<WriterCase> cases = {
      {"a new player", [] { return UserData(1); }},
      {"the sample record", [] { return Testing::SampleUserData(); }},
      {"a grown record", [] { return Grown(300); }},
      {"odd texts and numbers",
       [] {
         UserData d = Testing::SampleUserData();
         d.userID = std::string("tab\there \"quoted\" back\\slash nul ") + '\0' + " \x01\x1f\x7f caf\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x8e\xae";
         d.lastSpeedUpTime = std::numeric_limits<float>::quiet_NaN();
         d.coinNum = BIorF(Platform::BigInteger::Pow(7, 200), std::numeric_limits<float>::denorm_min());
         d.gem = std::numeric_limits<int>::min();
         d.UserActualVisitTimeStamp = {std::numeric_limits<std::int64_t>::min(), 0, -1};
         d.onlineRewardTimeCountDownDic = {{1, -0.0f}, {2, std::numeric_limits<float>::max()}, {3, 1e-38f}, {4, 16777217.0f}};
         return d;
       }},
  };
  return cases;
}

// Every save by the new writer is the old writer's file to the byte, alone in the file or
// beside another key, and loads back equal field by field.
TEST(SaveWriterTest, WritesWhatTheOldWriterWroteAndReadsItBack) {
  for (const WriterCase& c : WriterCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path path = dir.path() / "player.es3";
    const UserData record = c.record();

    ASSERT_TRUE(PlayerSaveStore(path.string()).Save(record));
    EXPECT_EQ(Content(path), OldSaveWriter::File({{"userData", {"UserData", OldSaveWriter::Write(record)}}}));
    const auto loaded = PlayerSaveStore(path.string()).Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(RecordComparison::FirstDifference(*loaded, record), "");

    // Beside a key the store keeps, saved twice (the second save reuses the first one's text).
    dir.Write("player.es3", R"({"other": {"__type": "int32", "value": 5}})");
    PlayerSaveStore store(path.string());
    ASSERT_TRUE(store.Save(UserData(3)));
    ASSERT_TRUE(store.Save(record));
    EXPECT_EQ(Content(path), OldSaveWriter::File({{"other", {"int32", 5}}, {"userData", {"UserData", OldSaveWriter::Write(record)}}}));
  }
}

// JSON text can not hold bytes that are not UTF-8; such a text is kept as its bytes in hex,
// so a save never changes what the record holds (the old writer wrote U+FFFD instead).
TEST(SaveWriterTest, TextsThatAreNotUtf8ComeBackByteForByte) {
  TempDir dir;
  const fs::path path = dir.path() / "player.es3";
  UserData record = Testing::SampleUserData();
  record.userID = std::string("ab\xff\xc3", 4);
  record.passMissionDataList = {{1, 2, std::string("\xed\xa0\x80 surrogate", 12)}};
  ASSERT_TRUE(PlayerSaveStore(path.string()).Save(record));

  const std::string text = Content(path);
  EXPECT_NE(text.find("\"userID\": {\n        \"bytes\": \"6162ffc3\"\n      }"), std::string::npos) << text.substr(0, 300);
  const auto loaded = PlayerSaveStore(path.string()).Load();
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->userID, record.userID);
  EXPECT_EQ(RecordComparison::FirstDifference(*loaded, record), "");
}

TEST(SaveWriterTest, AMalformedBytesFormIsABadSave) {
  for (const char* value : {R"({"bytes": "6g"})", R"({"bytes": "616"})", R"({"bytes": "6162", "more": 1})", R"({"bytez": ""})",
                            R"({"bytes": 61})"}) {
    SCOPED_TRACE(value);
    TempDir dir;
    dir.Write("player.es3", std::string(R"({"userData": {"__type": "UserData", "value": {"userID": )") + value + "}}}");
    Platform::LogCapture log;
    EXPECT_FALSE(PlayerSaveStore((dir.path() / "player.es3").string()).Load().has_value());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "userID: expected a string or {\"bytes\": <hex>}") ||
                log.Contains(Platform::LogLevel::Error, "userID: the \"bytes\" text is not lowercase hex digit pairs"));
    EXPECT_TRUE(fs::exists(dir.path() / "player.es3.bad"));
  }
}

}  // namespace
}  // namespace Corvel::Data
