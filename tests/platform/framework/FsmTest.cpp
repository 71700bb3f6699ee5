/*
 * Drives Fsm with traced states that append "<letter>.<hook>" to the owner's call list, so a
 * single vector shows the order of hooks across states. The fixture builds a fresh machine from
 * states a and b for each test, and a test steers it through Start, Update and ChangeState.
 * Creation with bad arguments is checked without the fixture, since no machine comes out of it.
 */
#include "platform/framework/Fsm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

struct Walker {
  std::vector<std::string> calls;
};

// The letter makes each state a distinct type, which matters because Start and ChangeState pick a
// state by type.
template <char Name>
class TracedState : public FsmState<Walker> {
 public:
  void OnInit(Fsm<Walker>& fsm) override { Note(fsm, "init"); }
  void OnEnter(Fsm<Walker>& fsm) override { Note(fsm, "enter"); }
  void OnUpdate(Fsm<Walker>& fsm, float elapse, float realElapse) override {
    Note(fsm, "update");
    // Runs after the note, so a change made from here logs "A.update" before "A.leave".
    if (next) next(fsm);
  }
  void OnLeave(Fsm<Walker>& fsm, bool isShutdown) override { Note(fsm, isShutdown ? "leave(shutdown)" : "leave"); }
  void OnDestroy(Fsm<Walker>& fsm) override { Note(fsm, "destroy"); }
  // Optional action for OnUpdate. It isn't cleared after running, so it would fire again on a
  // later update of the same state.
  std::function<void(Fsm<Walker>&)> next;

 private:
  void Note(Fsm<Walker>& fsm, const char* what) { fsm.owner().calls.push_back(std::string(1, Name) + "." + what); }
};
using StateA = TracedState<'A'>;
using StateB = TracedState<'B'>;
using StateC = TracedState<'C'>;

class FsmTest : public ::testing::Test {
 protected:
  void SetUp() override { fsm = Fsm<Walker>::Create("walker", &walker, {&a, &b}); }
  Walker walker;
  StateA a;
  StateB b;
  // Declared last and so destroyed first, while the owner and states it was given pointers to
  // still exist.
  std::unique_ptr<Fsm<Walker>> fsm;
};

TEST_F(FsmTest, LifecycleRunsInitEnterUpdateChangeAndShutdownInOrder) {
  ASSERT_TRUE(fsm);
  fsm->Start<StateA>();
  fsm->Update(0.5f, 1.0f);
  // State time follows the first argument (0.5), not the real time (1.0).
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0.5f);
  a.next = [](Fsm<Walker>& m) { m.ChangeState<StateB>(); };
  fsm->Update(0.5f, 1.0f);
  EXPECT_EQ(fsm->currentState(), &b);
  // Without the change the time would now be 1.0; entering B starts it again from 0.
  EXPECT_FLOAT_EQ(fsm->currentStateTime(), 0);
  fsm->Shutdown();
  EXPECT_EQ(walker.calls, (std::vector<std::string>{"A.init", "B.init", "A.enter", "A.update", "A.update", "A.leave",
                                                    "B.enter", "B.leave(shutdown)", "A.destroy", "B.destroy"}));
  EXPECT_FALSE(fsm->isRunning());
  fsm->Shutdown();  // idempotent
  EXPECT_EQ(walker.calls.size(), 10u);
}

TEST_F(FsmTest, ChangingToAStateTheMachineLacksIsLoggedAndKeepsTheCurrentOne) {
  fsm->Start<StateA>();
  LogCapture log;
  fsm->ChangeState<StateC>();
  EXPECT_EQ(fsm->currentState(), &a);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not exist"));
  fsm->Start<StateB>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "already running"));
  EXPECT_EQ(fsm->currentState(), &a);
}

TEST_F(FsmTest, NamedDataIsTypedAndMissingOrMistypedGivesTheDefault) {
  fsm->SetData<int>("NextSceneId", 2);
  EXPECT_TRUE(fsm->HasData("NextSceneId"));
  EXPECT_EQ(fsm->GetData<int>("NextSceneId"), 2);
  fsm->SetData<int>("NextSceneId", 3);
  EXPECT_EQ(fsm->GetData("NextSceneId"), 3);

  LogCapture log;
  // The stored value is the int 3, so a read as float gives the passed default. This miss and the
  // one below each log a warning, hence the count of 2.
  EXPECT_EQ(fsm->GetData<float>("NextSceneId", -1.0f), -1.0f);
  EXPECT_EQ(fsm->GetData<int>("Missing", 7), 7);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  EXPECT_TRUE(fsm->RemoveData("NextSceneId"));
  EXPECT_FALSE(fsm->HasData("NextSceneId"));
  EXPECT_FALSE(fsm->RemoveData("NextSceneId"));
}

TEST(FsmCreateTest, InvalidMachinesAreRefusedWithALog) {
  Walker walker;
  StateA a1, a2;
  LogCapture log;
  EXPECT_FALSE(Fsm<Walker>::Create("none", nullptr, {&a1}));
  EXPECT_FALSE(Fsm<Walker>::Create("empty", &walker, {}));
  EXPECT_FALSE(Fsm<Walker>::Create("null", &walker, {&a1, nullptr}));
  // Two objects of one type: a lookup by type couldn't tell them apart.
  EXPECT_FALSE(Fsm<Walker>::Create("twice", &walker, {&a1, &a2}));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  // Refusal comes before any OnInit, even for the valid a1 in the lists.
  EXPECT_TRUE(walker.calls.empty());
}

}  // namespace
}  // namespace Corvel::Platform::Framework
