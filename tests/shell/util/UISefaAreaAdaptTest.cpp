// Tests of UISefaAreaAdapt: the safe-area fit for a table of screens, the missing scaler, the
// zero-sized screen and the tablet position helper.
#include "shell/util/UISefaAreaAdapt.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/CanvasScaler.h"
#include "shell/entry/GameEntry.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Rect;
using Platform::Vector2;

// Distance of the bottom-left corner from its anchor. The anchored position is where the pivot
// sits, so the part of the size below and left of the pivot is taken off.
Vector2 OffsetMin(const Platform::RectTransform& r) {
  return {r.anchoredPosition().x - r.sizeDelta().x * r.pivot().x, r.anchoredPosition().y - r.sizeDelta().y * r.pivot().y};
}
Vector2 OffsetMax(const Platform::RectTransform& r) {
  return {r.anchoredPosition().x + r.sizeDelta().x * (1 - r.pivot().x),
          r.anchoredPosition().y + r.sizeDelta().y * (1 - r.pivot().y)};
}

class UISefaAreaAdaptTest : public ::testing::Test {
 protected:
  UISefaAreaAdaptTest() {
    ui = rig.Add<Platform::Framework::UIComponent>();
    GameEntry::UI = ui;
  }
  // Runs before the rig member is destroyed, so the static pointer does not outlive the component
  // it names.
  ~UISefaAreaAdaptTest() override { GameEntry::UI = nullptr; }

  // A node under the form root with bottom-left offsets (12, 34); adapts when it starts.
  UISefaAreaAdapt* MakeNode() {
    node = rig.engine().world().CreateGameObject("SafeNode", &ui->InstanceRoot()->transform(), true);
    rect = node->rectTransform();
    // The off-centre pivot exposes a fit that ignores it. The position works out as (0, -14),
    // giving a bottom-left of (12, 34) and a top-right of (-28, -46); since the reference screen
    // expects (0, 0), the old top-right offset must be replaced, not added to.
    rect->SetPivot({0.3f, 0.6f});
    rect->SetSizeDelta({-40, -80});
    rect->SetAnchoredPosition({12 + 0.3f * -40, 34 + 0.6f * -80});
    auto* adapt = node->AddComponent<UISefaAreaAdapt>();
    return adapt;
  }
  Platform::Screen& screen() { return rig.engine().screen(); }

  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::Framework::UIComponent* ui = nullptr;
  Platform::GameObject* node = nullptr;
  Platform::RectTransform* rect = nullptr;
};

struct ScreenCase {
  const char* name;
  int width, height;
  Rect safe;
  float match;
  Vector2 offsetMax;  // worked out by hand from the canvas-scaler formulas
};

TEST_F(UISefaAreaAdaptTest, TheTopAndRightEdgesMoveInToTheSafeArea) {
  // With match m, k = (1 - m) x 750 / width + m x 1560 / height turns pixels into canvas units.
  // The offset is the safe area's far edge times k, minus the canvas size in whole units. For the
  // side notch that is (60 + 960) x 0.8125 - 877 = -48.25.
  const ScreenCase cases[] = {
      {"reference screen", 750, 1560, {0, 0, 750, 1560}, 0, {0, 0}},
      // k = 750 / 1125; canvas 750 x 1624: the top inset is 1624 - 2304 x k = 88.
      {"notched phone", 1125, 2436, {0, 102, 1125, 2202}, 0, {0, -88}},
      // k = 1560 / 1920 = 0.8125; canvas 877.5 (877 whole) x 1560.
      {"matched on height", 1080, 1920, {0, 0, 1080, 1920}, 1, {0.5f, 0}},
      {"side notch on height", 1080, 1920, {60, 0, 960, 1920}, 1, {-48.25f, 0}},
      // m = 0.5: k = 780 / 2000 + 375 / 1000 = 0.765; canvas 765 x 1530.
      {"half match", 1000, 2000, {0, 0, 1000, 1900}, 0.5f, {0, -76.5f}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen().SetSize(c.width, c.height);
    screen().SetSafeArea(c.safe);
    ui->InstanceRootCanvasScaler()->SetMatchWidthOrHeight(c.match);
    // Created after the screen and scaler are set, because the component fits itself in the first
    // frame it runs.
    UISefaAreaAdapt* adapt = MakeNode();
    rig.RunFrames(1);
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_NEAR(OffsetMax(*rect).x, c.offsetMax.x, 1e-3f);
    EXPECT_NEAR(OffsetMax(*rect).y, c.offsetMax.y, 1e-3f);
    EXPECT_NEAR(OffsetMin(*rect).x, 12, 1e-3f) << "the bottom-left corner stays";
    EXPECT_NEAR(OffsetMin(*rect).y, 34, 1e-3f);
    EXPECT_EQ(adapt->safeArea(), c.safe);
    EXPECT_FALSE(adapt->SafeAreaIsChange());
    // Each case leaves no node behind to adapt again in the next one; MakeNode then points node
    // and rect at the new object.
    rig.engine().world().Destroy(node);
  }
}

TEST_F(UISefaAreaAdaptTest, AChangedSafeAreaIsAdaptedOnTheNextFrame) {
  UISefaAreaAdapt* adapt = MakeNode();
  rig.RunFrames(1);
  ASSERT_NEAR(OffsetMax(*rect).y, 0, 1e-3f);
  screen().SetSafeArea({0, 0, 750, 1500});
  EXPECT_TRUE(adapt->SafeAreaIsChange());
  rig.RunFrames(1);
  // The safe top is now at 1500 on a canvas 1560 high.
  EXPECT_NEAR(OffsetMax(*rect).y, -60, 1e-3f);
  EXPECT_FALSE(adapt->SafeAreaIsChange());
  // Moves the area by 30 without resizing it, which does not count as a change.
  screen().SetSafeArea({30, 0, 750, 1500});
  EXPECT_FALSE(adapt->SafeAreaIsChange()) << "only the size counts";
}

TEST_F(UISefaAreaAdaptTest, AZeroSizedScreenChangesNothing) {
  for (const auto& [width, height] : {std::pair{0, 1560}, std::pair{750, 0}, std::pair{0, 0}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    screen().SetSize(width, height);
    screen().SetSafeArea({0, 0, static_cast<float>(width), static_cast<float>(height)});
    MakeNode();
    // Taken before the frame runs, since that is when the fit would happen. A zero width or height
    // would put a division by zero into the scale, so the node must keep its layout, and without
    // an error being logged.
    const Vector2 anchorMax = rect->anchorMax();
    const Vector2 size = rect->sizeDelta();
    LogCapture log;
    rig.RunFrames(1);
    EXPECT_EQ(rect->anchorMax(), anchorMax);
    EXPECT_EQ(rect->sizeDelta(), size);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    rig.engine().world().Destroy(node);
  }
}

TEST_F(UISefaAreaAdaptTest, WithoutAUIComponentItReportsTheMissingScaler) {
  // The fixture's own ui pointer stays valid, so MakeNode can still parent the node; just the
  // lookup through GameEntry fails.
  GameEntry::UI = nullptr;
  LogCapture log;
  MakeNode();
  const Vector2 size = rect->sizeDelta();
  rig.RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "error: 无法获取InstanceRootCanvasScaler!!!"));
  EXPECT_EQ(rect->sizeDelta(), size);
}

TEST(UISefaAreaAdaptStaticTest, IpadAdaptPosLeavesSizeOneAloneAndRescalesOtherwise) {
  Platform::Framework::Testing::FrameworkTestRig rig;
  Platform::GameObject* button = rig.engine().world().CreateGameObject("Button", nullptr, true);
  Platform::RectTransform* rect = button->rectTransform();
  rect->SetAnchoredPosition({120, -300});
  UISefaAreaAdapt::IpadAdaptPos(rect, 1);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(120, -300));
  UISefaAreaAdapt::IpadAdaptPos(rect, 0.8f);
  // The numbers fit x / (1 - size) and y x size: 120 / 0.2 = 600 and -300 x 0.8 = -240. At size 1
  // that divisor would be zero, which is why the position is left alone there.
  EXPECT_NEAR(rect->anchoredPosition().x, 600, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, -240, 1e-3f);
  EXPECT_FLOAT_EQ(rect->localPosition().z, 0);
  // A null rect is accepted and ignored.
  UISefaAreaAdapt::IpadAdaptPos(nullptr, 0.8f);
  UISefaAreaAdapt::IpadAdaptPopForm(&button->transform());
  EXPECT_NEAR(rect->anchoredPosition().x, 600, 1e-3f) << "the popup helper does nothing";
}

}  // namespace
}  // namespace Corvel
