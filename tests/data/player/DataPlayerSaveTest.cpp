/*
 * Runs DataPlayer's saving and loading against real files in a temporary user folder and compares
 * the record that comes back. A typical test fills or damages the file at rig.SavePath(), loads it
 * through the rig, then checks userData, the bytes on disk and the captured log. A second
 * DataPlayer stands for a restart, so values can't pass from save to load through memory. The
 * order matters: the file has to be in place before the load, and a LogCapture has to exist before
 * the call whose messages it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "data/player/DataPlayer.h"
#include "data/player/PlayerSaveStore.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "tests/data/player/PlayerTestRig.h"
#include "tests/data/player/RecordComparison.h"
#include "tests/data/player/SampleUserData.h"

namespace Corvel::Data {
namespace {

namespace fs = std::filesystem;
using Platform::Json;
using Platform::LogCapture;
using Platform::LogLevel;
using Testing::RecordComparison;

// Binary mode keeps line endings as they are, so results can be compared byte for byte. A file
// that can't be opened gives an empty string, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // An ofstream doesn't create folders, and a test may write its file before anything has made the
  // user folder. The temporary stream closes at the end of its statement, so the text is on disk
  // when the function returns.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The save file's JSON form of a record, as DataPlayer would write it.
Json SavedDocument(const UserData& record) {
  // A brace list made up of [string, value] pairs becomes a JSON object, so this gives
  // {"userData": {"__type": ..., "value": ...}} and not nested arrays.
  return Json{{"userData", {{"__type", "UserData"}, {"value", Json(record)}}}};
}

class DataPlayerSaveTest : public ::testing::Test {
 protected:
  // A second module over the same user folder: what the next start of the game would load.
  UserData LoadedByNextStart() {
    // The module is given no path; it reaches the same save file through the rig's running engine.
    // The record is returned by value because `next` ends with this call.
    DataPlayer next;
    next.Init();
    next.Load();
    return next.userData;
  }
  // A record as loaded back from the file `text`.
  UserData LoadFrom(const std::string& text) {
    // The write has to come first, since rig.Load() reads the file as part of loading the module.
    WriteFile(rig.SavePath(), text);
    rig.Load();
    return rig.player->userData;
  }

  Testing::PlayerTestRig rig;
};

TEST_F(DataPlayerSaveTest, SaveThenLoadGivesTheSameRecordFieldByField) {
  rig.Load();
  rig.player->userData = Testing::SampleUserData();
  // ASSERT ends the test here if saving fails; the comparisons below would otherwise run against a
  // missing file.
  ASSERT_TRUE(rig.player->SaveData());

  const UserData loaded = LoadedByNextStart();
  // FirstDifference gives "" for equal records, so a failure here prints the path and both values
  // of the first field that differs.
  EXPECT_EQ(RecordComparison::FirstDifference(loaded, Testing::SampleUserData()), "");
  // Saving right after loading writes the same bytes again.
  const std::string first = ReadFile(rig.SavePath());
  // `first` is read before this second save replaces the file. Equal bytes show that loading
  // changed no value, order or number format.
  DataPlayer next;
  next.Init();
  next.Load();
  ASSERT_TRUE(next.SaveData());
  EXPECT_EQ(ReadFile(rig.SavePath()), first);
}

TEST_F(DataPlayerSaveTest, TheFileHoldsTheTypedRecordUnderUserData) {
  rig.Load();
  rig.player->userData = Testing::SampleUserData();
  ASSERT_TRUE(rig.player->SaveData());
  const Json document = Json::parse(ReadFile(rig.SavePath()));
  ASSERT_TRUE(document.contains("userData"));
  EXPECT_EQ(document["userData"]["__type"], "UserData");
  const Json& record = document["userData"]["value"];
  std::vector<std::string> names;
  // The vectors compare by position, so a key found in another place than VisitFields visits it
  // fails just as a missing key does.
  for (const auto& [name, value] : record.items()) names.push_back(name);
  std::vector<std::string> fields;
  UserData::VisitFields(rig.player->userData, [&](const char* name, auto&) { fields.push_back(name); });
  EXPECT_EQ(names, fields);
  // The integer part is text because it has far more digits than a 64-bit number can hold, and the
  // float part is text because JSON has no number for infinity.
  EXPECT_EQ(record["coinNum"], (Json{{"bi", "-123456789012345678901234567890"}, {"f", "-Infinity"}}));
  // Maps are stored as pairs in insertion order. The keys 30, 10, 20 would come back as 10, 20, 30
  // if something sorted them.
  EXPECT_EQ(record["workshopGroups"], Json::parse("[[30,true],[10,false],[20,true]]"));
  EXPECT_EQ(record["CollectedCardSkills"][1], Json::parse(R"([3,{"Item1":false,"Item2":5,"Item3":17}])"));
  EXPECT_EQ(record["lastOpenPassMissionFormTime"]["kind"], "Utc");
  // Read back as a float on purpose: 0.1f and the double 0.1 are different numbers, so a
  // comparison in double could fail on a correct file.
  EXPECT_EQ(record["lastSpeedUpTime"].get<float>(), 0.1f);
}

TEST_F(DataPlayerSaveTest, SaveDownTimeIsTenAfterLoadAndAfterSave) {
  rig.Load();
  // 0.5 here and -3 below differ from 10, so the checks can pass only if the call itself sets the
  // field.
  rig.player->saveDownTime = 0.5f;
  rig.player->SaveData();
  EXPECT_EQ(rig.player->saveDownTime, 10.0f);
  rig.player->saveDownTime = -3.0f;
  rig.player->LoadData();
  EXPECT_EQ(rig.player->saveDownTime, 10.0f);
}

TEST_F(DataPlayerSaveTest, FieldsTheStoredRecordLacksGetTheirNewPlayerValues) {
  Json document = SavedDocument(Testing::SampleUserData());
  Json& record = document["userData"]["value"];
  record.erase("BossEnterCount");
  record.erase("blessDic");
  record.erase("cardSkillSlots");
  // A map is an array of pairs, so [0] is the first entry and [1] its value; the check below finds
  // that entry under AdCard.
  record["shopCountAndTime"][0][1].erase("ViewAdCount");  // inside a nested record
  const UserData loaded = LoadFrom(document.dump());

  const UserData fresh;
  EXPECT_EQ(loaded.BossEnterCount, 0);
  EXPECT_EQ(RecordComparison::FirstDifference(loaded.blessDic, fresh.blessDic), "");
  EXPECT_EQ(RecordComparison::FirstDifference(loaded.cardSkillSlots, fresh.cardSkillSlots), "");
  EXPECT_EQ(loaded.shopCountAndTime.at(EnumShop::AdCard).ViewAdCount, 0);
  // Everything stored is as stored.
  UserData expected = Testing::SampleUserData();
  // The expected record is the full sample with just the four erased values reset, so a default
  // that spilled over into a stored field would show up.
  expected.BossEnterCount = 0;
  expected.blessDic = fresh.blessDic;
  expected.cardSkillSlots = fresh.cardSkillSlots;
  expected.shopCountAndTime.at(EnumShop::AdCard).ViewAdCount = 0;
  EXPECT_EQ(RecordComparison::FirstDifference(loaded, expected), "");
}

TEST_F(DataPlayerSaveTest, LoadingAddsTheEnumerationEntriesAStoredMapLacks) {
  UserData stored = Testing::SampleUserData();
  // Stored out of numeric order, 6 before 1. The loaded map has to begin 6, 1 and then gain 2, 3,
  // 4, 5, 7, which shows that entries are appended and not sorted in.
  stored.GuideInfo = {{GuideStep::DungeonUnlock, true}, {GuideStep::Battle, true}};
  stored.unlockFunctionInfo.clear();
  stored.unlockRewardInfo = {{EnumFunction::Bless, true}};
  stored.CanAdUpgradeAttrDic = {{EnumWorkshop::MaxUnit, false}};
  stored.blessDic.erase(EnumBlessType::Health);
  // This one is a list without keys, so it is filled up by length: two stored elements plus five
  // {0, 0} make seven.
  stored.sevenDaysRewardInfo = {{2, 2}, {1, 0}};
  LogCapture log;
  const UserData loaded = LoadFrom(SavedDocument(stored).dump());

  // Stored entries keep their values and places; the missing ones follow with new-player values.
  std::vector<std::pair<int, bool>> guide;
  for (const auto& [step, done] : loaded.GuideInfo) guide.emplace_back(static_cast<int>(step), done);
  EXPECT_EQ(guide, (std::vector<std::pair<int, bool>>{
                       {6, true}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {7, false}}));
  EXPECT_EQ(loaded.unlockFunctionInfo.size(), 9u);
  EXPECT_EQ(loaded.unlockRewardInfo.size(), 9u);
  EXPECT_TRUE(loaded.unlockRewardInfo.at(EnumFunction::Bless));
  EXPECT_FALSE(loaded.unlockRewardInfo.at(EnumFunction::None));
  EXPECT_EQ(loaded.CanAdUpgradeAttrDic.size(), 27u);
  // The stored false survives, while Power, which was not stored, arrives as true. One stored
  // entry plus 26 added ones give the 27.
  EXPECT_FALSE(loaded.CanAdUpgradeAttrDic.at(EnumWorkshop::MaxUnit));
  EXPECT_TRUE(loaded.CanAdUpgradeAttrDic.at(EnumWorkshop::Power));
  EXPECT_EQ(loaded.blessDic.size(), 3u);
  EXPECT_EQ(loaded.blessDic.at(EnumBlessType::Health).blessLevel, 1);
  EXPECT_EQ(loaded.blessDic.at(EnumBlessType::Income).blessLevel, 4);
  EXPECT_EQ(loaded.sevenDaysRewardInfo,
            (std::vector<ValueTuple<int, int>>{{2, 2}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
  // Seven guide steps less the two stored leave five added, the number the warning reports.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "GuideInfo +5"));
}

// Each way a save file can be unreadable: the game starts over with a new player, keeps the bad
// file aside byte for byte, says why, and its next save is a valid file.
struct BadSave {
  // Used as the suffix of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<std::string(const std::string& goodFile)> corrupt;
  const char* reason;  // a fragment of the logged reason
};

// Takes the rig and helpers from the plain fixture; WithParamInterface adds GetParam(), which
// works in TEST_P bodies.
class DataPlayerBadSaveTest : public DataPlayerSaveTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(DataPlayerBadSaveTest, StartsANewPlayerAndKeepsTheBadFileAside) {
  const std::string good = SavedDocument(Testing::SampleUserData()).dump(2);
  const std::string bad = GetParam().corrupt(good);
  WriteFile(rig.SavePath(), bad);
  LogCapture log;
  rig.Load();

  const UserData& loaded = rig.player->userData;
  // The whole record falls back to new-player values, even where a single nested field was
  // damaged, as in DeepInsideAMap.
  EXPECT_EQ(loaded.gem, 0);
  EXPECT_EQ(loaded.dungeonKey, 1);
  EXPECT_EQ(loaded.level, 1);
  EXPECT_EQ(loaded.coinNum.bi, 0);
  const fs::path aside = rig.SavePath().string() + ".bad";
  EXPECT_EQ(rig.player->LastBadSaveFilePath(), aside.string());
  EXPECT_EQ(ReadFile(aside), bad);
  // The bad file is moved, not copied, so nothing is left at the save path until the next save.
  EXPECT_FALSE(fs::exists(rig.SavePath()));
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().reason)) << "log lacks: " << GetParam().reason;

  // 30 added to the new player's 0 gems gives the 30 that the next start has to read.
  rig.player->AddGem(30, "Test", "Bad", false);
  ASSERT_TRUE(rig.player->SaveData());
  EXPECT_EQ(LoadedByNextStart().gem, 30);
  EXPECT_EQ(ReadFile(aside), bad);
}

// `change` gets a reference into the parsed document and edits it in place. The input has to be
// valid JSON, because it is parsed first.
std::string WithRecordField(const std::string& good, const std::function<void(Json&)>& change) {
  Json document = Json::parse(good);
  change(document["userData"]["value"]);
  return document.dump();
}

// The first three cases fail before there is a document to read. The others are valid JSON with a
// wrong shape or value, and most of their reasons name the path of the field.
INSTANTIATE_TEST_SUITE_P(
    Files, DataPlayerBadSaveTest,
    ::testing::Values(
        BadSave{"Truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }, "not valid JSON"},
        BadSave{"Garbage", [](const std::string&) { return std::string("\x01\xffnot a save{{{"); }, "not valid JSON"},
        BadSave{"Empty", [](const std::string&) { return std::string(); }, "empty"},
        BadSave{"TextWhereAnIntegerBelongs",
                [](const std::string& good) { return WithRecordField(good, [](Json& r) { r["gem"] = "lots"; }); },
                "gem: expected an integer, found string"},
        BadSave{"IntegerOutOfRange",
                [](const std::string& good) {
                  // Above 2,147,483,647, the largest 32-bit signed value, yet still a proper JSON
                  // integer, so it takes a range check to reject it.
                  return WithRecordField(good, [](Json& r) { r["dungeonKey"] = 5'000'000'000LL; });
                },
                "dungeonKey: the integer 5000000000 is out of range"},
        BadSave{"FloatWhereAnIntegerBelongs",
                [](const std::string& good) { return WithRecordField(good, [](Json& r) { r["level"] = 2.5; }); },
                "level: expected an integer, found number"},
        BadSave{"DeepInsideAMap",
                [](const std::string& good) {
                  return WithRecordField(good, [](Json& r) { r["shopCountAndTime"][1][1]["FreeTime"] = "today"; });
                },
                "shopCountAndTime[1][1].FreeTime: not a date-time"},
        BadSave{"CoinsNotADecimal",
                [](const std::string& good) { return WithRecordField(good, [](Json& r) { r["coinNum"]["bi"] = "12ab"; }); },
                "coinNum.bi"},
        BadSave{"RecordNotAnObject",
                [](const std::string&) { return std::string(R"({"userData": {"__type": "UserData", "value": [1, 2]}})"); },
                "expected an object, found array"},
        BadSave{"MapNotPairs",
                [](const std::string& good) {
                  // The braces build the object {"1": true}, a natural way to write a map but not
                  // the array of pairs the loader expects.
                  return WithRecordField(good, [](Json& r) { r["GuideInfo"] = Json{{"1", true}}; });
                },
                "GuideInfo: expected an array of [key, value] pairs"}),
    [](const ::testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

TEST_F(DataPlayerSaveTest, ASecondBadFileDoesNotReplaceTheFirst) {
  LogCapture log;
  WriteFile(rig.SavePath(), "first bad");
  rig.Load();
  // Valid JSON this time, but a boolean is no integer, so it is set aside too. With ".bad" taken,
  // it goes to ".bad.1".
  WriteFile(rig.SavePath(), R"({"userData": {"__type": "UserData", "value": {"gem": true}}})");
  rig.player->LoadData();
  EXPECT_EQ(ReadFile(rig.SavePath().string() + ".bad"), "first bad");
  EXPECT_EQ(ReadFile(rig.SavePath().string() + ".bad.1"), R"({"userData": {"__type": "UserData", "value": {"gem": true}}})");
  EXPECT_EQ(rig.player->LastBadSaveFilePath(), rig.SavePath().string() + ".bad.1");
}

TEST_F(DataPlayerSaveTest, AFileWithoutTheRecordKeepsTheNewPlayerAndSavingKeepsOtherKeys) {
  WriteFile(rig.SavePath(), R"({"other": {"__type": "int32", "value": 5}})");
  rig.Load();
  EXPECT_EQ(rig.player->userData.dungeonKey, 1);
  // A readable file that merely lacks "userData" doesn't count as bad, so nothing is moved aside
  // and the "other" entry is still there for the save to keep.
  EXPECT_TRUE(rig.player->LastBadSaveFilePath().empty());
  ASSERT_TRUE(rig.player->SaveData());
  const Json document = Json::parse(ReadFile(rig.SavePath()));
  EXPECT_EQ(document["other"]["value"], 5);
  EXPECT_TRUE(document.contains("userData"));
}

TEST(DataPlayerSaveWithoutFolderTest, WithoutAUserFolderNothingIsReadOrWritten) {
  LogCapture log;
  DataPlayer player;  // no engine, so no user folder
  player.Init();
  player.LoadData();
  EXPECT_FALSE(player.SaveData());
  EXPECT_EQ(player.userData.dungeonKey, 1);
  // The count covers Init, LoadData and SaveData together: the missing folder is reported once,
  // not once per call.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace Corvel::Data
