// The record is decoded straight from the parse events; these cases hold every kind of stored
// record, written or hand-edited, to what reading its JSON tree gives: the same record, or the
// same error with the file moved aside.
#include "data/player/RecordEventReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/player/PlayerSaveStore.h"
#include "platform/core/JsonText.h"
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

// A case supplies either a change or a text. The test begins with recordText and replaces it
// whenever change holds a callable, so a case that sets both would lose its text, and cases
// written as text pass nullptr for change.
struct StoredCase {
  const char* name;
  // Changes the sample record's JSON (the file is this dumped, with the fields in order).
  std::function<void(Json& record)> change;
  // Or, when set, the whole record text, for orders and repeats a JSON tree cannot hold.
  std::string recordText{};
};

// The record text is pasted in unparsed, so member order and repeated members reach the reader
// exactly as typed. It holds only the record itself; the surrounding "userData" object with its
// "__type" and "value" is added here.
std::string FileWith(const std::string& recordText) {
  return R"({"userData": {"__type": "UserData", "value": )" + recordText + "}}";
}

// Only the input is listed, with no expected outcome: whether a case is readable, and with what
// error, is worked out by ReadThroughTree when the test runs. A new case therefore needs no answer
// written beside it.
const std::vector<StoredCase>& StoredCases() {
  static const std::vector<StoredCase> cases = {
      {"as written", [](Json&) {}},
      {"members it does not know, of every kind", [](Json& r) {
         r["extra"] = Json::parse(R"({"a": [1, {"b": null}], "c": "d"})");
         r["shopCountAndTime"][0][1]["more"] = Json::array({1, 2});
       }},
      {"fields left out", [](Json& r) { r.erase("gem"); r.erase("coinNum"); r["CollectedCardSkills"][0][1].erase("Item2"); }},
      {"a map repeating a key", [](Json& r) { r["workshopGroups"].push_back(r["workshopGroups"][0]); r["workshopGroups"].back()[1] = false; }},
      {"a repeated key of a map of records", [](Json& r) {
         // The copy keeps the first entry's key, but its value now holds Item3 alone. A reader
         // that merged the second value into the first would keep the earlier Item1 and Item2,
         // while one that starts the value afresh would not, so the two can be told apart.
         Json again = r["CollectedCardSkills"][0];
         again[1] = Json::parse(R"({"Item3": 4})");
         r["CollectedCardSkills"].push_back(again);
       }},
      {"a text in the bytes form", [](Json& r) { r["userID"] = Json::parse(R"({"bytes": "6162ff"})"); }},
      {"empty lists and maps", [](Json& r) { r["UserActualVisitTimeStamp"] = Json::array(); r["unitUpgradeDic"] = Json::array(); }},
      {"whole-number floats and integers as floats", [](Json& r) { r["lastSpeedUpTime"] = 3; r["onlineTime"] = 1e30; }},
      {"a null", [](Json& r) { r["gem"] = nullptr; }},
      {"a float where an integer belongs", [](Json& r) { r["level"] = 2.5; }},
      {"an integer out of range", [](Json& r) { r["dungeonKey"] = 5'000'000'000LL; }},
      {"an integer beyond 64 bits signed", [](Json& r) { r["LastActiveTime"] = 18'446'744'073'709'551'615ULL; }},
      {"a float beyond float", [](Json& r) { r["onlineTime"] = 1e300; }},
      {"a pair of three", [](Json& r) { r["unitLevelDic"].push_back(Json::array({1, 2, 3})); }},
      {"a pair of one", [](Json& r) { r["unitLevelDic"].push_back(Json::array({1})); }},
      {"a map key that is not an integer", [](Json& r) { r["unitLevelDic"].push_back(Json::array({"1", 2})); }},
      {"a list where a map belongs", [](Json& r) { r["GuideInfo"] = Json::object({{"1", true}}); }},
      {"a broken date-time", [](Json& r) { r["shopCountAndTime"][1][1]["FreeTime"] = "today"; }},
      {"coins that are not a decimal", [](Json& r) { r["coinNum"]["bi"] = "12ab"; }},
      {"the record as an array", nullptr, "[1, 2]"},
      {"fields out of order", nullptr, R"({"gem": 7, "level": 4, "adGem": 1})"},
      {"a field repeated, the last counting", nullptr, R"({"level": 4, "gem": 7, "gem": 9})"},
      {"a field repeated with a bad first value", nullptr, R"({"gem": "lots", "gem": 9})"},
      {"a tuple member repeated", nullptr,
       R"({"CollectedCardSkills": [[1, {"Item1": true, "Item2": 3}], [2, {"Item2": 4, "Item2": 5, "Item1": false}]]})"},
      {"a nested record member repeated", nullptr,
       R"({"shopCountAndTime": [[0, {"ViewAdCount": 3, "FreeCount": 2, "ViewAdCount": 1}]]})"},
  };
  return cases;
}

// What the store gave before it decoded from events: the JSON tree read with RecordCodec.
struct TreeResult {
  bool readable = false;
  UserData record;
  std::string error;
};

// Parsing stands outside the try, so only an error raised while reading the record becomes an
// expected error. The document is const, and indexing a const nlohmann object requires the key to
// exist; FileWith supplies both keys.
TreeResult ReadThroughTree(const std::string& file) {
  TreeResult result;
  const Json document = Platform::JsonText::Parse(file);
  try {
    // Read fills the record in place, so a throw can leave it half filled. The flag is set after
    // the call, and the caller looks at the record only when the flag is true.
    RecordCodec::Read(document["userData"]["value"], result.record);
    result.readable = true;
  } catch (const std::exception& error) {
    result.error = error.what();
  }
  return result;
}

TEST(RecordEventReaderTest, EveryStoredRecordLoadsAsItsJsonTreeReads) {
  for (const StoredCase& c : StoredCases()) {
    SCOPED_TRACE(c.name);
    std::string recordText = c.recordText;
    if (c.change) {
      // The sample is built again for each case, so one case's change can not reach the next.
      Json record = OldSaveWriter::Write(Testing::SampleUserData());
      c.change(record);
      recordText = record.dump(2);
    }
    const std::string file = FileWith(recordText);
    const TreeResult expected = ReadThroughTree(file);

    TempDir dir;
    dir.Write("player.es3", file);
    Platform::LogCapture log;
    const auto loaded = PlayerSaveStore((dir.path() / "player.es3").string()).Load();
    // A mismatch ends the whole test, not just this case, because the lines below dereference
    // loaded.
    ASSERT_EQ(loaded.has_value(), expected.readable) << expected.error;
    if (expected.readable) {
      // The new user id and login time of a fresh record are drawn anew: take them from the load.
      UserData want = expected.record;
      // The search is in the record's text, not in the parsed value. For {"gem": 7, "level": 4,
      // "adGem": 1} neither name is found and both fields are taken from the load; for the sample
      // as written both names are found and the stored values are compared.
      if (recordText.find("\"userID\"") == std::string::npos) want.userID = loaded->userID;
      if (recordText.find("\"lastLoginTime\"") == std::string::npos) want.lastLoginTime = loaded->lastLoginTime;
      EXPECT_EQ(RecordComparison::FirstDifference(*loaded, want), "");
      EXPECT_FALSE(fs::exists(dir.path() / "player.es3.bad"));
    } else {
      EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, expected.error)) << expected.error;
      EXPECT_TRUE(fs::exists(dir.path() / "player.es3.bad"));
    }
  }
}

}  // namespace
}  // namespace Corvel::Data
