// Runs the real executable: headless with an input script, and in a window on SDL's offscreen
// driver, checking the screenshot has drawn content.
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

int RunCorvel(const std::string& arguments, const std::string& environment = "") {
  std::string command = environment + " " + std::string(CORVEL_BINARY_DIR) + "/corvel " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Executable, HeadlessRunWithAScriptAcceptsConsentAndReachesTheScene) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-headless");
  fs::path script = fs::path(dir) / "input.txt";
  std::ofstream(script) << "# accept the consent form once it shows\n"
                           "40 click UIAgreementForm/popup_bg/Accept\n"
                           "60 tap 10 10\n";
  ASSERT_EQ(RunCorvel("--headless --frames 400 --seed 3 --user-dir " + dir + " --script " + script.string()), 0);
  std::string log = ReadFile(fs::path(dir) / "corvel.log");
  EXPECT_NE(log.find("Load scene 'Assets/GameMain/Scenes/Main/Main.scene' OK."), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(fs::path(dir) / "settings.json"));
  fs::remove_all(dir);
}

TEST(Executable, BadOptionsFailWithoutCrashing) {
  EXPECT_NE(RunCorvel("--frames -3 --headless"), 0);
  EXPECT_NE(RunCorvel("--no-such-option"), 0);
}

TEST(Executable, WindowDrawsShapesAndText) {
  std::string dir = Testing::GameHarness::MakeTempDir("exe-window");
  fs::path shot = fs::path(dir) / "shot.png";
  int code = RunCorvel("--frames 90 --user-dir " + dir + " --screenshot " + shot.string(),
                 "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(code, 0);
  if (!fs::exists(shot)) GTEST_SKIP() << "no window could be opened here";
  SDL_Surface* image = IMG_Load(shot.string().c_str());
  ASSERT_NE(image, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> colours;
  auto* pixels = static_cast<Uint32*>(rgba->pixels);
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
