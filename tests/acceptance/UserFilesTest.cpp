// Every file the game reads meets deeply nested JSON, and every store that writes through a
// temporary file meets a full disk: nothing crashes, a bad user file is moved aside with the
// reason logged, and a failed write leaves no temporary file, logs the system's reason and keeps
// the previous file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/player/PlayerSaveStore.h"
#include "data/rows/DataTableFile.h"
#include "platform/core/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/render/SpriteAtlas.h"
#include "shell/assets/FontPreset.h"
#include "shell/assets/JsonLocallizationHelper.h"
#include "shell/assets/MaterialPreset.h"
#include "shell/entry/BuildInfo.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Platform::LogCapture;
using Platform::LogLevel;

// The tests are tables of stores or readers with lambdas, and one loop takes each entry through
// the same steps. The fixture supplies an empty directory and a log capture. For the stores, a
// file is prepared, the store's own code runs on it, and then the result, the log and the files
// left on disk are checked. The log is shared by the entries of a table, so it must be cleared
// before each store runs.
constexpr int kDepth = 70'000;

// Gives 140,000 characters with balanced brackets, so the text is well-formed JSON and only its
// depth can be the reason for refusing it.
std::string DeepArray() { return std::string(kDepth, '[') + std::string(kDepth, ']'); }

// Binary mode keeps the bytes exact, which the comparisons with the original text need. A file
// that cannot be opened reads as an empty string.
std::string Content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class UserFilesTest : public ::testing::Test {
 protected:
  // The test's name and the process id make the directory unique, so tests running in parallel
  // processes do not share files. Removing it first clears what an earlier process with the same
  // id may have left.
  UserFilesTest() {
    dir = fs::temp_directory_path() /
          ("corvel-userfiles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~UserFilesTest() override { fs::remove_all(dir); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and a
  // store can read it at once. Existing content is replaced.
  void Write(const char* name, const std::string& text) const { std::ofstream(dir / name, std::ios::binary) << text; }
  fs::path dir;
  LogCapture log;
};

// A user file nested 70,000 deep is unreadable: moved aside with the reason, the store starts
// empty, and the next save writes a file the next start reads.
TEST_F(UserFilesTest, DeeplyNestedUserFilesAreMovedAsideAndTheGamePlaysOn) {
  // Both functions receive the directory, not the file, and add the name themselves. `file` must
  // therefore be the name the store uses, as the loop writes and checks that path.
  struct Store {
    const char* file;
    std::string deepText;
    std::function<bool(const fs::path&)> loadIsEmpty;  // loads, true when it started empty
    std::function<bool(const fs::path&)> saveAndReload;
  };
  const std::vector<Store> stores = {
      {Data::PlayerSaveStore::FileName,
       R"({"userData": {"__type": "UserData", "value": {"userID": )" + DeepArray() + "}}}",
       [](const fs::path& d) { return !Data::PlayerSaveStore((d / "player.es3").string()).Load().has_value(); },
       [](const fs::path& d) {
         Data::UserData record(1);
         record.userID = "after";
         if (!Data::PlayerSaveStore((d / "player.es3").string()).Save(record)) return false;
         // A second store object does the loading, so the value can only have come from the file.
         auto loaded = Data::PlayerSaveStore((d / "player.es3").string()).Load();
         return loaded && loaded->userID == "after";
       }},
      {Platform::Framework::SettingComponent::kFileName, R"({"Agreement": )" + DeepArray() + "}",
       [](const fs::path& d) {
         Platform::Framework::SettingComponent settings;
         settings.SetFilePath(d.string());
         return settings.Count() == 0;
       },
       [](const fs::path& d) {
         {
           // The writing component lives in its own scope and is gone before another one reads the
           // file back.
           Platform::Framework::SettingComponent settings;
           settings.SetFilePath(d.string());
           settings.SetBool("Agreement", true);
           if (!settings.Save()) return false;
         }
         Platform::Framework::SettingComponent settings;
         settings.SetFilePath(d.string());
         return settings.GetBool("Agreement");
       }},
      {"playerprefs.json", R"({"currentDayKey": )" + DeepArray() + "}",
       [](const fs::path& d) { return !Platform::PlayerPrefs(d.string()).HasKey("currentDayKey"); },
       [](const fs::path& d) {
         {
           Platform::PlayerPrefs prefs(d.string());
           prefs.SetInt("currentDayKey", 3);
           if (!prefs.Save()) return false;
         }
         // The fallback 0 differs from the saved 3, so a failed read cannot pass.
         return Platform::PlayerPrefs(d.string()).GetInt("currentDayKey", 0) == 3;
       }},
  };
  for (const Store& store : stores) {
    SCOPED_TRACE(store.file);
    Write(store.file, store.deepText);
    // Without this, the message logged for the previous store would satisfy the check for this
    // one.
    log.ClearLines();
    EXPECT_TRUE(store.loadIsEmpty(dir));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 512 levels"));
    // The suffix goes after the whole name, as in playerprefs.json.bad, and the content must be
    // kept byte for byte.
    EXPECT_EQ(Content(dir / (std::string(store.file) + ".bad")), store.deepText);
    // The file must have been moved, not copied, which also leaves the name free for the save that
    // follows.
    EXPECT_FALSE(fs::exists(dir / store.file));
    EXPECT_TRUE(store.saveAndReload(dir));
  }
}

// Package assets and messages nested 70,000 deep are refused like any other broken asset.
TEST_F(UserFilesTest, DeeplyNestedAssetsAreRefused) {
  // The depth sits under an otherwise ordinary object with a name, and the same text serves each
  // reader except the dictionary, which gets an array.
  const std::string deepObject = R"({"name": "x", "children": )" + DeepArray() + "}";
  Platform::Framework::LocalizationComponent localization;
  JsonLocallizationHelper dictionary;
  // Refusal looks different from reader to reader: a null pointer, an empty optional or false.
  // Each lambda turns its own form into true, so the loop can treat them alike.
  const std::vector<std::pair<const char*, std::function<bool()>>> readers = {
      {"object template", [&] { return Platform::ObjectTemplate::Parse("Deep", deepObject) == nullptr; }},
      {"sprite atlas", [&] { return Platform::SpriteAtlas::Parse("Deep", deepObject, dir.string()) == nullptr; }},
      {"font preset", [&] { return FontPreset::Parse("Deep", deepObject) == nullptr; }},
      {"material preset", [&] { return MaterialPreset::Parse("Deep", deepObject) == nullptr; }},
      {"build info", [&] { return !BuildInfo::Parse(deepObject).has_value(); }},
      {"dictionary", [&] { return !dictionary.ParseData(localization, "[" + DeepArray() + "]", {}); }},
  };
  for (const auto& [name, refused] : readers) EXPECT_TRUE(refused()) << name;
}

// Every store that writes through "<file>.tmp" meets a full disk there.
TEST_F(UserFilesTest, AFullDiskLeavesNoTemporaryFileLogsWhyAndKeepsThePreviousFile) {
  // On Linux, writing to /dev/full fails with "No space left on device", which imitates a full
  // disk without filling one.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  struct Store {
    const char* file;
    std::string previous;                              // a good file of the store's own kind
    std::function<std::string(const fs::path&)> save;  // the failure's text (logged or thrown)
  };
  // The previous content must differ from what the save would write, or the last check could not
  // tell a kept file from a replaced one. Scene.bytes is given with its length, 10, because it
  // holds zero bytes: read as a C string it would end after two.
  const std::vector<Store> stores = {
      {Data::PlayerSaveStore::FileName, R"({"other": {"__type": "int32", "value": 1}})",
       [this](const fs::path& d) {
         // The result of Save is not used; the newest log line stands for the failure, so the
         // reason must be the last thing the store logs. The next two entries work the same way.
         Data::PlayerSaveStore((d / "player.es3").string()).Save(Data::UserData(1));
         return log.Lines().empty() ? std::string() : log.Lines().back().message;
       }},
      {Platform::Framework::SettingComponent::kFileName, R"({"previous": 1})",
       [this](const fs::path& d) {
         Platform::Framework::SettingComponent settings;
         settings.SetFilePath(d.string());
         settings.SetBool("Agreement", true);
         settings.Save();
         return log.Lines().empty() ? std::string() : log.Lines().back().message;
       }},
      {"playerprefs.json", R"({"previous": 1})",
       [this](const fs::path& d) {
         Platform::PlayerPrefs prefs(d.string());
         prefs.SetInt("LastCheckDate", 20240501);
         prefs.Save();
         return log.Lines().empty() ? std::string() : log.Lines().back().message;
       }},
      {"Scene.bytes", std::string("\x08\x02\x00\x04Main\x01\x00", 10),
       [](const fs::path& d) {
         // This writer reports failure by throwing, not through the log. If nothing is thrown, the
         // empty string returned below fails the text check in the loop.
         try {
           DataTableFile::WriteBytesFile(DataTableFile::ParseText("Scene", "\t2\t\tMain\t1\tProcedureLevel\n"),
                                         d / "Scene.bytes");
         } catch (const std::exception& e) {
           return std::string(e.what());
         }
         return std::string();
       }},
  };
  for (const Store& store : stores) {
    SCOPED_TRACE(store.file);
    const fs::path file = dir / store.file;
    fs::remove(file);
    // The previous file is written directly, before the link exists, so this write does not meet
    // the full disk.
    Write(store.file, store.previous);
    fs::create_symlink("/dev/full", file.string() + ".tmp");
    log.ClearLines();
    const std::string failure = store.save(dir);
    // The message must name the temporary file and carry the system's own reason.
    EXPECT_NE(failure.find("cannot write '" + file.string() + ".tmp': No space left on device"), std::string::npos)
        << failure;
    // symlink_status looks at the link itself and not at the device behind it, so this asks
    // whether the store removed its temporary entry.
    EXPECT_FALSE(fs::exists(fs::symlink_status(file.string() + ".tmp")));
    // After a failed write, the temporary file must not have been moved over the good one.
    EXPECT_EQ(Content(file), store.previous);
  }
}

}  // namespace
}  // namespace Corvel
