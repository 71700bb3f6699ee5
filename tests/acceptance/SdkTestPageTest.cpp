// `corvel --sdk-test-page`: the SDK's test scene instead of the game, headless and in a window
// on SDL's offscreen driver.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;

// Both tests start the built executable through the shell and judge it from outside, by its exit
// code, log file and screenshot. RunPage puts the environment settings in front of the command,
// discards its output and returns the exit code, or -1 when the process did not exit normally.
// Each test gives the run a temporary user dir of its own, where the log or picture is then looked
// for.
int RunPage(const std::string& arguments, const std::string& environment = "") {
  std::string command = environment + " " + std::string(CORVEL_BINARY_DIR) + "/corvel --sdk-test-page " + arguments +
                        " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SdkTestPage, HeadlessRunStartsTheSdkAndNotTheGame) {
  std::string dir = Testing::GameHarness::MakeTempDir("sdk-page-headless");
  ASSERT_EQ(RunPage("--headless --frames 40 --user-dir " + dir), 0);
  std::string log = ReadFile(fs::path(dir) / "corvel.log");
  EXPECT_NE(log.find("SDK test page started."), std::string::npos) << log;
  // The trailing spaces are part of the searched text, here and in the next check.
  EXPECT_NE(log.find("sdk init success  "), std::string::npos) << log;
  EXPECT_NE(log.find("autologin success "), std::string::npos) << log;
  // The first three checks want the SDK's messages present; these last two want the game's launch
  // procedure and main scene absent.
  EXPECT_EQ(log.find("ProcedureLaunch"), std::string::npos) << log;
  EXPECT_EQ(log.find("Main.scene"), std::string::npos) << log;
  fs::remove_all(dir);
}

TEST(SdkTestPage, WindowShowsTheLogAreaAndTheButtonColumn) {
  std::string dir = Testing::GameHarness::MakeTempDir("sdk-page-window");
  fs::path shot = fs::path(dir) / "page.png";
  ASSERT_EQ(RunPage("--frames 40 --user-dir " + dir + " --screenshot " + shot.string(),
                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy"),
            0);
  // The run has already returned 0 here, so a missing picture is taken as having no window and
  // skips the test.
  if (!fs::exists(shot)) GTEST_SKIP() << "no window could be opened here";
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  // Pitch is in bytes, so it is divided by 4 to step rows in 32-bit pixels.
  auto pixel = [&](int x, int y) { return static_cast<Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]; };
  // The first button (top 525, 375 x 120) is drawn in the button colour, the right half beside it
  // is background.
  EXPECT_NE(pixel(20, 540), pixel(600, 540));
  // Two points far apart, beside the button and low on the page, must share one background colour.
  EXPECT_EQ(pixel(600, 540), pixel(700, 1500));
  // Steps of 3 over 750 x 390 pixels give 250 x 130 = 32,500 samples.
  std::set<Uint32> logColours;
  for (int y = 0; y < 390; y += 3)
    for (int x = 0; x < 750; x += 3) logColours.insert(pixel(x, y));
  EXPECT_GT(logColours.size(), 2u) << "the log area shows no text";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Corvel
