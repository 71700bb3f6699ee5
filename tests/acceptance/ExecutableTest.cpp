// Runs the real executable: headless with an input script, and in a window on SDL's offscreen
// driver, checking the screenshot has drawn content.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <regex>
#include <set>
#include <vector>
#include <sstream>

#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

// Runs the binary through the shell, with the environment as VAR=value words before the command,
// and waits for it to end. Arguments are not quoted, so a path with a space would be split in two.
// Returns the exit code, or -1 when the status is not a normal exit.
int RunCorvel(const std::string& arguments, const std::string& environment = "") {
  std::string command = environment + " " + std::string(CORVEL_BINARY_DIR) + "/corvel " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty string. A check that some text is absent would
// then pass, so callers pair it with a check for text that must be there.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Executable, HeadlessRunWithAScriptAcceptsConsentAndReachesTheScene) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-headless");
  fs::path script = fs::path(dir) / "input.txt";
  // The stream is a temporary, closed at the end of the statement, so the script is complete on
  // disk before the executable starts.
  std::ofstream(script) << "# accept the consent form once it shows\n"
                           "40 click UIAgreementForm/popup_bg/Accept\n"
                           "60 tap 10 10\n";
  ASSERT_EQ(RunCorvel("--headless --frames 400 --seed 3 --user-dir " + dir + " --script " + script.string()), 0);
  std::string log = ReadFile(fs::path(dir) / "corvel.log");
  // A zero exit code only says that the frames ran; this log line shows that consent was accepted
  // and the game went on to the scene.
  EXPECT_NE(log.find("Load scene 'Assets/GameMain/Scenes/Main/Main.scene' OK."), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(fs::path(dir) / "settings.json"));
  fs::remove_all(dir);
}

struct RunResult {
  int code;
  std::string output;  // stdout and stderr
};

RunResult RunCorvelCapturing(const std::string& arguments, const std::string& dir) {
  const fs::path output = fs::path(dir) / "output.txt";
  // The order of the redirects matters: stdout goes to the file first, then stderr joins it. Each
  // call overwrites the file, so the text belongs to one run.
  std::string command = std::string(CORVEL_BINARY_DIR) + "/corvel " + arguments + " >" + output.string() + " 2>&1";
  int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(output)};
}

// The example scripts of the README (the blocks that start with "# frame"), so they stay true.
std::vector<std::string> ReadmeScripts() {
  std::istringstream readme(ReadFile(fs::path(CORVEL_SOURCE_DIR) / "README.md"));
  std::vector<std::string> scripts;
  std::string line, block;
  bool inBlock = false;
  while (std::getline(readme, line)) {
    // A line starting with the fence both opens and closes a block, and a language name after it
    // does no harm. The block is judged at its closing fence, so one left open at the end of the
    // README is dropped.
    if (line.rfind("```", 0) == 0) {
      if (inBlock && block.rfind("# frame", 0) == 0) scripts.push_back(block);
      inBlock = !inBlock;
      block.clear();
    } else if (inBlock) {
      block += line + "\n";
    }
  }
  return scripts;
}

TEST(Executable, TheReadmeScriptsPassTheConsentFormAndReachTheLoading) {
  const auto scripts = ReadmeScripts();
  // Without a minimum, a README whose blocks no longer match would give an empty loop and a test
  // that passes.
  ASSERT_GE(scripts.size(), 2u) << "the README shows a click and a tap script";
  for (const auto& text : scripts) {
    SCOPED_TRACE(text);
    std::string dir = Testing::GameHarness::MakeTempDir("exe-readme");
    fs::path script = fs::path(dir) / "input.txt";
    std::ofstream(script) << text;
    ASSERT_EQ(RunCorvel("--headless --frames 300 --seed 1 --user-dir " + dir + " --script " + script.string()), 0);
    std::string log = ReadFile(fs::path(dir) / "corvel.log");
    EXPECT_EQ(log.find("no active object"), std::string::npos) << log;
    EXPECT_NE(log.find("Load scene 'Assets/GameMain/Scenes/Main/Main.scene' OK."), std::string::npos) << log;
    fs::remove_all(dir);
  }
}

TEST(Executable, EveryOptionIsInTheReadmeTable) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-help");
  const RunResult help = RunCorvelCapturing("--help", dir);
  EXPECT_EQ(help.code, 0);
  const std::string readme = ReadFile(fs::path(CORVEL_SOURCE_DIR) / "README.md");
  std::istringstream words(help.output);
  std::string word;
  int options = 0;
  while (words >> word) {
    // The help text is read word by word; only words starting with two dashes count as options,
    // and --help itself is left out.
    if (word.rfind("--", 0) != 0 || word == "--help") continue;
    ++options;
    // Looks for the start of a table cell: for --frames the text is "| `--frames". The closing
    // backtick is not part of it, so a cell may name the option's value as well.
    EXPECT_NE(readme.find("| `" + word), std::string::npos) << word << " is missing from the README's table";
  }
  EXPECT_GE(options, 6);
  fs::remove_all(dir);
}

TEST(Executable, BadInputIsOneMessageNamingTheOptionOrLineAndExitCode2) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-bad");
  std::ofstream(fs::path(dir) / "bad.txt") << "# fine\n40 click UIAgreementForm/popup_bg/Accept\n60 tap 10\n";
  struct Case {
    std::string arguments;
    std::string message;
  };
  // Each case pairs arguments with a part of the expected message. The value 99999999999 is all
  // digits but too large for a 32-bit integer, and it is refused in the same words as text.
  const std::vector<Case> cases = {
      {"--frames abc", "--frames: 'abc' is not a whole number"},
      {"--frames -3", "--frames: '-3' is not a whole number"},
      {"--frames 99999999999", "--frames: '99999999999' is not a whole number"},
      {"--seed 7x", "--seed: '7x' is not a whole number"},
      {"--no-such-option", "--no-such-option"},
      {"--script " + dir + "/missing.txt", "--script: '" + dir + "/missing.txt' does not exist"},
      {"--script " + dir, "--script: '" + dir + "' is a folder"},
      {"--script " + dir + "/bad.txt", "--script: " + dir + "/bad.txt:3: tap needs two numbers"},
      {"--headless --screenshot " + dir + "/shot.png", "--screenshot needs the window"},
      {"--screenshot " + dir + "/no/such/folder/shot.png", "--screenshot: the folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The user folder does not exist beforehand and is shared by all cases, so the check after the
    // loop shows that none of them created it.
    const RunResult run = RunCorvelCapturing(c.arguments + " --user-dir " + dir + "/user", dir);
    EXPECT_EQ(run.code, 2) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[INFO]"), std::string::npos) << "the game did not start: " << run.output;
    EXPECT_LE(std::count(run.output.begin(), run.output.end(), '\n'), 3) << run.output;
  }
  EXPECT_FALSE(fs::exists(fs::path(dir) / "user")) << "bad input touches no user file";
  fs::remove_all(dir);
}

TEST(Executable, EachRunStartsItsOwnLogWithVersionDateAndTime) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-log");
  // Five runs against four kept logs: corvel.log is the newest, .1 to .3 are the three before it,
  // and the first run's log is gone, so no .4 may appear.
  for (int run = 0; run < 5; ++run) ASSERT_EQ(RunCorvel("--headless --frames 1 --user-dir " + dir), 0);
  const std::regex firstLine(R"(^\[INFO\] Corvel [0-9][^ ]*, run started \d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} local time \(headless\)\.\n)");
  for (const std::string name : {"corvel.log", "corvel.log.1", "corvel.log.2", "corvel.log.3"}) {
    const std::string log = ReadFile(fs::path(dir) / name);
    EXPECT_TRUE(std::regex_search(log, firstLine)) << name << ":\n" << log.substr(0, 200);
    // The search starts at 40 to pass the first line's own "run started", which with a
    // five-character version begins at 21. A second hit would mean that two runs share the file.
    EXPECT_EQ(log.find("run started", 40), std::string::npos) << name << " holds one run";
  }
  EXPECT_FALSE(fs::exists(fs::path(dir) / "corvel.log.4"));
  fs::remove_all(dir);
}

TEST(Executable, WindowDrawsShapesAndText) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-window");
  fs::path shot = fs::path(dir) / "shot.png";
  // The offscreen and dummy drivers let the windowed path run on a machine without a display or
  // sound device.
  int code = RunCorvel("--frames 90 --user-dir " + dir + " --screenshot " + shot.string(),
                 "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(code, 0);
  // A clean exit without a picture is taken as no window being available, so the test is skipped,
  // not failed.
  if (!fs::exists(shot)) GTEST_SKIP() << "no window could be opened here";
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr);
  // Converted to four bytes per pixel whatever the format of the loaded image, so that the pixels
  // can be read as Uint32 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> colours;
  auto* pixels = static_cast<Uint32*>(rgba->pixels);
  // Samples every seventh pixel both ways, 108 by 223 points on a 750 by 1560 frame. The pitch is
  // in bytes and may include padding, so a row is pitch / 4 pixels long, not the width.
  for (int y = 0; y < rgba->h; y += 7)
    for (int x = 0; x < rgba->w; x += 7) colours.insert(pixels[y * (rgba->pitch / 4) + x]);
  EXPECT_EQ(rgba->w, 750);
  EXPECT_EQ(rgba->h, 1560);
  EXPECT_GT(colours.size(), 3u) << "the frame is nearly blank";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Corvel
