/*
 * Tests SaveFile, a store of typed values under string keys that is kept as one JSON file. Set and
 * Get work on the store in memory, while Load and Save move it from and to disk, so most tests
 * write with one object and read with another. Each key is stored as an object with "__type" and
 * "value". The failure tests hold it to three promises: a bad file is moved aside and not
 * overwritten, an interrupted save leaves the old file as it was, and log messages name the path
 * or key. Values can also be streamed, out through a JsonWriter or in through a SaveValueReader.
 */
#include "platform/save/SaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/JsonWriter.h"
#include "platform/core/JsonTreeEvents.h"
#include "platform/core/Log.h"
#include "platform/core/UniformJsonEvents.h"
#include "platform/save/SaveValueReader.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

// A record as the game stores one: it names its type and reads missing fields as defaults.
struct Progress {
  // This text becomes the record's "__type" in the file.
  static constexpr const char* SaveTypeName = "Progress";
  int level = 1;
  std::string name = "new";
  std::vector<int> cards;
  friend bool operator==(const Progress&, const Progress&) = default;
};

// The JSON library finds this function and from_json by argument-dependent lookup, so both must
// stay in the namespace of Progress.
void to_json(Json& json, const Progress& progress) {
  json = Json{{"level", progress.level}, {"name", progress.name}, {"cards", progress.cards}};
}

void from_json(const Json& json, Progress& progress) {
  // A missing field keeps the value the record already has, which is the member default when a
  // fresh Progress is passed in.
  progress.level = json.value("level", progress.level);
  progress.name = json.value("name", progress.name);
  progress.cards = json.value("cards", progress.cards);
}

class SaveFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "corvel-save-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer, and the folder
    // name may be copied only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "player.es3").string();
  }

  void TearDown() override {
    // The switch is static. Left on by a test that stopped early, it would make the saves of later
    // tests fail.
    SaveFile::SetFailBeforeRenameForTests(false);
    std::error_code error;
    // The error_code overload does not throw, so a failed cleanup cannot hide the result of the
    // test.
    fs::remove_all(folder_, error);
  }

  void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given, which the byte comparisons need, and
    // truncation drops any longer earlier content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // Gives an empty string for a file that cannot be opened.
  std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A valid save holding one key, as the file layout describes.
  std::string ValidSaveText() {
    // Saves under a different name, so that path_ is still free for the damaged copy the test
    // writes there.
    SaveFile file(path_ + ".source");
    file.Set("coins", BigInteger::Pow(10, 25));
    file.Set("secretToken", std::string("q_7_v8z1"));
    EXPECT_TRUE(file.Save());
    return ReadBytes(path_ + ".source");
  }

  LogCapture log_;
  fs::path folder_;
  std::string path_;
};

TEST_F(SaveFileTest, RoundTripsTypedValuesInKeyOrder) {
  const Progress progress{12, "Rook", {3, 1, 2}};
  // The seven extra ticks would be lost if the time were stored in whole seconds.
  const DateTime visit = DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Utc).AddTicks(7);
  {
    SaveFile file(path_);
    file.Set("level", 12);
    // Larger than 32 bits, so it would not survive being stored as an int.
    file.Set("stamp", int64_t{1'700'000'000'123});
    file.Set("music", true);
    file.Set("volume", 0.1f);
    file.Set("ratio", 1.0 / 3);
    file.Set("name", "Ä knight");
    // 7 to the power of 60 has 51 digits, far beyond 64-bit integers and the exact range of a
    // double.
    file.Set("coins", BigInteger::Pow(7, 60));
    file.Set("visit", visit);
    file.Set("cooldown", TimeSpan::FromSeconds(90.5));
    file.Set("userData", progress);
    file.Set("level", 13);  // replacing keeps the key's place
    ASSERT_TRUE(file.Save());
  }
  // A second object starts with an empty store, so the values below can only have come from the
  // file.
  SaveFile file(path_);
  ASSERT_TRUE(file.Load());
  EXPECT_FALSE(file.LastLoadFailed());
  EXPECT_EQ(file.Keys(), (std::vector<std::string>{"level", "stamp", "music", "volume", "ratio", "name", "coins",
                                                   "visit", "cooldown", "userData"}));
  // The type of the default picks the type that is read: 0 reads an int and 0.0f a float. Other
  // types are named, as for the 64-bit value on the next line.
  EXPECT_EQ(file.Get("level", 0), 13);
  EXPECT_EQ(file.Get<int64_t>("stamp", 0), 1'700'000'000'123);
  EXPECT_EQ(file.Get("music", false), true);
  // The comparison is exact, so the file has to hold enough digits to give back the same float.
  EXPECT_EQ(file.Get("volume", 0.0f), 0.1f);
  EXPECT_EQ(file.Get("ratio", 0.0), 1.0 / 3);
  EXPECT_EQ(file.Get("name", ""), "Ä knight");
  EXPECT_EQ(file.Get("coins", BigInteger()), BigInteger::Pow(7, 60));
  EXPECT_EQ(file.Get("visit", DateTime()).Ticks(), visit.Ticks());
  EXPECT_EQ(file.Get("visit", DateTime()).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(file.Get("cooldown", TimeSpan()), TimeSpan::FromSeconds(90.5));
  EXPECT_EQ(file.Get("userData", Progress{}), progress);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SaveFileTest, FileIsSelfDescribing) {
  SaveFile file(path_);
  file.Set("level", 3);
  file.Set("coins", BigInteger(5));
  file.Set("userData", Progress{});
  file.Set("tags", std::vector<std::string>{"a"});
  ASSERT_TRUE(file.Save());
  const std::string text = ReadBytes(path_);
  const Json document = Json::parse(text);
  // Comparing the whole text also means that the file ends without a trailing newline, since dump
  // adds none.
  EXPECT_EQ(text, document.dump(2));  // laid out for people: two-space indents, one member a line
  EXPECT_EQ(document["level"], Json::parse(R"({"__type": "int32", "value": 3})"));
  // A BigInteger is written as decimal text, so its length is not bound by what a JSON number can
  // hold exactly.
  EXPECT_EQ(document["coins"], Json::parse(R"({"__type": "BigInteger", "value": "5"})"));
  EXPECT_EQ(document["userData"]["__type"], "Progress");
  EXPECT_EQ(document["userData"]["value"]["name"], "new");
  EXPECT_EQ(document["tags"]["__type"], "array");
}

TEST_F(SaveFileTest, MissingFileIsAnEmptyStore) {
  SaveFile file(path_);
  // A first start without a file counts as success and must not be mixed up with a failed load.
  // Reading creates no file either.
  EXPECT_TRUE(file.Load());
  EXPECT_FALSE(file.LastLoadFailed());
  EXPECT_TRUE(file.Keys().empty());
  EXPECT_EQ(file.Get("level", 4), 4);
  EXPECT_TRUE(file.GetRaw("level").is_null());
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(SaveFileTest, KeysCanBeQueriedAndDeleted) {
  SaveFile file(path_);
  file.Set("a", 1);
  file.Set("b", std::vector<int>{1, 2});
  EXPECT_TRUE(file.HasKey("a"));
  EXPECT_EQ(file.GetRaw("b"), Json::parse("[1,2]"));
  EXPECT_TRUE(file.DeleteKey("a"));
  // Deleting a key that is already gone returns false and does no harm.
  EXPECT_FALSE(file.DeleteKey("a"));
  EXPECT_FALSE(file.HasKey("a"));
  ASSERT_TRUE(file.Save());
  SaveFile reloaded(path_);
  ASSERT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.Keys(), std::vector<std::string>{"b"});
  reloaded.Clear();
  EXPECT_TRUE(reloaded.Keys().empty());
}

// One damaged file. The name becomes part of the test's name, and the reason is text that the log
// message must contain.
struct BadFileCase {
  const char* name;
  std::string bytes;  // "TRUNCATED" stands for a valid save cut in the middle
  const char* reason;
  // gtest calls this to print a parameter, so failures show the case's name instead of the raw
  // content.
  friend void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFileBadFileTest : public SaveFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(SaveFileBadFileTest, IsMovedAsideAndReported) {
  std::string bytes = GetParam().bytes;
  if (bytes == "TRUNCATED") {
    bytes = ValidSaveText();
    // Four characters of the secret value stay in the file, so the leak check at the end of this
    // test has something it could find.
    bytes.resize(bytes.find("q_7_") + 4);  // cut inside a secret value
  }
  WriteBytes(path_, bytes);

  SaveFile file(path_);
  EXPECT_FALSE(file.Load());
  EXPECT_TRUE(file.LastLoadFailed());
  EXPECT_TRUE(file.Keys().empty());
  EXPECT_EQ(file.LastBadFilePath(), path_ + ".bad");
  // The file is moved, not copied: the old path is free again and the bytes under the new name are
  // unchanged.
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(ReadBytes(path_ + ".bad"), bytes);
  // One bad file makes exactly one error, carrying the path and the reason but nothing of the
  // content.
  ASSERT_EQ(log_.Count(LogLevel::Error), 1);
  const std::string message = log_.Lines().back().message;
  EXPECT_NE(message.find(path_), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
  EXPECT_EQ(message.find("q_7"), std::string::npos) << "file content leaked into the log: " << message;
}

// The garbage text starts with a zero byte, so its length of 11 is given: 3 raw bytes and 8 of "
// garbage". Built from the literal alone it would end at the zero and repeat the empty case. In
// TypeNotText the key "a" is valid, so the message must name the entry that is at fault and not
// just the first. Case names become parts of test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileBadFileTest,
    testing::Values(BadFileCase{"Empty", "", "empty"}, BadFileCase{"Truncated", "TRUNCATED", "not valid JSON"},
                    BadFileCase{"Garbage", std::string("\x00\xff\xfe garbage", 11), "not valid JSON"},
                    BadFileCase{"TopLevelArray", "[1, 2, 3]", "top level is array"},
                    BadFileCase{"TopLevelText", "\"text\"", "top level is string"},
                    BadFileCase{"BareValue", R"({"level": 5})", "'level'"},
                    BadFileCase{"MissingType", R"({"level": {"value": 5}})", "'level'"},
                    BadFileCase{"TypeNotText", R"({"a": {"__type": "int32", "value": 1}, "b": {"__type": 3, "value": 1}})", "'b'"},
                    BadFileCase{"MissingValue", R"({"level": {"__type": "int32"}})", "'level'"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, RepeatedBadFilesNeverOverwriteEachOther) {
  SaveFile file(path_);
  const std::vector<std::string> garbage = {"first {", "second [", "third :"};
  for (const std::string& bytes : garbage) {
    WriteBytes(path_, bytes);
    EXPECT_FALSE(file.Load());
  }
  // A name already taken gets a number: ".bad", then ".bad.1", then ".bad.2". The object reports
  // the most recent one.
  EXPECT_EQ(file.LastBadFilePath(), path_ + ".bad.2");
  EXPECT_EQ(ReadBytes(path_ + ".bad"), garbage[0]);
  EXPECT_EQ(ReadBytes(path_ + ".bad.1"), garbage[1]);
  EXPECT_EQ(ReadBytes(path_ + ".bad.2"), garbage[2]);
  EXPECT_EQ(log_.Count(LogLevel::Error), 3);
}

TEST_F(SaveFileTest, AfterAFailedLoadTheNextSaveWritesAValidFile) {
  WriteBytes(path_, "{\"level\": {\"__type\": \"int32\", \"val");
  SaveFile file(path_);
  ASSERT_FALSE(file.Load());
  // A failed load leaves an empty store that can be used at once; nothing has to be reset before
  // the next save.
  file.Set("level", 2);
  ASSERT_TRUE(file.Save());

  SaveFile reloaded(path_);
  EXPECT_TRUE(reloaded.Load());
  EXPECT_FALSE(reloaded.LastLoadFailed());
  // The path describes the object's own load, so a new object that read a good file has none,
  // although the old bad file is still on disk.
  EXPECT_TRUE(reloaded.LastBadFilePath().empty());
  EXPECT_EQ(reloaded.Get("level", 0), 2);
  EXPECT_TRUE(fs::exists(path_ + ".bad"));
}

TEST_F(SaveFileTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
  // Whatever occupies the path is renamed, a folder included, which frees the name for the next
  // save.
  fs::create_directory(path_);
  SaveFile file(path_);
  EXPECT_FALSE(file.Load());
  EXPECT_TRUE(fs::is_directory(path_ + ".bad"));
  file.Set("level", 1);
  EXPECT_TRUE(file.Save());
  EXPECT_TRUE(fs::is_regular_file(path_));
}

TEST_F(SaveFileTest, InterruptedSaveLeavesTheOldFileIntact) {
  SaveFile file(path_);
  file.Set("level", 1);
  ASSERT_TRUE(file.Save());
  const std::string before = ReadBytes(path_);

  // Makes Save stop after the temporary file is written and before it is renamed over the real
  // one. Because the new content goes to ".tmp" first, the save at path_ is whole at every moment.
  SaveFile::SetFailBeforeRenameForTests(true);
  file.Set("level", 2);
  EXPECT_FALSE(file.Save());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "interrupted"));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_TRUE(fs::exists(path_ + ".tmp"));  // as a crash would leave it
  {
    // Loads as a restarted program would: the leftover temporary file is ignored and level is
    // still 1.
    SaveFile reloaded(path_);
    EXPECT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.Get("level", 0), 1);
  }

  SaveFile::SetFailBeforeRenameForTests(false);
  // A stale temporary file does not block the next save; it is replaced and then renamed, so it is
  // gone afterwards.
  EXPECT_TRUE(file.Save());
  SaveFile reloaded(path_);
  EXPECT_TRUE(reloaded.Load());
  EXPECT_EQ(reloaded.Get("level", 0), 2);
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(SaveFileTest, SaveCreatesMissingFoldersAndReportsImpossiblePaths) {
  SaveFile nested((folder_ / "a" / "b" / "player.es3").string());
  nested.Set("x", 1);
  EXPECT_TRUE(nested.Save());

  // An ordinary file stands where the parent folder should be, so that folder cannot be created.
  WriteBytes((folder_ / "plain").string(), "not a folder");
  SaveFile impossible((folder_ / "plain" / "player.es3").string());
  impossible.Set("x", 1);
  EXPECT_FALSE(impossible.Save());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "plain"));
}

// SaveWritten writes the file while the value is being made; it must give what SetWritten and
// Save give, whether the value goes out in one part or in many, and fail the same way.
TEST_F(SaveFileTest, SavingAWrittenValueInOnePassGivesTheFileOfSetWrittenAndSave) {
  struct Case {
    const char* name;
    int numbers;  // about 12 bytes each once written
    bool besideOtherKeys;
  };
  // 400,000 numbers at about 12 bytes are close to 5 MB, to make the value leave in many parts;
  // three numbers fit into one.
  for (const Case& c : {Case{"small, alone", 3, false}, Case{"small, between keys", 3, true},
                        Case{"several megabytes, alone", 400'000, false}, Case{"several megabytes, between keys", 400'000, true}}) {
    SCOPED_TRACE(c.name);
    // The same function feeds both ways of saving, so any difference between the files comes from
    // SaveFile and not from the data.
    const auto write = [&c](JsonWriter& out) {
      out.BeginArray();
      for (int i = 0; i < c.numbers; ++i) out.Int(i);
      out.EndArray();
    };
    const auto fill = [&](SaveFile& file, bool oneStep) {
      if (c.besideOtherKeys) file.Set("before", 1);
      // A placeholder fixes the key's place between "before" and "after". Both ways must then
      // replace the value where it stands instead of adding it at the end.
      file.SetWritten("value", "Numbers", [](JsonWriter& out) { out.Int(0); });
      if (c.besideOtherKeys) file.Set("after", std::string("text"));
      if (oneStep) return file.SaveWritten("value", "Numbers", write);
      file.SetWritten("value", "Numbers", write);
      return file.Save();
    };
    SaveFile twoSteps(path_ + ".two");
    ASSERT_TRUE(fill(twoSteps, false));
    SaveFile oneStep(path_);
    ASSERT_TRUE(fill(oneStep, true));
    // Equal bytes cover layout, key order and type names at once.
    EXPECT_EQ(ReadBytes(path_), ReadBytes(path_ + ".two"));
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
    // SaveWritten also puts the value into the store, not just into the file.
    EXPECT_EQ(oneStep.FindRaw("value")->size(), static_cast<std::size_t>(c.numbers));
  }

  // Interrupted: the old file stays and the temporary one is left as a crash leaves it.
  SaveFile file(path_);
  ASSERT_TRUE(file.SaveWritten("value", "Numbers", [](JsonWriter& out) { out.Int(1); }));
  const std::string before = ReadBytes(path_);
  SaveFile::SetFailBeforeRenameForTests(true);
  EXPECT_FALSE(file.SaveWritten("value", "Numbers", [](JsonWriter& out) { out.Int(2); }));
  // Switched off before the checks, because the saves that follow in this test must run normally.
  SaveFile::SetFailBeforeRenameForTests(false);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "interrupted"));
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_TRUE(fs::exists(path_ + ".tmp"));
  EXPECT_EQ(file.Get("value", 0), 2);  // the store holds the new value

  // A path that cannot be written: reported, nothing left behind.
  WriteBytes((folder_ / "plain").string(), "not a folder");
  SaveFile impossible((folder_ / "plain" / "player.es3").string());
  EXPECT_FALSE(impossible.SaveWritten("value", "Numbers", [](JsonWriter& out) { out.Int(1); }));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot create"));
  EXPECT_EQ(ReadBytes((folder_ / "plain").string()), "not a folder");
}

// A reader keeping the value's tree, or refusing values past the first event.
class TreeReader final : public SaveValueReader {
 public:
  explicit TreeReader(bool givesUp) : givesUp_(givesUp) {}
  // Called when the value of the key begins. A key that occurs twice starts the reader twice, and
  // the reset drops what the first one left. The returned object is a member, so the reader must
  // live until Load is done.
  JsonEvents& Start() override {
    tree_.Reset();
    if (givesUp_) return refusing_;
    return tree_;
  }
  Json& Tree() { return tree_.Root(); }

 private:
  class Refusing final : public UniformJsonEvents {
   public:
    // The false is the answer to events, which SaveFile takes as the reader declining the value;
    // it then keeps the value as JSON itself.
    Refusing() : UniformJsonEvents(false) {}
  };
  bool givesUp_;
  JsonTreeEvents tree_;
  Refusing refusing_;
};

TEST_F(SaveFileTest, AReaderTakesItsValueOrGivesItBackAsJson) {
  for (const bool givesUp : {false, true}) {
    SCOPED_TRACE(givesUp ? "gives up" : "takes it");
    // The key "big" occurs twice with different values, and "z" after it shows whether parsing
    // picks up correctly behind a streamed value. The file is written anew for each pass, since
    // the first pass ends by saving over it.
    WriteBytes(path_, R"({"a": {"__type": "int32", "value": 1}, "big": {"__type": "T", "value": {"x": [1, 2]}},
                         "big": {"__type": "T", "value": {"x": [3]}}, "z": {"__type": "int32", "value": 2}})");
    TreeReader reader(givesUp);
    SaveFile file(path_);
    // The reader must be registered before Load, and it is passed as a pointer that the test keeps
    // alive.
    file.ReadWith("big", &reader);
    ASSERT_TRUE(file.Load());
    // The repeated key is listed once, at its first place.
    EXPECT_EQ(file.Keys(), (std::vector<std::string>{"a", "big", "z"}));
    EXPECT_EQ(file.Get("z", 0), 2);
    EXPECT_EQ(file.TakenByReader("big"), !givesUp);
    if (givesUp) {
      // When the reader declines, the last occurrence wins just the same.
      EXPECT_EQ(file.GetRaw("big"), Json::parse(R"({"x": [3]})"));
      continue;
    }
    EXPECT_EQ(reader.Tree(), Json::parse(R"({"x": [3]})"));  // the last one counts
    // The key still exists but holds null as a placeholder for the value the reader took.
    EXPECT_TRUE(file.FindRaw("big")->is_null());
    // Never written without the value: Save waits until it is set again.
    EXPECT_FALSE(file.Save());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "'big' went to its reader"));
    // Setting any value, even of another type, replaces the placeholder and lets the store be
    // saved again.
    file.Set("big", 5);
    EXPECT_TRUE(file.Save());
  }
}

struct WrongTypeCase {
  const char* name;
  // Raw JSON text that is pasted into the file, so a string has to bring its own quotes.
  const char* storedValue;
  // Calls Get once and is true if the default came back; the test counts on one error for that one
  // call.
  std::function<bool(const SaveFile&)> readsDefault;
  friend void PrintTo(const WrongTypeCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFileWrongTypeTest : public SaveFileTest, public testing::WithParamInterface<WrongTypeCase> {};

TEST_P(SaveFileWrongTypeTest, GivesTheDefaultAndAnError) {
  // "x" is no type that SaveFile writes, yet the load succeeds: what counts for Get is whether the
  // value itself fits the requested type.
  WriteBytes(path_, std::string(R"({"key": {"__type": "x", "value": )") + GetParam().storedValue + "}}");
  SaveFile file(path_);
  // A wrong type is no bad file. Load accepts it, and the error appears when the value is read.
  ASSERT_TRUE(file.Load());
  EXPECT_TRUE(GetParam().readsDefault(file));
  EXPECT_EQ(log_.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "'key'"));
}

// The numbers lie just outside their targets: 5000000000 is above the int32 limit of 2147483647,
// 18446744073709551615 is 2^64 - 1 and fits an unsigned but not a signed 64-bit integer, and 1e300
// is above the float limit of about 3.4e38. For NumberAsBool the default equals what 1 would
// convert to, so there the error count is what shows the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFileWrongTypeTest,
    testing::Values(
        WrongTypeCase{"TextAsInt", R"("12")", [](const SaveFile& f) { return f.Get("key", 7) == 7; }},
        WrongTypeCase{"FractionAsInt", "1.5", [](const SaveFile& f) { return f.Get("key", 7) == 7; }},
        WrongTypeCase{"TooBigForInt32", "5000000000", [](const SaveFile& f) { return f.Get("key", 7) == 7; }},
        WrongTypeCase{"NegativeAsUnsigned", "-1", [](const SaveFile& f) { return f.Get("key", 7u) == 7u; }},
        WrongTypeCase{"TooBigForInt64", "18446744073709551615",
                      [](const SaveFile& f) { return f.Get<int64_t>("key", 7) == 7; }},
        WrongTypeCase{"NumberAsBool", "1", [](const SaveFile& f) { return f.Get("key", true) == true; }},
        WrongTypeCase{"NumberAsText", "5", [](const SaveFile& f) { return f.Get("key", "none") == "none"; }},
        WrongTypeCase{"TooBigForFloat", "1e300", [](const SaveFile& f) { return f.Get("key", 2.0f) == 2.0f; }},
        WrongTypeCase{"BadBigInteger", R"("12x")",
                      [](const SaveFile& f) { return f.Get("key", BigInteger(3)) == 3; }},
        WrongTypeCase{"BadRecord", R"({"level": "high"})",
                      [](const SaveFile& f) { return f.Get("key", Progress{}) == Progress{}; }}),
    [](const testing::TestParamInfo<WrongTypeCase>& info) { return std::string(info.param.name); });

TEST_F(SaveFileTest, CompatibleNumbersConvert) {
  WriteBytes(path_, R"({"whole": {"__type": "int32", "value": 3}, "big": {"__type": "int64", "value": 5000000000}})");
  SaveFile file(path_);
  ASSERT_TRUE(file.Load());
  // The stored type name does not bind the reader: a whole number can be read as any numeric type
  // that holds it, such as 3 as a double or uint8_t.
  EXPECT_EQ(file.Get("whole", 0.0), 3.0);
  EXPECT_EQ(file.Get<int64_t>("big", 0), 5'000'000'000);
  EXPECT_EQ(file.Get("big", BigInteger()), 5'000'000'000);
  EXPECT_EQ(file.Get<uint8_t>("whole", 0), 3);
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SaveFileTest, NonFiniteNumbersAreNotStored) {
  SaveFile file(path_);
  file.Set("volume", 0.5f);
  // JSON has no notation for NaN or infinity. The refused Set logs an error and leaves the earlier
  // 0.5 in place.
  file.Set("volume", std::nanf(""));
  file.Set("ratio", INFINITY);
  EXPECT_EQ(file.Get("volume", 0.0f), 0.5f);
  // A refused value for a new key does not create the key, so Get would fall back to its default.
  EXPECT_FALSE(file.HasKey("ratio"));
  EXPECT_EQ(log_.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace Corvel::Platform
