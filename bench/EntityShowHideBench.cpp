// Entity show / hide throughput with pooled instances: each iteration shows a batch of entities
// (completed by one engine frame, so the template load, pool spawn, logic hooks and success
// events are all counted), then hides them all back into their group's pool. After the first
// iteration every show reuses a waiting instance. The time per entity stays flat from 50 to
// 5,000 when showing and hiding are constant time each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ResourceComponent.h"

namespace {

using namespace Corvel::Platform;
using namespace Corvel::Platform::Framework;

class BenchUnitLogic : public EntityLogic {
 public:
  void OnUpdate(float elapse, float realElapse) override { travelled += elapse; }
  float travelled = 0;
};

constexpr const char* kUnit = "Assets/GameMain/Entities/BenchUnit.json";

// A package folder holding one small unit template, removed when the benchmark ends.
class BenchPackage {
 public:
  BenchPackage() : root_(std::filesystem::temp_directory_path() / ("corvel-entity-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(root_ / "GameMain/Entities");
    std::ofstream(root_ / "GameMain/Entities/BenchUnit.json")
        << R"({"name": "Unit", "children": [{"name": "Body"}, {"name": "Muzzle", "transform": {"position": [0, 1, 0]}}]})";
  }
  ~BenchPackage() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string path() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

void BM_EntityShowHidePooled(benchmark::State& state) {
  const int batch = static_cast<int>(state.range(0));
  Log::SetStderrEnabled(false);
  BenchPackage package;
  Engine engine;
  engine.AddSystem(&FrameworkHost::Instance());
  GameObject* root = engine.world().CreateGameObject("Framework");
  root->AddComponent<ResourceComponent>()->SetPackageRoot(package.path());
  root->AddComponent<EventComponent>();
  root->AddComponent<ObjectPoolComponent>();
  auto* entities = root->AddComponent<EntityComponent>();
  entities->AddEntityGroup("Unit", 60, batch, 60, 0);

  int serial = 0;
  for (auto _ : state) {
    const int first = serial + 1;
    for (int i = 0; i < batch; ++i) entities->ShowEntity<BenchUnitLogic>(++serial, kUnit, "Unit", 60);
    engine.Tick();
    for (int id = first; id <= serial; ++id) entities->HideEntity(id);
  }
  if (entities->GetEntityGroup("Unit")->instanceCount() != batch) state.SkipWithError("instances were not reused");
  state.SetItemsProcessed(state.iterations() * batch);
  engine.RemoveSystem(&FrameworkHost::Instance());
  Log::SetStderrEnabled(true);
}
BENCHMARK(BM_EntityShowHidePooled)->Arg(1)->Arg(50)->Arg(500)->Arg(5000);

}  // namespace
