// Tests of UGuiForm and UGuiGroupHelper on forms opened through the UI component: sorting
// depths, the fade in on open, the two closes, and the group canvases.
#include "shell/forms/UGuiForm.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/ui/GraphicRaycaster.h"
#include "shell/forms/UGuiGroupHelper.h"
#include "shell/forms/UIExtension.h"
#include "tests/shell/forms/FormTestRig.h"

namespace Corvel {
namespace {

using Platform::Canvas;
using Platform::LogCapture;
using Platform::LogLevel;
using Testing::FormProbe;
using Testing::FormTestRig;

class UGuiFormTest : public ::testing::Test {
 protected:
  // Runs two frames after the open, so depth, alpha and pausing have settled before a test reads
  // them.
  FormProbe* OpenAndShow(EnumUIForm id) {
    const std::optional<int> serial = UIExtension::OpenUIForm(*rig.ui, id);
    rig.RunFrames(2);
    return rig.Probe(serial);
  }
  // The probe form has a child with a canvas of its own. It is found by path, which works while
  // that child is inactive too.
  static Canvas* NestedCanvas(FormProbe* form) {
    return form->transform().Find("Nested")->gameObject().GetComponent<Canvas>();
  }

  FormTestRig rig;
};

// The depth is built from three parts: the group's depth times 10000, the form's place in the
// group times 100, and the order authored on the form, which is 5 for these probes.
TEST_F(UGuiFormTest, DepthIsTheGroupsBandPlusPlaceTimesHundredPlusTheAuthoredOrder) {
  // Three forms in "Popup" (depth 2): the last opened is at depth 3 in the group.
  FormProbe* bottom = OpenAndShow(EnumUIForm::UISettingForm);
  OpenAndShow(EnumUIForm::UITipsForm);
  FormProbe* top = OpenAndShow(EnumUIForm::UITipsForm);
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(top, nullptr);

  EXPECT_EQ(top->OriginalDepth(), 5);
  // 2 x 10000 + 3 x 100 + 5. The nested canvas was authored 2 above its form and stays 2 above it,
  // at 20307.
  EXPECT_EQ(top->Depth(), 20305);
  EXPECT_EQ(NestedCanvas(top)->sortingOrder(), 20307) << "a nested canvas keeps its offset, inactive or not";
  // The same sum for the first place in the group: 20000 + 100 + 5.
  EXPECT_EQ(bottom->Depth(), 20105);
  EXPECT_EQ(NestedCanvas(bottom)->sortingOrder(), 20107);
  EXPECT_TRUE(top->FormCanvas()->overrideSorting());

  // Reopening must not add up. If the authored order were taken again from the canvas, which by
  // then holds 20305, the new depth would be 20000 + 300 + 20305 = 40605.
  top->Close(true);
  rig.RunFrames(1);
  FormProbe* again = OpenAndShow(EnumUIForm::UITipsForm);
  ASSERT_EQ(again, top) << "the closed instance is reused";
  EXPECT_EQ(again->OriginalDepth(), 5) << "read once, at init";
  EXPECT_EQ(again->Depth(), 20305);
  EXPECT_EQ(NestedCanvas(again)->sortingOrder(), 20307);
}

TEST_F(UGuiFormTest, InitStretchesTheFormAndAddsWhatItNeeds) {
  FormProbe* form = OpenAndShow(EnumUIForm::UIMainForm);
  ASSERT_NE(form, nullptr);
  // Anchors from corner to corner with no offset and no size difference make the form fill its
  // group at any screen size.
  Platform::RectTransform* rect = form->gameObject().rectTransform();
  EXPECT_EQ(rect->anchorMin(), Platform::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), Platform::Vector2(1, 1));
  EXPECT_EQ(rect->sizeDelta(), Platform::Vector2(0, 0));
  EXPECT_EQ(rect->anchoredPosition(), Platform::Vector2(0, 0));
  // A canvas that sorts by itself needs its own raycaster, or the buttons on it receive no taps.
  EXPECT_NE(form->gameObject().GetComponent<Platform::GraphicRaycaster>(), nullptr);
  EXPECT_FLOAT_EQ(form->Alpha(), 1) << "a fade time of 0 shows the form at full alpha at once";
}

// No frame runs between the close and the checks, so the form must be gone when the call returns,
// with its alpha untouched.
TEST_F(UGuiFormTest, CloseIgnoringTheFadeClosesInTheSameCall) {
  FormProbe* form = OpenAndShow(EnumUIForm::UIMainForm);
  ASSERT_NE(form, nullptr);
  form->Close(true);
  EXPECT_EQ(form->closeCount, 1);
  EXPECT_FLOAT_EQ(form->alphaAtClose, 1) << "no fade ran";
  EXPECT_FALSE(UIExtension::HasUIForm(*rig.ui, EnumUIForm::UIMainForm));
}

// Unlike the close above, this one needs a frame to finish. The probe notes its alpha at the
// moment of closing, which shows that the fade came first.
TEST_F(UGuiFormTest, CloseFadesToZeroFirst) {
  FormProbe* form = OpenAndShow(EnumUIForm::UIMainForm);
  ASSERT_NE(form, nullptr);
  form->Close();
  rig.RunFrames(1);
  EXPECT_EQ(form->closeCount, 1);
  EXPECT_FLOAT_EQ(form->alphaAtClose, 0) << "the fade set alpha 0 before the close";
  EXPECT_FALSE(UIExtension::HasUIForm(*rig.ui, EnumUIForm::UIMainForm));

  FormProbe* reopened = OpenAndShow(EnumUIForm::UIMainForm);
  // The instance was put away with alpha 0. If opening did not raise it again, the reused form
  // would be invisible.
  ASSERT_EQ(reopened, form);
  EXPECT_FLOAT_EQ(reopened->Alpha(), 1) << "opening fades back in";
}

// An inactive object cannot run a fade over frames, so the close must skip it and finish within
// the call; no frame is run before the checks.
TEST_F(UGuiFormTest, AFormPausedUnderAnotherStillCloses) {
  FormProbe* below = OpenAndShow(EnumUIForm::UISettingForm);
  OpenAndShow(EnumUIForm::UIBattlePauseForm);
  ASSERT_NE(below, nullptr);
  ASSERT_FALSE(below->gameObject().activeInHierarchy()) << "paused under the pause form";
  // Starts capturing after the opens, so the warning count covers the close alone.
  LogCapture log;
  below->Close();
  EXPECT_EQ(below->closeCount, 1);
  EXPECT_FALSE(UIExtension::HasUIForm(*rig.ui, EnumUIForm::UISettingForm));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(UGuiFormTest, GroupHelpersSortGroupsByDepth) {
  Platform::Framework::UIGroup* popup = rig.ui->GetUIGroup("Popup");
  ASSERT_NE(popup, nullptr);
  auto* helper = dynamic_cast<UGuiGroupHelper*>(popup->Helper());
  ASSERT_NE(helper, nullptr);
  Canvas* canvas = popup->Handle().GetComponent<Canvas>();
  ASSERT_EQ(canvas, helper->CachedCanvas());
  EXPECT_TRUE(canvas->overrideSorting());
  // The group's own canvas sorts at 100 times its depth, here 2, a separate scale from the 10000
  // used for the forms in it.
  EXPECT_EQ(canvas->sortingOrder(), 200);
  EXPECT_NE(popup->Handle().GetComponent<Platform::GraphicRaycaster>(), nullptr);

  Platform::RectTransform* rect = popup->Handle().rectTransform();
  // Spoils the size on purpose to see who repairs it: the first frame stretches the group back,
  // later frames leave it alone.
  rect->SetSizeDelta({40, 40});
  rig.RunFrames(1);
  EXPECT_EQ(rect->sizeDelta(), Platform::Vector2(0, 0)) << "stretched over the root on its first frame";
  rect->SetSizeDelta({40, 40});
  rig.RunFrames(1);
  EXPECT_EQ(rect->sizeDelta(), Platform::Vector2(40, 40)) << "and only then";

  // A new depth reaches the group canvas at once. A form opened afterwards takes its depth from
  // the new value.
  popup->SetDepth(4);
  EXPECT_EQ(canvas->sortingOrder(), 400);
  FormProbe* form = OpenAndShow(EnumUIForm::UISettingForm);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Depth(), 40105) << "4 x 10000 + 1 x 100 + 5";
}

// A null font is refused with an error. A valid one is kept for the whole class, so it can be read
// back without any form.
TEST_F(UGuiFormTest, SetMainFontKeepsAFontAndRefusesNone) {
  LogCapture log;
  UGuiForm::SetMainFont(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Main font is invalid."));
  const Platform::FontRef font("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  UGuiForm::SetMainFont(&font);
  ASSERT_TRUE(UGuiForm::MainFont().has_value());
  EXPECT_EQ(*UGuiForm::MainFont(), font);
  // Setting the font uses a helper object in the world, which must be gone after one frame.
  rig.RunFrames(1);
  EXPECT_EQ(rig.data.rig.engine().world().Find("Main Font Probe"), nullptr) << "the probe object is gone";
}

}  // namespace
}  // namespace Corvel
