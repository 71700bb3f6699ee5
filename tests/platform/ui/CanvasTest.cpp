/*
 * Tests how canvases scale to the screen, convert between pixels and canvas units, take taps, sort
 * when nested and follow changes in the object tree. Expected numbers rest on a reference size of
 * 750 by 1560, at which the scale is 1. On the 1080 by 1920 screen used most often, matching the
 * width gives 1080 / 750 = 1.44, and pixel values are canvas values times that factor. Parent
 * canvas and scaler lookups are cached, so the tree test checks results straight after each change
 * and again a frame later.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUtility.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

TEST(CanvasScalerTest, ScaleFactorMatchesWidthHeightOrABlend) {
  struct Case {
    int width, height;
    float match;
    CanvasScaler::ScreenMatchMode mode;
    float expected;
  };
  const auto blend = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  // The width ratio is 1080 / 750 = 1.44 and the height ratio 1920 / 1560, about 1.23. Match 0
  // takes the first and match 1 the second; Expand takes the smaller of the two and Shrink the
  // larger, whatever the match value.
  const Case cases[] = {
      {750, 1560, 0, blend, 1},
      {1500, 3120, 0.5f, blend, 2},
      {1080, 1920, 0, blend, 1.44f},
      {1080, 1920, 1, blend, 1920.0f / 1560},
      // Canvas units per pixel blend linearly: 0.5 / 1.44 + 0.5 * 1560 / 1920.
      {1080, 1920, 0.5f, blend, 1 / (0.5f / 1.44f + 0.5f * 1560 / 1920)},
      {1080, 1920, 0, CanvasScaler::ScreenMatchMode::Expand, 1920.0f / 1560},
      {1080, 1920, 0, CanvasScaler::ScreenMatchMode::Shrink, 1.44f},
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.SetMatchWidthOrHeight(c.match);
    scaler.SetScreenMatchMode(c.mode);
    // The tolerance is tight enough to tell blending methods apart: the even blend gives about
    // 1.3272, whereas a geometric mean of the two ratios would give about 1.3313.
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f)
        << c.width << "x" << c.height << " match " << c.match;
  }
  // With a constant pixel size the screen has no influence and the set factor is returned as it
  // is.
  CanvasScaler constant;
  constant.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  constant.SetScaleFactor(3);
  EXPECT_FLOAT_EQ(constant.ComputeScaleFactor(1080, 1920), 3);
}

class CanvasTest : public UITestScene {};

TEST_F(CanvasTest, RootCanvasSpansTheScreenInCanvasUnits) {
  engine_.screen().SetSize(1080, 1920);
  GameObject* root = MakeCanvas("Canvas");
  auto* canvas = root->GetComponent<Canvas>();
  // Applies the screen size to the root rectangle directly, without running a frame.
  canvas->UpdateRootRect();
  EXPECT_NEAR(canvas->scaleFactor(), 1.44f, 1e-5f);
  const Rect local = root->rectTransform()->rect();
  EXPECT_NEAR(local.width, 750, 1e-3f);
  EXPECT_NEAR(local.height, 1920 / 1.44f, 1e-3f);
  // The local rectangle is in canvas units, 750 wide, while the world rectangle is in pixels and
  // covers the screen.
  EXPECT_EQ(root->rectTransform()->WorldRect(), Rect(0, 0, 1080, 1920));
  // Canvas points are centred on the canvas.
  const Vector2 centre = CanvasUtility::ScreenToCanvasPoint(*canvas, {540, 960});
  EXPECT_NEAR(centre.x, 0, 1e-3f);
  EXPECT_NEAR(centre.y, 0, 1e-3f);
  const Vector2 corner = CanvasUtility::ScreenToCanvasPoint(*canvas, {0, 0});
  // Half of 750 to the left and half of 1333.33 down from the centre.
  EXPECT_NEAR(corner.x, -375, 1e-3f);
  EXPECT_NEAR(corner.y, -1920 / 1.44f / 2, 1e-3f);
  const Vector2 back = CanvasUtility::CanvasToScreenPoint(*canvas, {100, -200});
  // Canvas offsets grow by the scale: 100 * 1.44 = 144 to the right of the centre and 200 * 1.44 =
  // 288 below it.
  EXPECT_NEAR(back.x, 540 + 144, 1e-3f);
  EXPECT_NEAR(back.y, 960 - 288, 1e-3f);
}

TEST_F(CanvasTest, WidgetsAreHitWhereTheScaledCanvasPutsThem) {
  engine_.screen().SetSize(1080, 1920);
  GameObject* canvas = MakeCanvas("Canvas");
  Button* button = MakeImage("Button", canvas, {100, 100, 100, 50})->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  const Rect onScreen = CanvasUtility::ScreenRect(*button->gameObject().rectTransform());
  // The button covers x 144 to 288 and y 144 to 216 in pixels, against 100 to 200 and 100 to 150
  // in canvas units.
  EXPECT_NEAR(onScreen.x, 144, 1e-3f);
  EXPECT_NEAR(onScreen.y, 144, 1e-3f);
  EXPECT_NEAR(onScreen.width, 144, 1e-3f);
  EXPECT_NEAR(onScreen.height, 72, 1e-3f);
  Tap({280, 210});  // inside in screen pixels, outside in canvas units
  EXPECT_EQ(clicks, 1);
  // The opposite case: x = 140 lies within the canvas-unit range but left of the 144 where the
  // button begins on screen, so the count must not rise.
  Tap({140, 150});
  EXPECT_EQ(clicks, 1);
  // (216, 180) is the middle of the button on screen. Less the corner at 144 and divided by 1.44,
  // it gives (50, 25), the middle of a 100 by 50 rectangle.
  const Vector2 local = CanvasUtility::ScreenPointToLocalPointInRectangle(*button->gameObject().rectTransform(), {216, 180});
  EXPECT_NEAR(local.x, 50, 1e-3f);
  EXPECT_NEAR(local.y, 25, 1e-3f);
}

TEST_F(CanvasTest, NestedCanvasesSortByTheirOwnOrderOnlyWhenOverriding) {
  GameObject* root = MakeCanvas("Root", 2);
  GameObject* plain = MakeRect("Plain", root, {0, 0, 1, 1});
  auto* inherited = plain->AddComponent<Canvas>();
  // This canvas does not override sorting, so the 40 is stored but has no effect and the root's 2
  // applies. The canvas below it does override and uses its own 7.
  inherited->SetSortingOrder(40);
  GameObject* sorted = MakeSortedCanvas("Sorted", plain, 7);
  EXPECT_EQ(inherited->effectiveSortingOrder(), 2);
  EXPECT_EQ(sorted->GetComponent<Canvas>()->effectiveSortingOrder(), 7);
  EXPECT_EQ(sorted->GetComponent<Canvas>()->rootCanvas(), root->GetComponent<Canvas>());
  EXPECT_FALSE(inherited->isRootCanvas());
  // The search starts at the object itself, so a canvas on it wins over those above.
  EXPECT_EQ(Canvas::FindCanvas(*sorted), sorted->GetComponent<Canvas>());
}

// The parent canvas and the root's scaler are kept between frames; every change of the tree
// that alters them must show at once.
TEST_F(CanvasTest, CachedParentCanvasFollowsEveryChangeOfTheTree) {
  GameObject* outer = MakeCanvas("Outer");
  GameObject* holder = world().CreateGameObject("Holder", nullptr, true);
  GameObject* inner = world().CreateGameObject("Inner", &holder->transform(), true);
  auto* canvas = inner->AddComponent<Canvas>();
  Canvas* outerCanvas = outer->GetComponent<Canvas>();
  EXPECT_TRUE(canvas->isRootCanvas());

  Canvas* middleCanvas = nullptr;
  // The expected parent is a function because middleCanvas is assigned only when its step runs; a
  // plain pointer would be read too early, while the list is being built.
  struct Step {
    const char* what;
    std::function<void()> change;
    std::function<Canvas*()> parent;  // the parent canvas after the change
  };
  // The steps build on each other: each starts from the tree the previous one left, so their order
  // matters.
  const std::vector<Step> steps = {
      {"reparented under a canvas", [&] { holder->transform().SetParent(&outer->transform(), false); },
       [&] { return outerCanvas; }},
      {"the parent canvas disabled", [&] { outerCanvas->SetEnabled(false); }, [] { return nullptr; }},
      {"enabled again", [&] { outerCanvas->SetEnabled(true); }, [&] { return outerCanvas; }},
      {"a canvas added between", [&] { middleCanvas = holder->AddComponent<Canvas>(); }, [&] { return middleCanvas; }},
      {"that canvas disabled while its object is inactive",
       [&] {
         // The object is made inactive first, so the cache has to be refreshed even when the
         // disabled canvas belongs to an inactive object.
         holder->SetActive(false);
         middleCanvas->SetEnabled(false);
       },
       [&] { return outerCanvas; }},
      {"enabled again and then destroyed",
       [&] {
         // The canvas is brought back into use before it is destroyed, so that a cached pointer to
         // it would be left dangling if destruction did not clear the cache.
         middleCanvas->SetEnabled(true);
         holder->SetActive(true);
         holder->DestroyComponent(middleCanvas);
       },
       [&] { return outerCanvas; }},
      {"moved back to the root", [&] { holder->transform().SetParent(nullptr, false); }, [] { return nullptr; }},
  };
  for (const Step& step : steps) {
    step.change();
    // Checked before a frame runs, so the change must show at once; the check after Tick shows
    // that the frame's own work does not bring back an old result.
    EXPECT_EQ(canvas->parentCanvas(), step.parent()) << step.what;
    engine_.Tick();
    EXPECT_EQ(canvas->parentCanvas(), step.parent()) << step.what << ", a frame later";
  }

  // The root's scaler is looked up once, and again when components change.
  engine_.screen().SetSize(1500, 3120);
  // The last step made this canvas a root again. With no scaler the factor is 1; adding one gives
  // 1500 / 750 = 2, and disabling it returns to 1 without removing the component.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  inner->AddComponent<CanvasScaler>();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
  inner->GetComponent<CanvasScaler>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
}

TEST_F(CanvasTest, TemplateFieldsAreReadAndBadValuesLogged) {
  LogCapture log;
  auto ui = ObjectTemplate::Parse("UI", R"({
    "name": "UI", "rect": {},
    "components": [{"type": "Canvas", "sortingOrder": 12, "overrideSorting": true, "renderMode": "ScreenSpaceOverlay"},
                   {"type": "CanvasScaler", "referenceResolution": [750, 1560], "matchWidthOrHeight": 1,
                    "screenMatchMode": "sideways"},
                   {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": 0.25, "interactable": false}]
  })");
  GameObject* root = ui->Instantiate(world());
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 12);
  EXPECT_TRUE(root->GetComponent<Canvas>()->overrideSorting());
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasScaler>()->matchWidthOrHeight(), 1);
  // The unknown mode "sideways" is logged and the mode stays at MatchWidthOrHeight, while the
  // match value of the same component is still read.
  EXPECT_EQ(root->GetComponent<CanvasScaler>()->screenMatchMode(), CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "screenMatchMode"));
  EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.25f);
  // EffectiveState is asked for the object that carries the group, so a group's setting applies to
  // its own object too.
  EXPECT_FALSE(CanvasGroup::EffectiveState(*root).interactable);
}

}  // namespace
}  // namespace Corvel::Platform::UITest
