/*
 * Checks how ProcedureComponent creates registered procedures from a list of names, enters the
 * entrance and switches between them. TracedProcedure writes its hooks to the shared Calls() list
 * and can ask for a change from inside OnUpdate, as a real procedure would. Tests start the
 * component directly with Initialize, or through Deserialize, where the start waits for the first
 * update. Failed lookups must log an error and leave the current procedure in place.
 */
#include "platform/framework/ProcedureComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/framework/ProcedureRegistry.h"

namespace Corvel::Platform::Framework {
namespace {

std::vector<std::string>& Calls() {
  // Built on first use and shared, because the component makes the procedures from their names and
  // the tests never construct one.
  static std::vector<std::string> calls;
  return calls;
}

// Each procedure writes "<tag>.<hook>" into Calls(); `change` names what OnUpdate switches to.
template <char Tag>
class TracedProcedure : public ProcedureBase {
 public:
  void OnInit(ProcedureOwner& owner) override { Note("init"); }
  void OnEnter(ProcedureOwner& owner) override { Note("enter"); }
  void OnUpdate(ProcedureOwner& owner, float elapse, float realElapse) override {
    // to_string prints six decimals, which is why 0.5 is expected as "0.500000".
    Note("update(" + std::to_string(elapse) + "," + std::to_string(realElapse) + ")");
    if (!change.empty()) {
      // Copied and cleared before the change, so a name that is refused isn't tried again on every
      // later update.
      std::string target = change;
      change.clear();
      ChangeProcedure(owner, target);
    }
  }
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override { Note(isShutdown ? "leave(shutdown)" : "leave"); }
  void OnDestroy(ProcedureOwner& owner) override { Note("destroy"); }
  std::string change;

 private:
  void Note(const std::string& what) { Calls().push_back(std::string(1, Tag) + "." + what); }
};
using ProcedureTestLaunch = TracedProcedure<'L'>;
using ProcedureTestLevel = TracedProcedure<'V'>;
using ProcedureTestUnlisted = TracedProcedure<'U'>;

// The names are what Initialize and ChangeProcedure look up. The third class is registered too but
// put in no list, which separates "known" from "held".
CORVEL_REGISTER_PROCEDURE(ProcedureTestLaunch, "Test.ProcedureLaunch")
CORVEL_REGISTER_PROCEDURE(ProcedureTestLevel, "Test.ProcedureLevel")
CORVEL_REGISTER_PROCEDURE(ProcedureTestUnlisted, "Test.ProcedureUnlisted")

class ProcedureComponentTest : public ::testing::Test {
 protected:
  void SetUp() override { Calls().clear(); }
  ProcedureComponent procedures;
};

TEST_F(ProcedureComponentTest, InitializeInitsAllThenEntersTheEntranceAndChangesLeaveThenEnter) {
  ASSERT_TRUE(procedures.Initialize({"Test.ProcedureLaunch", "Test.ProcedureLevel"}, "Test.ProcedureLaunch"));
  // All listed procedures are initialized, in list order, before the entrance is entered.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"L.init", "V.init", "L.enter"}));
  EXPECT_EQ(procedures.currentProcedureName(), "Test.ProcedureLaunch");

  Calls().clear();
  procedures.GetProcedure<ProcedureTestLaunch>()->change = "Test.ProcedureLevel";
  procedures.FrameworkUpdate(0.5f, 1.0f);
  // The new procedure is entered within the same update but gets no update of its own in that
  // frame.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"L.update(0.500000,1.000000)", "L.leave", "V.enter"}));
  EXPECT_NE(dynamic_cast<ProcedureTestLevel*>(procedures.currentProcedure()), nullptr);

  Calls().clear();
  procedures.Shutdown();
  // Only the current procedure leaves; both are then destroyed in list order.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"V.leave(shutdown)", "L.destroy", "V.destroy"}));
}

TEST_F(ProcedureComponentTest, NamedDataTravelsAcrossProcedures) {
  procedures.Initialize({"Test.ProcedureLaunch", "Test.ProcedureLevel"}, "Test.ProcedureLaunch");
  procedures.procedureFsm()->SetData<int>("NextSceneId", 2);
  procedures.ChangeProcedure<ProcedureTestLevel>();
  // The data belongs to the state machine and not to a procedure, so a change doesn't drop it.
  EXPECT_EQ(procedures.procedureFsm()->GetData<int>("NextSceneId"), 2);
}

TEST_F(ProcedureComponentTest, UnknownOrUnheldProcedureNamesAreLoggedAndChangeNothing) {
  LogCapture log;
  // The unknown name in the middle is skipped, and those on either side of it are still held.
  procedures.Initialize({"Test.ProcedureLaunch", "Test.NoSuchProcedure", "Test.ProcedureLevel"},
                        "Test.ProcedureLaunch");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Test.NoSuchProcedure"));
  EXPECT_TRUE(procedures.HasProcedure("Test.ProcedureLevel"));
  EXPECT_FALSE(procedures.HasProcedure("Test.NoSuchProcedure"));
  EXPECT_FALSE(procedures.HasProcedure("Test.ProcedureUnlisted"));
  // FindProcedureType looks among registered classes, while HasProcedure looks among those this
  // component holds.
  EXPECT_TRUE(procedures.FindProcedureType("Test.ProcedureUnlisted").has_value());
  EXPECT_FALSE(procedures.FindProcedureType("Test.NoSuchProcedure").has_value());

  Calls().clear();
  // Drops the errors from Initialize, so the matches below can only come from the failed changes.
  log.ClearLines();
  procedures.GetProcedure<ProcedureTestLaunch>()->change = "Test.Missing";
  procedures.FrameworkUpdate(0.02f, 0.02f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Test.Missing"));
  EXPECT_FALSE(procedures.ChangeProcedure("Test.ProcedureUnlisted"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Test.ProcedureUnlisted"));
  EXPECT_EQ(procedures.currentProcedureName(), "Test.ProcedureLaunch");
  // Neither the change from OnUpdate nor the direct one caused a leave or an enter.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"L.update(0.020000,0.020000)"}));
}

TEST_F(ProcedureComponentTest, MissingEntranceStartsNothing) {
  LogCapture log;
  // The entrance is a registered class, but it must also be in the list to be entered.
  EXPECT_FALSE(procedures.Initialize({"Test.ProcedureLevel"}, "Test.ProcedureLaunch"));
  EXPECT_EQ(procedures.currentProcedure(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Entrance procedure 'Test.ProcedureLaunch'"));
  procedures.FrameworkUpdate(0.02f, 0.02f);  // nothing to tick, nothing breaks
}

TEST_F(ProcedureComponentTest, SceneConfiguredProceduresEnterAtFirstUpdateAndTickFromTheNext) {
  // Only stores the settings; no hook runs until the first update.
  procedures.Deserialize(Json{{"procedures", {"Test.ProcedureLaunch", "Test.ProcedureLevel"}},
                              {"entranceProcedure", "Test.ProcedureLaunch"}});
  EXPECT_TRUE(Calls().empty());
  // This update is spent on starting, so no "L.update" appears until the next one.
  procedures.FrameworkUpdate(0.02f, 0.02f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"L.init", "V.init", "L.enter"}));
  procedures.FrameworkUpdate(0.02f, 0.02f);
  EXPECT_EQ(Calls().back(), "L.update(0.020000,0.020000)");
}

}  // namespace
}  // namespace Corvel::Platform::Framework
