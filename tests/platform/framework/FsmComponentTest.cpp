/*
 * Tests that state machines can be destroyed while the component is ticking them, and that lookup
 * goes by owner type and name. A `Unit` owns each machine and tells its single state what to
 * destroy; the state's callbacks count into the unit, so the results can be read after the machine
 * is gone.
 */
#include "platform/framework/FsmComponent.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {
namespace {

// `Make` fills in the two machine pointers; a test sets the orders and reads the counters.
struct Unit {
  FsmComponent* fsms = nullptr;
  Fsm<Unit>* fsm = nullptr;
  Unit* victim = nullptr;  // destroyed by this unit's first update
  bool destroySelf = false;
  int updates = 0;
  int leftOnShutdown = 0;
  int destroyed = 0;
};

class UnitFightState : public FsmState<Unit> {
 public:
  void OnUpdate(Fsm<Unit>& fsm, float, float) override {
    Unit& unit = fsm.owner();
    // Counted before any destruction, so a machine that destroys itself still shows one update.
    ++unit.updates;
    if (unit.victim) unit.fsms->DestroyFsm(unit.victim->fsm);
    if (unit.destroySelf) unit.fsms->DestroyFsm(&fsm);
  }
  // Adds the flag as 0 or 1, so only leaves caused by a shutdown are counted.
  void OnLeave(Fsm<Unit>& fsm, bool isShutdown) override { fsm.owner().leftOnShutdown += isShutdown; }
  void OnDestroy(Fsm<Unit>& fsm) override { ++fsm.owner().destroyed; }
};

class FsmComponentTest : public ::testing::Test {
 protected:
  // The unit must outlive its machine, which keeps a pointer to it as owner.
  Fsm<Unit>* Make(Unit& unit, const std::string& name) {
    unit.fsms = &fsms;
    auto* state = ReferencePool::Acquire<UnitFightState>();
    states.push_back(state);
    unit.fsm = fsms.CreateFsm<Unit>(name, &unit, {state});
    unit.fsm->Start<UnitFightState>();
    return unit.fsm;
  }
  void TearDown() override {
    // Machines go first, since their shutdown still calls into the states released below.
    fsms.Shutdown();
    for (auto* s : states) ReferencePool::Release(s);
  }
  FsmComponent fsms;
  std::vector<UnitFightState*> states;
  // Owners live in the fixture: TearDown's shutdown still calls their states' OnLeave.
  std::deque<Unit> units;
};

TEST_F(FsmComponentTest, MachinesDestroyedDuringTheTickAreShutDownAndNotTickedAgain) {
  // Growing a deque at the end leaves existing elements in place, so these references and the
  // machines' owner pointers stay valid.
  Unit& killer = units.emplace_back();
  Unit& target = units.emplace_back();
  Unit& suicidal = units.emplace_back();
  Make(killer, "killer");
  Make(target, "target");
  Make(suicidal, "suicidal");
  // The killer was created first and is ticked first, so the target is gone before its turn and
  // its update count stays 0.
  killer.victim = &target;
  suicidal.destroySelf = true;

  fsms.FrameworkUpdate(0.02f, 0.02f);
  EXPECT_EQ(killer.updates, 1);
  EXPECT_EQ(target.updates, 0) << "a machine destroyed earlier in the tick was still ticked";
  EXPECT_EQ(suicidal.updates, 1);
  EXPECT_EQ(target.leftOnShutdown, 1);
  EXPECT_EQ(target.destroyed, 1);
  EXPECT_EQ(suicidal.destroyed, 1);
  EXPECT_EQ(fsms.Count(), 1);
  EXPECT_TRUE(fsms.HasFsm<Unit>("killer"));
  EXPECT_FALSE(fsms.HasFsm<Unit>("target"));

  // The order would be repeated each tick, and `target.fsm` still points to the destroyed machine.
  killer.victim = nullptr;
  fsms.FrameworkUpdate(0.02f, 0.02f);
  EXPECT_EQ(killer.updates, 2);
}

TEST_F(FsmComponentTest, LookupIsByOwnerTypeAndName) {
  Unit& unit = units.emplace_back();
  Fsm<Unit>* fsm = Make(unit, "Entity 12");
  EXPECT_EQ(fsms.GetFsm<Unit>("Entity 12"), fsm);
  EXPECT_EQ(fsms.GetFsm<Unit>("Entity 13"), nullptr);
  // The name matches but the owner type does not, so nothing is found.
  EXPECT_EQ(fsms.GetFsm<int>("Entity 12"), nullptr);
  EXPECT_TRUE(fsms.DestroyFsm<Unit>("Entity 12"));
  // The second call finds nothing and returns false, so the state's `OnDestroy` has run just once.
  EXPECT_FALSE(fsms.DestroyFsm<Unit>("Entity 12"));
  EXPECT_EQ(unit.destroyed, 1);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
