/*
 * Checks how an input script turns text into commands ordered by frame, and how it reports what it
 * cannot read. Problems are collected as messages in the script object, so the tests look at the
 * errors and the commands side by side. Parsing is tested on strings, loading on files in a
 * temporary folder.
 */
#include "platform/ui/InputScript.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Corvel::Platform {
namespace {

namespace fs = std::filesystem;

TEST(InputScriptTest, GoodLinesBecomeCommandsInFrameOrder) {
  const auto script = InputScript::Parse(
      "# accept, then touch\n"
      "40 click UIAgreementForm/popup_bg/Accept   # by path\n"
      "\n"
      "  12 tap 375 535.5\n");
  EXPECT_TRUE(script.errors().empty());
  ASSERT_EQ(script.commands().size(), 2u);
  // Frame 12 comes first although its line is last in the text.
  EXPECT_EQ(script.commands()[0].frame, 12);
  EXPECT_EQ(script.commands()[0].kind, InputScript::Command::Kind::Tap);
  EXPECT_FLOAT_EQ(script.commands()[0].y, 535.5f);
  // The trailing comment and the spaces before it are not part of the path.
  EXPECT_EQ(script.commands()[1].path, "UIAgreementForm/popup_bg/Accept");
}

TEST(InputScriptTest, EachBadLineIsAnErrorNamingItsLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"abc click X", "'abc' is not a frame number"},
      {"-4 tap 1 2", "'-4' is not a frame number"},
      {"10", "needs a command"},
      {"10 click", "click needs an object path"},
      {"10 tap 1", "tap needs two numbers"},
      {"10 tap 1 2 3", "tap needs two numbers"},
      {"10 tap x 2", "tap needs two numbers"},
      {"10 tap nan 2", "tap needs two numbers"},
      {"10 press Accept", "unknown command 'press'"},
  };
  for (const auto& c : cases) {
    const auto script = InputScript::Parse(std::string("5 tap 1 1\n") + c.line + "\n", "input.txt");
    ASSERT_EQ(script.errors().size(), 1u) << c.line;
    // rfind with position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(script.errors()[0].rfind("input.txt:2: ", 0), 0u) << script.errors()[0];
    EXPECT_NE(script.errors()[0].find(c.message), std::string::npos) << script.errors()[0];
  }
}

TEST(InputScriptTest, AFileThatIsMissingOrAFolderIsAnError) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("corvel-script-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  EXPECT_NE(InputScript::Load((dir / "none.txt").string()).errors().at(0).find("does not exist"), std::string::npos);
  EXPECT_NE(InputScript::Load(dir.string()).errors().at(0).find("is a folder"), std::string::npos);
  // The temporary stream closes at the end of the statement, so the text is on disk before it is
  // loaded.
  std::ofstream(dir / "ok.txt") << "3 tap 1 1\n";
  const auto script = InputScript::Load((dir / "ok.txt").string());
  EXPECT_TRUE(script.errors().empty());
  EXPECT_EQ(script.commands().size(), 1u);
  std::ofstream(dir / "empty.txt");
  // A file with no lines is a valid script without commands.
  EXPECT_TRUE(InputScript::Load((dir / "empty.txt").string()).errors().empty());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Corvel::Platform
