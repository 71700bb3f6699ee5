// One headless frame of the whole game with the game scene loaded, as the executable runs it
// (engine, UI events, tweens, framework, first scene), consent already given. Argument 1 also
// drops warnings: until the level procedure exists the scene-loading procedure warns every
// frame that it cannot move on, and that line is a large share of the frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/BenchFiles.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/GameFrameworkSetup.h"
#include "platform/framework/SceneComponent.h"

namespace Corvel {
namespace {

constexpr const char* kMainScene = "Assets/GameMain/Scenes/Main/Main.scene";

void BM_GameFrameWithSceneLoaded(benchmark::State& state) {
  const bool withoutWarnings = state.range(0) != 0;
  Bench::ScratchFolder userDir;
  std::ofstream(userDir.path() / "settings.json") << R"({"Agreement": true})";
  Platform::Log::SetStderrEnabled(false);

  Platform::EngineOptions options;
  options.headless = true;
  options.userDir = userDir.path().string();
  auto engine = std::make_unique<Platform::Engine>(options);
  Platform::EventSystem eventSystem;
  engine->AddSystem(&Platform::Framework::FrameworkHost::Instance());
  engine->AddSystem(&eventSystem);
  Platform::Tweens::Install(*engine);
  GameFrameworkSetup::Build(engine->world(), GameFrameworkOptions{});
  for (int frame = 0; frame < 2000 && !GameEntry::Scene->SceneIsLoaded(kMainScene); ++frame) engine->Tick();
  if (!GameEntry::Scene->SceneIsLoaded(kMainScene)) state.SkipWithError("the game scene did not load");
  engine->RunFrames(10);

  const Platform::LogLevel level = Platform::Log::MinimumLevel();
  if (withoutWarnings) Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
  for (auto _ : state) engine->Tick();
  Platform::Log::SetMinimumLevel(level);

  Platform::Framework::FrameworkHost::Instance().Shutdown();
  engine->RemoveSystem(&eventSystem);
  engine->RemoveSystem(&Platform::Framework::FrameworkHost::Instance());
  engine.reset();
  GameEntry::Clear();
  Platform::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_GameFrameWithSceneLoaded)->ArgName("without_warnings")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvel
