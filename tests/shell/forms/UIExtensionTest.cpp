// Tests of UIExtension over the real form data: opening by id (single-instance rule, missing
// rows), finding forms by group, the download form, counts and the fade routines.
#include "shell/forms/UIExtension.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "shell/forms/UIBattlingParam.h"
#include "tests/shell/forms/FormTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Testing::FormProbe;
using Testing::FormTestRig;

// Runs the UIExtension calls against the UI manager of the rig, which is built afresh for each
// test. A request to open gives back a serial before any frame has run, while the form itself can
// be looked up only after frames have passed, so the tests run two frames first. A refused request
// comes back as an empty optional, and log captures check what was or was not reported. The last
// two tests need no form: they put a component on a bare object and drive the routines frame by
// frame.
class UIExtensionTest : public ::testing::Test {
 protected:
  std::optional<int> Open(EnumUIForm id, Platform::UserData userData = {}) {
    return UIExtension::OpenUIForm(*rig.ui, id, std::move(userData));
  }

  FormTestRig rig;
};

TEST_F(UIExtensionTest, ASingleInstanceFormOpensOnceEvenWhenAskedTwiceInOneFrame) {
  // Two separate objects are passed so that comparing pointers later tells which request's user
  // data reached the form.
  auto* first = UIBattlingParam::Create(true, Data::LevelType::Dungeon, 2, 7, 0);
  auto* second = UIBattlingParam::Create(false, Data::LevelType::Boss, 3, 1, 4);
  const std::optional<int> serial = Open(EnumUIForm::UIMainForm, first);
  ASSERT_TRUE(serial.has_value());
  // No frame has run since the first request, so this refusal must come from the pending load, not
  // from an open form.
  EXPECT_EQ(Open(EnumUIForm::UIMainForm, second), std::nullopt) << "the first is still loading";

  rig.RunFrames(2);
  FormProbe* probe = rig.Probe(serial);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(Platform::UserDataAs<UIBattlingParam>(probe->openedWith), first);
  EXPECT_EQ(Open(EnumUIForm::UIMainForm, second), std::nullopt) << "the first is open";
  // Counting the instances by asset name would reveal a second form even if the request that made
  // it had returned nothing.
  EXPECT_EQ(rig.ui->GetUIForms("Assets/GameMain/UI/UIForms/Main.template").size(), 1u);
  EXPECT_EQ(Platform::UserDataAs<UIBattlingParam>(probe->openedWith), first) << "the second user data is dropped";

  probe->Close(true);
  // No frame runs between the close and this request, so the form must stop counting as open
  // before Close returns.
  EXPECT_TRUE(UIExtension::OpenUIForm(*rig.ui, 102).has_value()) << "closed, it may open again (by int id too)";
}

TEST_F(UIExtensionTest, AMultiInstanceFormOpensEveryTime) {
  const auto a = Open(EnumUIForm::UITipsForm);
  const auto b = Open(EnumUIForm::UITipsForm);
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  rig.RunFrames(2);
  EXPECT_EQ(UIExtension::UIFormsCount(*rig.ui), 2);
}

TEST_F(UIExtensionTest, AnIdWithoutARowOpensNothingAndWarns) {
  LogCapture log;
  EXPECT_EQ(UIExtension::OpenUIForm(*rig.ui, 999), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not load UI form '999' from data table."));
  // An enum name does not promise a row: UIBlessForm has the value 137, which the table lacks, so
  // it is handled just like 999.
  EXPECT_EQ(Open(EnumUIForm::UIBlessForm), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not load UI form '137' from data table."));
  // Gives a load started by mistake the time to finish and show up in the count.
  rig.RunFrames(2);
  EXPECT_EQ(UIExtension::UIFormsCount(*rig.ui), 0);
}

TEST_F(UIExtensionTest, GetUIFormLooksInAnyGroupOrInTheNamedOne) {
  Open(EnumUIForm::UIMainForm);
  rig.RunFrames(2);
  // The capture begins only after the form has opened, so lines logged while loading cannot spoil
  // the empty check at the end.
  LogCapture log;
  UGuiForm* form = UIExtension::GetUIForm(*rig.ui, EnumUIForm::UIMainForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(UIExtension::GetUIForm(*rig.ui, 102, "Default"), form);
  // The form is open, but naming another group hides it; a group that cannot be found also gives
  // null.
  EXPECT_EQ(UIExtension::GetUIForm(*rig.ui, 102, "Popup"), nullptr);
  EXPECT_EQ(UIExtension::GetUIForm(*rig.ui, 102, "NoSuchGroup"), nullptr);
  EXPECT_EQ(UIExtension::GetUIForm(*rig.ui, EnumUIForm::UISettingForm), nullptr) << "not open";
  EXPECT_EQ(UIExtension::GetUIForm(*rig.ui, 999), nullptr);
  EXPECT_TRUE(UIExtension::HasUIForm(*rig.ui, EnumUIForm::UIMainForm, "Default"));
  EXPECT_FALSE(UIExtension::HasUIForm(*rig.ui, 999));
  EXPECT_TRUE(log.Lines().empty()) << "lookups of a missing row say nothing";
}

TEST_F(UIExtensionTest, CloseDownloadFormClosesOnlyAStoredSerial) {
  const auto serial = Open(EnumUIForm::UISettingForm);
  rig.RunFrames(2);
  // The serial is static and outlives a single test, so it is cleared here and not assumed to be
  // empty.
  UIExtension::downloadFormId.reset();
  {
    LogCapture log;
    UIExtension::CloseDownloadForm(*rig.ui);
    EXPECT_TRUE(rig.ui->HasUIForm(*serial));
    EXPECT_TRUE(log.Lines().empty());
  }
  // Closing goes by the stored number alone, so the settings form can play the download form here.
  UIExtension::downloadFormId = *serial;
  UIExtension::CloseDownloadForm(*rig.ui);
  EXPECT_FALSE(rig.ui->HasUIForm(*serial));
  EXPECT_EQ(UIExtension::downloadFormId, std::nullopt);

  LogCapture log;
  UIExtension::downloadFormId = 4242;
  UIExtension::CloseDownloadForm(*rig.ui);
  EXPECT_EQ(UIExtension::downloadFormId, std::nullopt);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a serial that is not open is just forgotten";
}

TEST_F(UIExtensionTest, CountsAndActiveChecksCoverEveryGroup) {
  Open(EnumUIForm::UIMainForm);
  Open(EnumUIForm::UISettingForm);
  rig.RunFrames(2);
  EXPECT_EQ(UIExtension::UIFormsCount(*rig.ui), 2);
  // One open form in the list is enough. With none of them open, or with an empty list, the answer
  // is false.
  EXPECT_TRUE(UIExtension::HasUIFormsActive(*rig.ui, {EnumUIForm::UIGuideForm, EnumUIForm::UISettingForm}));
  EXPECT_FALSE(UIExtension::HasUIFormsActive(*rig.ui, {EnumUIForm::UIGuideForm, EnumUIForm::UITipsForm}));
  EXPECT_FALSE(UIExtension::HasUIFormsActive(*rig.ui, {}));
}

// A component to run routines on.
class RoutineHost : public Platform::Component {};

TEST_F(UIExtensionTest, FadeToAlphaMovesByScaledTimeAndEndsOnTheTarget) {
  Platform::GameObject* object = rig.data.rig.engine().world().CreateGameObject("Faded", nullptr, true);
  auto* group = object->AddComponent<Platform::CanvasGroup>();
  auto* host = object->AddComponent<RoutineHost>();

  group->SetAlpha(0);
  host->StartRoutine(UIExtension::FadeToAlpha(group, 1, 0));
  EXPECT_FLOAT_EQ(group->alpha(), 1) << "a duration of 0 sets the target at once";

  host->StartRoutine(UIExtension::FadeToAlpha(group, 0, 0.1f));
  // StartRoutine already runs the routine up to its first wait, so this first sample is taken
  // after one step and lies strictly between 1 and 0.
  std::vector<float> seen{group->alpha()};
  // Eight frames must cover the whole 0.1 second fade; a rig with much shorter frames would need
  // more of them.
  for (int frame = 0; frame < 8; ++frame) {
    rig.RunFrames(1);
    seen.push_back(group->alpha());
  }
  // Equal neighbours are allowed because the alpha stays at the target once the fade has ended.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]) << "step " << i;
  EXPECT_GT(seen.front(), 0);
  EXPECT_LT(seen.front(), 1);
  EXPECT_FLOAT_EQ(seen.back(), 0);

  host->StartRoutine(UIExtension::FadeToAlpha(group, 1, 1));
  // Only the group is destroyed and the host stays, so the routine has to end by its own check.
  // The count covers the whole world, so the earlier fades must be gone too.
  object->DestroyComponent(group);
  rig.RunFrames(3);  // the routine notices the group is gone and ends
  EXPECT_EQ(rig.data.rig.engine().world().routineCount(), 0);
}

TEST_F(UIExtensionTest, SmoothValueMovesASliderTheSameWay) {
  Platform::GameObject* object = rig.data.rig.engine().world().CreateGameObject("Bar", nullptr, true);
  auto* slider = object->AddComponent<Platform::Slider>();
  slider->SetValue(0.2f);
  object->AddComponent<RoutineHost>()->StartRoutine(UIExtension::SmoothValue(slider, 0.8f, 0.1f));
  // Read before any frame has run: the first step is taken inside StartRoutine.
  const float firstStep = slider->value();
  EXPECT_GT(firstStep, 0.2f);
  EXPECT_LT(firstStep, 0.8f);
  rig.RunFrames(8);
  EXPECT_FLOAT_EQ(slider->value(), 0.8f);
}

}  // namespace
}  // namespace Corvel
