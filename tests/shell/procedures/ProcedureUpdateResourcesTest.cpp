// ProcedureUpdateResources' progress bar through the four resource-update events: the sums
// over the resources under way, restarts, failures with and without retries left, and names
// it does not know.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/Fsm.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/ResourceUpdateStartEventArgs.h"
#include "platform/framework/ResourceUpdateSuccessEventArgs.h"
#include "platform/ui/Slider.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureUpdateResources.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::LogLevel;
using namespace Platform::Framework;
using Testing::GameHarness;

enum class Step { Start, Changed, Success, Failure };

struct ProgressCase {
  Step step;
  const char* name;
  long long value;       // compressed length (start, success), bytes so far (changed), retry count (failure)
  float progress;        // the bar afterwards
  const char* logged;    // a line this step logs, or null
  LogLevel level = LogLevel::Info;
};

void Fire(const ProgressCase& c) {
  GameEventArgs* e = nullptr;
  switch (c.step) {
    case Step::Start: e = ResourceUpdateStartEventArgs::Create(c.name, "", "http://h/x", 0, c.value, 0); break;
    case Step::Changed: e = ResourceUpdateChangedEventArgs::Create(c.name, "", "http://h/x", c.value, 0); break;
    case Step::Success: e = ResourceUpdateSuccessEventArgs::Create(c.name, "", "http://h/x", 0, c.value); break;
    case Step::Failure:
      e = ResourceUpdateFailureEventArgs::Create(c.name, "http://h/x", static_cast<int>(c.value), 3, "boom");
      break;
  }
  GameEntry::Event->FireNow(nullptr, e);
}

TEST(ProcedureUpdateResourcesTest, TheBarSumsTheResourcesUnderWay) {
  GameHarness game;
  ProcedureUpdateResources procedure;
  auto fsm = Fsm<ProcedureComponent>::Create("UpdateResourcesTest", GameEntry::Procedure, {&procedure});
  fsm->SetData("UpdateResourceCount", 2);
  fsm->Start<ProcedureUpdateResources>();
  EXPECT_EQ(procedure.m_UpdateCount, 2);
  EXPECT_FALSE(fsm->HasData("UpdateResourceCount"));
  ASSERT_NE(procedure.m_UpdateResourceForm, nullptr);
  Platform::Slider* bar = procedure.m_UpdateResourceForm->ProgressSlider();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(procedure.Progress(), 0.0f);  // nothing under way: 0, not a division by zero

  const ProgressCase steps[] = {
      {Step::Start, "a", 100, 0.0f, nullptr},
      {Step::Start, "b", 300, 0.0f, nullptr},
      {Step::Changed, "a", 50, 50.0f / 400, nullptr},
      {Step::Changed, "b", 100, 150.0f / 400, nullptr},
      {Step::Success, "a", 100, 200.0f / 400, "Update resource 'a' success."},
      // b fails with retries left: it leaves the sums, so the bar moves back.
      {Step::Failure, "b", 0, 1.0f, "Update resource 'b' failure from 'http://h/x' with error message 'boom', retry count '0'."},
      {Step::Start, "b", 300, 100.0f / 400, nullptr},
      {Step::Changed, "b", 200, 300.0f / 400, nullptr},
      // A second start of a resource still listed counts it from 0 again.
      {Step::Start, "b", 300, 100.0f / 400, "Update resource 'b' is invalid.", LogLevel::Warning},
      {Step::Changed, "ghost", 10, 100.0f / 400, "Update resource 'ghost' is invalid.", LogLevel::Warning},
      {Step::Success, "ghost", 10, 100.0f / 400, "Update resource 'ghost' is invalid.", LogLevel::Warning},
      // The last retry failed: logged as an error, the entry stays.
      {Step::Failure, "b", 3, 100.0f / 400, "with error message 'boom', retry count '3'.", LogLevel::Error},
      {Step::Success, "b", 300, 1.0f, "Update resource 'b' success."},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const auto& c = steps[i];
    game.log().ClearLines();
    Fire(c);
    EXPECT_FLOAT_EQ(procedure.Progress(), c.progress) << "step " << i;
    // A first start adds its entry without redrawing; every other step redraws the bar.
    bool redraws = c.step != Step::Start || c.logged != nullptr;
    if (redraws) {
      EXPECT_FLOAT_EQ(bar->value(), c.progress) << "step " << i;
    }
    if (c.logged) {
      EXPECT_TRUE(game.log().Contains(c.level, c.logged)) << "step " << i;
    }
  }
  fsm->Shutdown();
  EXPECT_EQ(procedure.m_UpdateResourceForm, nullptr);  // the bar lives only while updating
}

}  // namespace
}  // namespace Corvel
