// corvel: the game executable. A window through SDL, or --headless with a virtual 750 x 1560
// screen, a fixed frame step and no audio device; both run the same game code.
// Bad command-line input (an unknown option, a value that does not parse, a script that can not
// be read or has a bad line) is one message naming the option or the line, and exit code 2.
#include <CLI/CLI.hpp>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "app/BattleLaunch.h"
#include "battle/debug/BattleDebugDraw.h"
#include "app/SdkTestPageLaunch.h"
#include "app/UpdateOptions.h"
#include "platform/core/DateTime.h"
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
#include "shell/entry/BuildInfo.h"
#include "shell/entry/GameFrameworkSetup.h"

namespace {

using namespace Corvel;
using namespace Corvel::Platform;

namespace fs = std::filesystem;

// Returned for command-line input that can not be used; a run that starts and then fails returns 1
// instead.
constexpr int ExitBadInput = 2;
constexpr int KeptPreviousLogs = 3;

// A variable that is set but empty counts as unset. With neither variable usable, the data goes
// into a folder relative to the current one.
std::string DefaultUserDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/corvel";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/corvel";
  return "corvel-data";
}

// Everything the command line sets. A new option is a field here and one line in AddOptions.
struct RunOptions {
  bool headless = false;
  int frames = -1;  // -1 runs until the window closes or the game quits
  std::string userDir = DefaultUserDir();
  // Empty means no seed was given, which main must tell apart from a seed of 0.
  std::optional<std::uint32_t> seed;
  std::string scriptPath;
  std::string screenshotPath;
  std::optional<BattleLaunch::Target> battle;
  bool debugDraw = false;
};

// A whole number from `low` to `high`; the message names the value (CLI11 adds the option).
CLI::Validator WholeNumber(long long low, long long high) {
  return CLI::Validator(
      [low, high](std::string& value) -> std::string {
        long long parsed = 0;
        std::size_t used = 0;
        try {
          parsed = std::stoll(value, &used);
        } catch (const std::exception&) {
          used = 0;
        }
        // stoll stops at the first character that is not a digit, so "12x" uses 2 of 3 characters
        // and is refused. Text without a number, or one too big for long long, throws and ends
        // here with `used` at 0.
        if (used == 0 || used != value.size() || parsed < low || parsed > high)
          return fmt::format("'{0}' is not a whole number from {1} to {2}", value, low, high);
        return {};
      },
      fmt::format("{0}..{1}", low, high));
}

// The folder a file is to be written in must exist.
CLI::Validator FileInExistingFolder() {
  return CLI::Validator(
      [](std::string& value) -> std::string {
        fs::path parent = fs::path(value).parent_path();
        std::error_code error;
        // A bare file name has an empty parent and means the current folder, so it passes. The
        // overload taking an error code reports a folder that can not be examined as missing
        // instead of throwing.
        if (!parent.empty() && !fs::is_directory(parent, error))
          return fmt::format("the folder '{0}' does not exist", parent.string());
        return {};
      },
      "FILE");
}

// The options write straight into `run`, and some callbacks hold a reference to it, so `run` has
// to outlive the parse.
void AddOptions(CLI::App& cli, RunOptions& run) {
  cli.add_flag("--headless", run.headless, "No window and no audio device; fixed 0.02 s frames");
  // The check starts at 0, so the open-ended -1 can only come from the default; 0 builds
  // everything and runs no frame.
  cli.add_option("--frames", run.frames, "Stop after N frames and exit 0")->check(WholeNumber(0, INT_MAX));
  cli.add_option("--user-dir", run.userDir, "Where settings, preferences, the save file and logs live");
  cli.add_option_function<std::uint32_t>("--seed", [&run](const std::uint32_t& seed) { run.seed = seed; },
                                         "Seed of the one random source")
      ->check(WholeNumber(0, UINT32_MAX));
  cli.add_option("--script", run.scriptPath,
                 "Timed input: '<frame> click <path>' or '<frame> tap <x> <y>' lines");
  cli.add_option("--screenshot", run.screenshotPath, "Save the last frame as a PNG (window only)")
      ->check(FileInExistingFolder());
  cli.add_option_function<std::string>(
         "--battle",
         [&run](const std::string& text) {
           std::string error;
           run.battle = BattleLaunch::Parse(text, error);
           // Thrown as one of CLI11's parse errors, so a bad battle text reaches the same catch in
           // main as any other bad option.
           if (!run.battle) throw CLI::ValidationError("--battle", error);
         },
         "Start a battle after the start-up: mainline:EPISODE:LEVEL, dungeon:TIER or boss:FIGHT");
  cli.add_flag("--debug-draw", run.debugDraw,
               "Draw the world grid (1-unit cells), the cell under the mouse and the debug markers (window only)");
}

// Checks that only hold across options; empty when they agree.
std::string CheckCombination(const RunOptions& run) {
  // Covers only a headless run that was asked for. One that falls back to headless because no
  // window opened is reported after the frame loop.
  if (!run.screenshotPath.empty() && run.headless) return "--screenshot needs the window; drop --headless";
  return {};
}

int BadInput(const std::string& message) {
  std::fprintf(stderr, "corvel: %s\nRun 'corvel --help' to see the options.\n", message.c_str());
  return ExitBadInput;
}

// The version in the package's build info, read before the framework exists so that the log's
// first line can carry it.
std::string PackageVersion() {
  for (const auto& root : GameFrameworkSetup::DefaultPackageRoots()) {
    std::ifstream file(fs::path(root) / "GameMain/BuiltinData/BuildInfo.json");
    if (!file) continue;
    std::stringstream text;
    text << file.rdbuf();
    // A build info that does not parse or has an empty version does not end the search; the next
    // root is tried.
    if (auto info = BuildInfo::Parse(text.str()); info && !info->GameVersion.empty()) return info->GameVersion;
  }
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Corvel: an army-defence game"};
  RunOptions run;
  AddOptions(cli, run);
  UpdateOptions updateOptions;
  updateOptions.AddTo(cli);
  SdkTestPageLaunch sdkTestPage;
  sdkTestPage.AddTo(cli);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    return BadInput(error.what());
  }
  if (std::string problem = CheckCombination(run); !problem.empty()) return BadInput(problem);

  InputScript script;
  if (!run.scriptPath.empty()) {
    script = InputScript::Load(run.scriptPath);
    if (!script.errors().empty()) {
      std::string message = "--script: " + script.errors().front();
      // All the script's errors go into one message, each on a line with its own prefix, so they
      // can be mended in one go.
      for (std::size_t i = 1; i < script.errors().size(); ++i) message += "\n--script: " + script.errors()[i];
      return BadInput(message);
    }
  }

  std::error_code error;
  fs::create_directories(run.userDir, error);
  // Done before the log file is opened, since that file lives in this folder. The folder test also
  // catches a path that exists without being a folder.
  if (error || !fs::is_directory(run.userDir)) {
    return BadInput(fmt::format("--user-dir: can not make the folder '{0}': {1}", run.userDir,
                                error ? error.message() : "a file of that name is in the way"));
  }
  const std::string version = PackageVersion();
  // A log file that can not be opened costs only a warning; the run goes on.
  if (!Log::StartRunLogFile((fs::path(run.userDir) / "corvel.log").string(), KeptPreviousLogs))
    Log::Warning("Can not open the log file in '{0}'.", run.userDir);

  // The window is tried first, so a run that falls back to headless is headless throughout.
  std::unique_ptr<IRenderer> renderer;
  SdlRenderer* window = nullptr;
  bool headless = run.headless;
  if (!headless) {
    auto sdl = SdlRenderer::Create({});
    if (sdl) {
      // Taken before the move below hands ownership to `renderer`. From here on a null `window`
      // means that there is none, and the code below tests it rather than the --headless flag.
      window = sdl.get();
      renderer = std::move(sdl);
    } else {
      headless = true;
    }
  }
  Log::Info("Corvel {0}, run started {1} local time ({2}).", version, DateTime::Now().ToString(),
            headless ? "headless" : "window");
  if (headless && !run.headless) Log::Warning("No window could be opened: running headless.");
  if (!renderer) renderer = std::make_unique<NullRenderer>(750, 1560);
  // Without --seed each run draws its own seed. Seeding comes before the engine and the scene are
  // built, so random numbers used while building follow the seed too.
  Random::Instance().Seed(run.seed ? *run.seed : static_cast<std::uint32_t>(std::random_device{}()));

  EngineOptions options;
  options.headless = headless;
  options.userDir = run.userDir;
  Engine engine(options);
  engine.application().SetVersion(version);

  RenderSystem renderSystem(renderer.get());
  EventSystem eventSystem;
  UIRenderer uiRenderer;
  engine.AddSystem(&Framework::FrameworkHost::Instance());
  engine.AddSystem(&eventSystem);
  Tweens::Install(engine);
  // The render system is only added to the engine when there is a window; a headless run ticks the
  // game without it and leaves the UI renderer unattached.
  if (window) {
    engine.AddSystem(&renderSystem);
    uiRenderer.Attach(&renderSystem);
  }
  std::unique_ptr<BattleLaunch> battleLaunch;
  if (run.battle) {
    battleLaunch = std::make_unique<BattleLaunch>(*run.battle, std::cout);
    engine.AddSystem(battleLaunch.get());
  }
  if (!run.scriptPath.empty()) {
    Log::Info("Input script '{0}': {1} commands.", run.scriptPath, script.commands().size());
    engine.AddSystem(&script);
  }

  GameFrameworkOptions frameworkOptions;
  // Follows the mode the run ended up in, so a run that fell back to headless opens no audio
  // device either.
  frameworkOptions.realAudio = !headless;
  // The test page takes the place of the game's own set-up; the two are never built together.
  // Without a window it gets a null render system and is built but not drawn.
  if (sdkTestPage.requested()) {
    if (!sdkTestPage.Build(engine, window ? &renderSystem : nullptr)) return 1;
  } else {
    GameFrameworkSetup::Build(engine.world(), frameworkOptions);
  }
  updateOptions.Apply();
  // Without a window the flag is ignored and no message is given.
  if (run.debugDraw && window) {
    BattleDebugDraw::Install(renderSystem);
    BattleDebugDraw::AddSceneTools(engine.world());
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  const auto frameBudget = std::chrono::microseconds(16667);
  for (int frame = 0; run.frames < 0 || frame < run.frames; ++frame) {
    if (window) window->PollEvents();
    // A quit asked for during a tick takes effect here, so that tick is completed and no further
    // one starts.
    if (engine.quitRequested()) break;
    float delta = options.fixedFrameStep;
    if (!headless) {
      auto now = Clock::now();
      // Capped so that a long stall does not turn into one huge step: after a pause of 2 s the
      // game moves on by 0.1 s.
      delta = std::min(0.1f, std::chrono::duration<float>(now - last).count());
      last = now;
    }
    auto frameStart = Clock::now();
    engine.Tick(delta);
    if (!headless) {
      // `last` was set at this frame's start, so a tick of 5 ms sleeps for about 11.7 ms. A frame
      // over the budget does not sleep, and the lost time is not made up by shorter frames.
      auto spent = Clock::now() - last;
      // A headless run with a frame count takes neither sleep and goes as fast as it can; its
      // fixed step keeps game time independent of the clock.
      if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    } else if (run.frames < 0) {
      // An open-ended headless run keeps real time instead of spinning a core.
      auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(options.fixedFrameStep));
      auto spent = Clock::now() - frameStart;
      if (spent < step) std::this_thread::sleep_for(step - spent);
    }
  }
  // Has to come before the framework shuts down, because it still reads the level controller and
  // the player's data.
  if (battleLaunch) battleLaunch->Finish();
  int exitCode = 0;
  if (!run.screenshotPath.empty()) {
    // Short-circuits when the window is missing, so a run that fell back to headless still
    // finishes its frames but returns 1 if a screenshot was wanted.
    if (window && window->SaveScreenshot(run.screenshotPath)) {
      Log::Info("Screenshot saved to '{0}'.", run.screenshotPath);
    } else {
      Log::Error("No screenshot saved to '{0}' ({1}).", run.screenshotPath,
                 window ? "the file could not be written" : "no window could be opened");
      exitCode = 1;
    }
  }
  Framework::FrameworkHost::Instance().Shutdown();
  Log::Info("Corvel stopped.");
  return exitCode;
}
