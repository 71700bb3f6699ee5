// corvel: the game executable. A window through SDL, or --headless with a virtual 750 x 1560
// screen, a fixed frame step and no audio device; both run the same game code.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include "app/BattleLaunch.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/World.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/UIRenderer.h"
#include "shell/entry/GameFrameworkSetup.h"

namespace {

using namespace Corvel;
using namespace Corvel::Platform;

std::string DefaultUserDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/corvel";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/corvel";
  return "corvel-data";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Corvel: an army-defence game"};
  bool headless = false;
  int frames = -1;
  std::string userDir = DefaultUserDir();
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::string scriptPath;
  std::string screenshotPath;
  std::string battle;
  cli.add_flag("--headless", headless, "No window and no audio device; fixed 0.02 s frames");
  cli.add_option("--frames", frames, "Stop after N frames and exit 0")->check(CLI::NonNegativeNumber);
  cli.add_option("--user-dir", userDir, "Where settings, preferences, the save file and logs live");
  cli.add_option("--seed", seed, "Seed of the one random source")->each([&](const std::string&) { seedGiven = true; });
  cli.add_option("--script", scriptPath, "Timed input: '<frame> click <path>' or '<frame> tap <x> <y>' lines");
  cli.add_option("--screenshot", screenshotPath, "Save the last frame as a PNG (window mode)");
  cli.add_option("--battle", battle, "Start a battle after the start-up: mainline:EPISODE:LEVEL, dungeon:TIER or boss:FIGHT");
  CLI11_PARSE(cli, argc, argv);
  std::optional<BattleLaunch::Target> battleTarget;
  if (!battle.empty()) {
    std::string error;
    battleTarget = BattleLaunch::Parse(battle, error);
    if (!battleTarget) {
      std::cerr << error << std::endl;
      return 2;
    }
  }

  std::error_code error;
  std::filesystem::create_directories(userDir, error);
  if (error) {
    Log::Error("Can not create the user dir '{0}': {1}", userDir, error.message());
    return 1;
  }
  if (!Log::SetLogFile((std::filesystem::path(userDir) / "corvel.log").string()))
    Log::Warning("Can not open the log file in '{0}'.", userDir);
  Random::Instance().Seed(seedGiven ? seed : static_cast<std::uint32_t>(std::random_device{}()));

  EngineOptions options;
  options.headless = headless;
  options.userDir = userDir;
  Engine engine(options);

  std::unique_ptr<IRenderer> renderer;
  SdlRenderer* window = nullptr;
  if (!headless) {
    auto sdl = SdlRenderer::Create({});
    if (sdl) {
      window = sdl.get();
      renderer = std::move(sdl);
    } else {
      Log::Warning("No window could be opened: running headless.");
      headless = true;
    }
  }
  if (!renderer) renderer = std::make_unique<NullRenderer>(750, 1560);

  RenderSystem renderSystem(renderer.get());
  EventSystem eventSystem;
  UIRenderer uiRenderer;
  engine.AddSystem(&Framework::FrameworkHost::Instance());
  engine.AddSystem(&eventSystem);
  Tweens::Install(engine);
  if (window) {
    engine.AddSystem(&renderSystem);
    uiRenderer.Attach(&renderSystem);
  }
  std::unique_ptr<BattleLaunch> battleLaunch;
  if (battleTarget) {
    battleLaunch = std::make_unique<BattleLaunch>(*battleTarget, std::cout);
    engine.AddSystem(battleLaunch.get());
  }
  InputScript script;
  if (!scriptPath.empty()) {
    script = InputScript::Load(scriptPath);
    engine.AddSystem(&script);
  }

  GameFrameworkOptions frameworkOptions;
  frameworkOptions.realAudio = !headless;
  GameFrameworkSetup::Build(engine.world(), frameworkOptions);

  Log::Info("Corvel started ({0}).", headless ? "headless" : "window");
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  const auto frameBudget = std::chrono::microseconds(16667);
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    if (window) window->PollEvents();
    if (engine.quitRequested()) break;
    float delta = options.fixedFrameStep;
    if (!headless) {
      auto now = Clock::now();
      delta = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
    }
    auto frameStart = Clock::now();
    engine.Tick(delta);
    if (!headless) {
      auto spent = Clock::now() - last;
      if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    } else if (frames < 0) {
      // An open-ended headless run keeps real time instead of spinning a core.
      auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.fixedFrameStep));
      auto spent = Clock::now() - frameStart;
      if (spent < step) std::this_thread::sleep_for(step - spent);
    }
  }
  if (battleLaunch) battleLaunch->Finish();
  if (!screenshotPath.empty()) {
    if (window && window->SaveScreenshot(screenshotPath)) Log::Info("Screenshot saved to '{0}'.", screenshotPath);
    else Log::Warning("No screenshot taken (it needs the window).");
  }
  Framework::FrameworkHost::Instance().Shutdown();
  Log::Info("Corvel stopped.");
  return 0;
}
