// One battle frame of the whole game (physics and triggers, entity updates, state machines, the
// level procedure, skeletons) at the game's scale (30 own units against 300 enemies, most of them
// bricks) and at ten times it, beside a bare Box2D world stepping the same bodies, also with the
// card skills' flames and rays and a steady rain of marks on top of the projectiles; the targeting
// queries alone at both scales (the grid search and the walk over the side it replaces). Every
// figure carries the process's peak memory so far ("peak_MB").
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "battle/control/LevelControl.h"
#include "battle/units/EntityUnitLogicBase.h"
#include "bench/BenchFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "shell/entities/EntityExtension.h"
#include "shell/entities/EntityLoader.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/GameFrameworkSetup.h"
#include "shell/procedures/ProcedureLevel.h"
#include "shell/util/CameraControl.h"

namespace Corvel {
namespace {

using namespace Platform;

constexpr float kCell = 0.6f;
constexpr float kStep = 0.02f;
constexpr float kEnemySpacing = 0.9f;

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// The game booted headless into the level procedure with a quiet field of `own` units (two
// warriors to one archer) below `enemies` (four bricks to one enemy warrior or archer), all made
// to last, fighting under a camera that sees the whole field.
class BattleField {
 public:
  BattleField(int own, int enemies) {
    Physics2D::Instance().Reset();
    EntityExtension::s_SerialId = 0;
    Random::Instance().Seed(7);
    EngineOptions options;
    options.userDir = folder_.File("user");
    engine_ = std::make_unique<Engine>(options);
    engine_->AddSystem(&Framework::FrameworkHost::Instance());
    engine_->AddSystem(&events_);
    Tweens::Install(*engine_);
    GameFrameworkSetup::Build(engine_->world(), {});
    RunUntil([&] {
      GameObject* accept = engine_->world().Find("UIAgreementForm/popup_bg/Accept");
      return accept != nullptr && events_.ClickObject(*accept);
    });
    RunUntil([&] { return Control() != nullptr && Control()->HasBattleArea(); });
    LevelControl& control = *Control();
    control.levelInitData.currentLevelType = Data::LevelType::MainLine;
    control.levelInitData.currentMainLineEpisode = 1;
    control.levelInitData.currentMainLineEpisodeLevel = 1;
    control.SetLevelBattleData();
    control.isSetLevelData = true;
    control.ChangeBattleState(BattleState::Battling);

    // Own units a cell apart; enemies 1.5 cells apart, so no body starts inside another.
    const int ownColumns = std::max(10, static_cast<int>(std::sqrt(own * 4.0f)));
    const int enemyColumns = std::max(10, static_cast<int>(std::sqrt(enemies * 2.0f)));
    const float width = std::max(ownColumns * kCell, enemyColumns * kEnemySpacing);
    const int enemyRows = (enemies + enemyColumns - 1) / enemyColumns;
    const int ownRows = (own + ownColumns - 1) / ownColumns;
    const float height = enemyRows * kEnemySpacing + (ownRows + 8) * kCell;
    if (Camera* camera = Camera::main()) camera->SetOrthographicSize(std::max(width * 1560 / 750, height) * 0.55f);
    for (int i = 0; i < own; ++i) control.CreateOurUnit(i % 3 == 2 ? 2 : 1, false);
    for (int i = 0; i < enemies; ++i) control.CreateEnemyUnit(i % 5 == 4 ? (i % 10 == 9 ? 5 : 3) : 1, {0, 0}, EnemyType::Brick);
    engine_->Tick();
    int i = 0;
    for (const auto& [id, unit] : control.levelBattlingData.dicOurUnits)
      Place(*unit, {(i % ownColumns - ownColumns / 2) * kCell, -4 * kCell - (i / ownColumns) * kCell}, i), ++i;
    i = 0;
    for (const auto& [id, unit] : control.levelBattlingData.dicEnemyUnits)
      Place(*unit, {(i % enemyColumns - enemyColumns / 2) * kEnemySpacing, 4 * kCell + (i / enemyColumns) * kEnemySpacing},
            i),
          ++i;
    control.InvalidateUnitIndex();
    for (int warm = 0; warm < 25; ++warm) engine_->Tick();
  }

  ~BattleField() {
    Framework::FrameworkHost::Instance().Shutdown();
    engine_->RemoveSystem(&events_);
    engine_->RemoveSystem(&Framework::FrameworkHost::Instance());
    engine_.reset();
    GameEntry::Clear();
    Physics2D::Instance().Reset();
  }

  LevelControl* Control() const {
    if (GameEntry::Procedure == nullptr || GameEntry::Procedure->currentProcedureName() != "Corvel.ProcedureLevel")
      return nullptr;
    return GameEntry::Procedure->GetProcedure<ProcedureLevel>()->levelControl;
  }
  Engine& engine() { return *engine_; }

  // Units that ask for a target every update (bricks never do).
  std::vector<EntityUnitLogicBase*> Askers() const {
    std::vector<EntityUnitLogicBase*> askers;
    const LevelBattlingData& battle = Control()->levelBattlingData;
    for (const UnitMap* side : {&battle.dicOurUnits, &battle.dicEnemyUnits})
      for (const auto& [id, unit] : *side)
        if (unit->UnitData()->CharacterType != 2) askers.push_back(unit);
    return askers;
  }
  int UnitCount() const {
    const LevelBattlingData& battle = Control()->levelBattlingData;
    return static_cast<int>(battle.dicOurUnits.size() + battle.dicEnemyUnits.size());
  }

 private:
  static void Place(EntityUnitLogicBase& unit, Vector2 at, int) {
    unit.transform().SetPosition({at.x, at.y, 0});
    unit.ChangeBattlingEffectValue(Data::EnumEffectType::MaxHealth, 1, 1e6f);
  }
  void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) engine_->Tick();
  }

  LogCapture quiet_;
  Bench::ScratchFolder folder_;
  std::unique_ptr<Engine> engine_;
  EventSystem events_;
};

// A bare Box2D world with the field's bodies (the same shapes, masses and damping; bricks
// static), each walker moving on at its walking speed towards the other side, as the units do.
// Seconds per step.
double BareBox2DStepSeconds(const LevelControl& control, int steps = 50) {
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  std::vector<std::pair<b2Body*, b2Vec2>> walkers;
  const LevelBattlingData& battle = control.levelBattlingData;
  for (const UnitMap* side : {&battle.dicOurUnits, &battle.dicEnemyUnits})
    for (const auto& [id, unit] : *side) {
      b2BodyDef def;
      const bool brick = unit->UnitData()->CharacterType == 2;
      def.type = brick ? b2_staticBody : b2_dynamicBody;
      const Vector2 at = unit->Position2D();
      def.position = {at.x, at.y};
      def.fixedRotation = true;
      def.linearDamping = 4;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape circle;
      b2PolygonShape box;
      b2FixtureDef fixture;
      if (unit->isBoxCollider2D) {
        box.SetAsBox(unit->BoxCollider2DWidth / 2, unit->BoxCollider2DHeight / 2);
        fixture.shape = &box;
      } else {
        circle.m_radius = unit->circleCollider2DRadius;
        fixture.shape = &circle;
      }
      body->CreateFixture(&fixture);
      if (!brick) {
        b2MassData mass{1, {0, 0}, 0};
        body->SetMassData(&mass);
        walkers.emplace_back(body, b2Vec2(0, unit->IsEnemy() ? -unit->UnitData()->MoveSpeed : unit->UnitData()->MoveSpeed));
      }
    }
  const auto start = std::chrono::steady_clock::now();
  for (int step = 0; step < steps; ++step) {
    for (auto& [body, velocity] : walkers) body->SetLinearVelocity(velocity);
    world.Step(kStep, 8, 3);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / steps;
}

void BM_BattleFrame(benchmark::State& state) {
  BattleField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const double box2d = BareBox2DStepSeconds(*field.Control());
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) field.engine().Tick(kStep);
  const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       static_cast<double>(state.iterations());
  state.counters["units"] = field.UnitCount();
  state.counters["box2d_us"] = box2d * 1e6;
  state.counters["x_box2d"] = frame / box2d;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattleFrame)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

// The same frame with effects in flight: the inferno card every second and the death ray every
// two (both scaled to the field: one card per 30 own units), and every fifth frame a critical, a
// death and a knock-back mark per 10 own units, on top of the archers' projectiles.
void BM_BattleFrameWithEffects(benchmark::State& state) {
  const int own = static_cast<int>(state.range(0));
  BattleField field(own, static_cast<int>(state.range(1)));
  LevelControl& control = *field.Control();
  for (int i = 0; i < std::max(1, own / 30); ++i) {
    control.AddCardCooldown(Data::EnumCard::Inferno, 2, {1, 1}, {});
    control.AddCardCooldown(Data::EnumCard::DeathRay, 2, {2, 2}, {});
  }
  std::vector<Vector2> spots;
  for (const auto& [id, unit] : control.levelBattlingData.dicEnemyUnits) spots.push_back(unit->Position2D());
  const double box2d = BareBox2DStepSeconds(control);
  std::size_t next = 0;
  int frame = 0;
  double effects = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (++frame % 5 == 0 && !spots.empty())
      for (int i = 0; i < std::max(1, own / 10); ++i) {
        const Vector2 at = spots[next++ % spots.size()];
        control.CreateCriticalStrikeEntity(at);
        control.CreateDeathUnitEntity(at);
        control.CreateKnockBackEntity(at, {0, 0, 30}, -1);
      }
    field.engine().Tick(kStep);
    effects += static_cast<double>(control.entityLoader->GetAllEntities().size() - field.UnitCount());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  state.counters["units"] = field.UnitCount();
  state.counters["effects_in_flight"] = effects / static_cast<double>(state.iterations());
  state.counters["box2d_us"] = box2d * 1e6;
  state.counters["x_box2d"] = seconds / box2d;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattleFrameWithEffects)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

// The physics part of the frame alone: the units' turning and walking, Box2D and the triggers.
void BM_BattlePhysicsStep(benchmark::State& state) {
  BattleField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) Physics2D::Instance().Simulate(kStep);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattlePhysicsStep)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

// The bare Box2D world of the same field, on its own.
void BM_BattleBareBox2DStep(benchmark::State& state) {
  BattleField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) state.SetIterationTime(BareBox2DStepSeconds(*field.Control(), 20));
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattleBareBox2DStep)->Args({30, 300})->Args({300, 3000})->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every asker's nearest-target query of one frame, with the side snapshots rebuilt once.
void BM_BattleTargeting(benchmark::State& state) {
  BattleField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  LevelControl& control = *field.Control();
  const std::vector<EntityUnitLogicBase*> askers = field.Askers();
  for (auto _ : state) {
    control.InvalidateUnitIndex();
    for (EntityUnitLogicBase* unit : askers) benchmark::DoNotOptimize(control.FindNearestEntity(unit, unit->IsEnemy()));
  }
  state.counters["askers"] = static_cast<double>(askers.size());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattleTargeting)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

// The same queries answered by walking the whole side (what the grid replaces; same choices).
void BM_BattleTargetingWalk(benchmark::State& state) {
  BattleField field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  LevelControl& control = *field.Control();
  const std::vector<EntityUnitLogicBase*> askers = field.Askers();
  auto snapshot = [&](const UnitMap& side) {
    std::vector<UnitSideIndex::Candidate> candidates;
    int order = 0;
    for (const auto& [id, unit] : side) candidates.push_back({unit->Body(), ++order});
    UnitSideIndex index;
    index.Build(std::move(candidates));
    return index;
  };
  for (auto _ : state) {
    UnitSideIndex own = snapshot(control.levelBattlingData.dicOurUnits);
    UnitSideIndex enemies = snapshot(control.levelBattlingData.dicEnemyUnits);
    for (EntityUnitLogicBase* unit : askers)
      benchmark::DoNotOptimize((unit->IsEnemy() ? own : enemies).NearestLinear(unit->Body(), unit->Id()));
  }
  state.counters["askers"] = static_cast<double>(askers.size());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BattleTargetingWalk)->Args({30, 300})->Args({300, 3000})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Corvel
