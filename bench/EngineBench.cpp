// Frame cost of the scene graph: component updates, routines and template instantiation.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {

// Writes its local rotation on every update, so the benchmark pays for a transform change as well
// as the update call.
class Spinner : public Component {
 public:
  void Update() override { transform().SetLocalEulerAngles({0, 0, transform().localEulerAngles().z + 1}); }
};

void BM_UpdateComponents(benchmark::State& state) {
  Engine engine;
  // Each spinner sits under a parent of its own, so an argument of 100 makes 200 objects in 100
  // separate two-level branches.
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* parent = engine.world().CreateGameObject("P");
    engine.world().CreateGameObject("C", &parent->transform())->AddComponent<Spinner>();
  }
  for (auto _ : state) engine.Tick();
  // Items are component updates, not ticks: 1000 spinners over 50 iterations count as 50,000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateComponents)->Arg(100)->Arg(1000)->Arg(10000);

// Has no behaviour of its own; it only gives the routines a component to run on.
class Waiter : public Component {};

// Never finishes, so the number of live routines stays the same through the whole run.
Routine Forever() {
  while (true) co_await NextFrame{};
}

void BM_Routines(benchmark::State& state) {
  Engine engine;
  auto* host = engine.world().CreateGameObject("Host")->AddComponent<Waiter>();
  for (int i = 0; i < state.range(0); ++i) host->StartRoutine(Forever());
  for (auto _ : state) engine.Tick();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Routines)->Arg(100)->Arg(1000);

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  Json children = Json::array();
  // Twenty children under the form's root make 21 objects for each instantiation.
  for (int i = 0; i < 20; ++i)
    children.push_back({{"name", "Item" + std::to_string(i)},
                        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-10, -10}}}}});
  ObjectTemplate form("Form", {{"name", "Form"}, {"rect", {{"sizeDelta", {750, 1560}}}}, {"children", children}});
  for (auto _ : state) {
    GameObject* made = form.Instantiate(engine.world());
    engine.world().Destroy(made);
    // Ticking inside the timed loop counts the frame's work after the destroy in each iteration.
    engine.Tick();
  }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

}  // namespace
}  // namespace Corvel::Platform
