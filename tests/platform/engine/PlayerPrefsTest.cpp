/*
 * Stores preferences, reads them back through a new Engine or a new PlayerPrefs on the same
 * directory, and checks that values and their types survive. Destroying the engine saves them, as
 * does an explicit Save(). Each test works in a directory of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  PlayerPrefsTest() {
    // Named after the running test, so tests do not share files. It is removed first in case an
    // earlier run stopped before its destructor.
    dir = fs::path(CORVEL_BINARY_DIR) / "test-output" /
          ("prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~PlayerPrefsTest() override { fs::remove_all(dir); }
  EngineOptions Options() const {
    EngineOptions o;
    o.userDir = dir.string();
    return o;
  }
  LogCapture log;
  fs::path dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveAcrossEnginesWithTheirTypes) {
  {
    Engine first(Options());
    PlayerPrefs& prefs = PlayerPrefs::Current();
    prefs.SetInt("level", 7);
    prefs.SetFloat("volume", 0.35f);
    // A whole number, to show that the file keeps the type: it must come back as a float and not
    // as an int.
    prefs.SetFloat("whole", 2.0f);
    prefs.SetString("name", "Ada \"the\" player");
    prefs.SetInt("gone", 1);
    prefs.DeleteKey("gone");
  }  // saved when the engine goes
  Engine second(Options());
  PlayerPrefs& prefs = second.playerPrefs();
  EXPECT_EQ(prefs.GetInt("level"), 7);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.35f);
  EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
  EXPECT_EQ(prefs.GetInt("whole", -1), -1);  // a float is not an int
  EXPECT_EQ(prefs.GetString("name"), "Ada \"the\" player");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("missing", "dflt"), "dflt");
  prefs.DeleteAll();
  EXPECT_TRUE(prefs.Save());
  // A new object reads the file again, so this checks what was saved and not what prefs holds in
  // memory.
  EXPECT_FALSE(PlayerPrefs(dir.string()).HasKey("level"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsMovedAsideAndPrefsStartEmpty) {
  { std::ofstream(dir / "playerprefs.json") << "{\"level\": 3,"; }
  // The file ends after a comma, so it does not parse. Loading renames it with .bad, which keeps
  // the old content when Save() writes a new file.
  PlayerPrefs prefs(dir.string());
  EXPECT_FALSE(prefs.HasKey("level"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "playerprefs.json.bad"));
  EXPECT_TRUE(fs::exists(dir / "playerprefs.json.bad"));
  EXPECT_FALSE(fs::exists(dir / "playerprefs.json"));
  prefs.SetInt("level", 4);
  EXPECT_TRUE(prefs.Save());
  EXPECT_EQ(PlayerPrefs(dir.string()).GetInt("level"), 4);
}

TEST_F(PlayerPrefsTest, WithoutADirectoryTheyStayInMemory) {
  Engine engine;
  PlayerPrefs& prefs = engine.playerPrefs();
  prefs.SetInt("a", 1);
  // Having no file to write to counts as success, so callers need no special case for it.
  EXPECT_TRUE(prefs.Save());
  EXPECT_TRUE(prefs.filePath().empty());
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace Corvel::Platform
