// The shared widgets forms and cells carry: child lookup, press looks, hold repeat, popups that
// close on an outside press, the speed-up strip and the mouse-driven scroll.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "shell/forms/MouseScroll.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIBtnBgEffect.h"
#include "shell/forms/UIBtnHold.h"
#include "shell/forms/UIPopupClose.h"
#include "shell/forms/UISpeedUpAnim.h"
#include "shell/forms/UIToggleBgEffect.h"

namespace Corvel {
namespace {

using Platform::GameObject;
using Platform::Vector2;

// Checks the small input widgets of the forms by building objects in a bare engine and reading
// their state back after a press or a run of frames. Each test gets its own world, with the event
// system added to the engine before the test body. Some tests call the pointer handlers directly
// with an empty event, which leaves hit testing out; the popup test and one hold test send taps
// through the engine's input, so they need a canvas, a rect and an image to hit. Time passes only
// through Tick, so frame counts and step lengths decide the expected values.
class WidgetScene : public ::testing::Test {
 protected:
  WidgetScene() { engine.AddSystem(&events); }

  // Gives null when the JSON does not parse, so callers assert on the result before they use it.
  // Instantiate puts the object straight into this test's world.
  GameObject* Build(const char* json) {
    auto made = Platform::ObjectTemplate::Parse("Widget", json);
    return made ? made->Instantiate(engine.world()) : nullptr;
  }
  // The raycaster is what lets pointer input find graphics under this canvas; the tests that tap
  // add an Image to the target as well.
  GameObject* Canvas() {
    GameObject* canvas = engine.world().CreateGameObject("Canvas", nullptr, true);
    canvas->AddComponent<Platform::CanvasScaler>();
    canvas->AddComponent<Platform::Canvas>();
    canvas->AddComponent<Platform::GraphicRaycaster>();
    return canvas;
  }
  // Both anchors and the pivot sit at (0, 0), so the position is an offset from the parent's
  // corner and the size delta is the size itself. {100, 100, 200, 100} therefore covers x 100 to
  // 300 and y 100 to 200.
  GameObject* Rect(const char* name, GameObject* parent, Platform::Rect area) {
    GameObject* object = engine.world().CreateGameObject(name, &parent->transform(), true);
    auto* rect = object->rectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({area.x, area.y});
    rect->SetSizeDelta({area.width, area.height});
    return object;
  }

  Platform::Engine engine;
  Platform::EventSystem events;
  // Left at its defaults; it only fills the parameter of handlers that are called directly.
  Platform::PointerEventData pointer;
};

// The two icons differ in colour so the test can tell which one was kept. Red sits deeper but
// under an earlier sibling, so finding it shows a depth-first walk that also enters inactive
// objects; a level-by-level walk would give green.
TEST_F(WidgetScene, UIBehaviorFindsChildrenByExactNameFirstInHierarchyOrder) {
  GameObject* root = Build(R"({"name": "Form", "rect": {}, "components": [{"type": "UIBehavior"}], "children": [
      {"name": "Panel", "rect": {}, "active": false, "children": [
          {"name": "icon", "rect": {}, "components": [{"type": "Image", "color": "#FF0000"}]}]},
      {"name": "icon", "rect": {}, "components": [{"type": "Image", "color": "#00FF00"}]},
      {"name": "Ok", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
  ASSERT_NE(root, nullptr);
  auto* behavior = root->GetComponent<UIBehavior>();
  ASSERT_NE(behavior, nullptr);
  EXPECT_EQ(behavior->Count(), 4) << "the root, Panel, icon (twice: one kept) and Ok";
  Platform::Image* icon = behavior->FindImage("icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->color(), Platform::Color(1, 0, 0)) << "the inactive panel's icon comes first";
  EXPECT_EQ(behavior->FindTransForm("Form"), &root->transform());
  EXPECT_NE(behavior->FindButton("Ok"), nullptr);
  EXPECT_EQ(behavior->FindButton("icon"), nullptr) << "a child without the component";
  EXPECT_EQ(behavior->FindImage("Icon"), nullptr) << "names match exactly";
  EXPECT_EQ(behavior->FindToggle("missing"), nullptr);
  // Destroyed at once rather than at the end of a frame, so the next lookup must already notice
  // that the object is gone.
  engine.world().DestroyImmediate(behavior->FindGameObject("Ok"));
  EXPECT_EQ(behavior->FindGameObject("Ok"), nullptr) << "a destroyed child is not found";
}

// No frame is run here: the named children are resolved and the rest look is set while Instantiate
// enables the component, and each handler acts immediately. The label rests at y 4 and the pressed
// image at y -5, so a moved label cannot be mistaken for a resting one.
TEST_F(WidgetScene, ButtonPressLookSwapsImagesAndMovesTheLabelWhileInteractable) {
  GameObject* root = Build(R"({"name": "Btn", "rect": {}, "components": [
      {"type": "Image"}, {"type": "Button"},
      {"type": "UIBtnBgEffect", "btnBaseImg": "Base", "btnBg": "Pressed", "goInBtn": "Label"}], "children": [
      {"name": "Base", "rect": {}, "components": [{"type": "Image"}]},
      {"name": "Pressed", "rect": {"anchoredPosition": [0, -5]}, "components": [{"type": "Image"}]},
      {"name": "Label", "rect": {"anchoredPosition": [0, 4]}}]})");
  ASSERT_NE(root, nullptr);
  auto* effect = root->GetComponent<UIBtnBgEffect>();
  PressLook& look = effect->look;
  ASSERT_NE(look.baseImage(), nullptr);
  ASSERT_NE(look.pressedImage(), nullptr);
  ASSERT_NE(look.inner(), nullptr);
  EXPECT_TRUE(look.baseImage()->enabled());
  EXPECT_FALSE(look.pressedImage()->enabled()) << "enabling recovers the rest look";

  effect->OnPointerDown(pointer);
  EXPECT_FALSE(look.baseImage()->enabled());
  EXPECT_TRUE(look.pressedImage()->enabled());
  // While pressed, the label takes over the pressed image's position, so it goes from 4 to -5; the
  // release must bring back its own 4.
  EXPECT_EQ(look.inner()->transform().localPosition(), look.pressedImage()->transform().localPosition());
  effect->OnPointerUp(pointer);
  EXPECT_TRUE(look.baseImage()->enabled());
  EXPECT_EQ(look.inner()->transform().localPosition().y, 4);

  // Turned off only after a full press and release, so the look starts from rest and the base
  // image staying on shows that the press was ignored.
  root->GetComponent<Platform::Button>()->SetInteractable(false);
  effect->OnPointerDown(pointer);
  EXPECT_TRUE(look.baseImage()->enabled()) << "a button that cannot be pressed does not look pressed";
}

TEST_F(WidgetScene, TogglePressLookFollowsTheToggle) {
  GameObject* root = Build(R"({"name": "Tab", "rect": {}, "components": [
      {"type": "Image"}, {"type": "Toggle", "isOn": true},
      {"type": "UIToggleBgEffect", "toggleBaseImg": "Off", "toggleBg": "On"}], "children": [
      {"name": "Off", "rect": {}, "components": [{"type": "Image"}]},
      {"name": "On", "rect": {}, "components": [{"type": "Image"}]}]})");
  ASSERT_NE(root, nullptr);
  auto* effect = root->GetComponent<UIToggleBgEffect>();
  auto* toggle = root->GetComponent<Platform::Toggle>();
  EXPECT_TRUE(effect->look.pressedImage()->enabled()) << "on at start";
  // No pointer event is involved: the look follows the toggle's value change alone.
  toggle->SetIsOn(false);
  EXPECT_FALSE(effect->look.pressedImage()->enabled());
  EXPECT_TRUE(effect->look.baseImage()->enabled());
  // The toggle itself is still off here; only the look runs ahead of it.
  effect->OnPointerDown(pointer);
  EXPECT_TRUE(effect->look.pressedImage()->enabled()) << "a press shows the selected look at once";
  // The toggle was already off, so it goes on first to make the step back to off a real change,
  // which clears the look left by the press.
  toggle->SetIsOn(true);
  toggle->SetIsOn(false);
  EXPECT_FALSE(effect->look.pressedImage()->enabled());
}

// Holds with frames of 0.125 s, a 0.5 s wait and a 0.25 s interval set after the 0.1 s start:
// the wait ends on frame 4, which also spends the first 0.1 s, then one repeat every two frames.
struct HoldCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only characters
  // that are valid in an identifier.
  const char* name;
  int framesHeld;
  bool interactable;
  int repeats;
};

class HoldCases : public WidgetScene, public ::testing::WithParamInterface<HoldCase> {};

// Steps of 0.125 s are exact in binary, so the sums reach 0.5 and 0.25 without rounding and the
// repeat counts can be compared exactly.
TEST_P(HoldCases, RepeatsAfterTheWaitThenEveryInterval) {
  const HoldCase& c = GetParam();
  GameObject* object = engine.world().CreateGameObject("Upgrade", nullptr, true);
  auto* button = object->AddComponent<Platform::Button>();
  auto* hold = object->AddComponent<UIBtnHold>();
  int repeats = 0;
  // The new interval counts from the first repeat on; the 0.1 s already on the timer still decides
  // when that one comes.
  hold->SetHoldBtn([&] { ++repeats; }, 0.25f);
  button->SetInteractable(c.interactable);
  hold->OnPointerDown(pointer);
  for (int i = 0; i < c.framesHeld; ++i) engine.Tick(0.125f);
  EXPECT_EQ(repeats, c.repeats);
}

// Repeats fall on frames 4, 6 and 8, so five frames still give one and nine give three.
INSTANTIATE_TEST_SUITE_P(UIBtnHold, HoldCases,
                         ::testing::Values(HoldCase{"ReleasedDuringTheWait", 3, true, 0},
                                           HoldCase{"FirstRepeatWhenTheWaitEnds", 4, true, 1},
                                           HoldCase{"OneIntervalLater", 5, true, 1},
                                           HoldCase{"EveryIntervalAfter", 9, true, 3},
                                           HoldCase{"NotInteractable", 9, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Frame 4 fires the first repeat and frame 5 uses 0.125 s of the next 0.25 s, leaving 0.125 s on
// the timer.
TEST_F(WidgetScene, HoldStopsWhenTheButtonTurnsOffAndANewHoldKeepsTheIntervalLeft) {
  GameObject* object = engine.world().CreateGameObject("Upgrade", nullptr, true);
  auto* button = object->AddComponent<Platform::Button>();
  auto* hold = object->AddComponent<UIBtnHold>();
  int repeats = 0;
  hold->SetHoldBtn([&] { ++repeats; }, 0.25f);
  hold->OnPointerDown(pointer);
  for (int i = 0; i < 5; ++i) engine.Tick(0.125f);
  ASSERT_EQ(repeats, 1);
  button->SetInteractable(false);
  // Eight frames are one second, room for four more repeats if the hold were still running.
  for (int i = 0; i < 8; ++i) engine.Tick(0.125f);
  EXPECT_EQ(repeats, 1) << "no repeat once the button cannot be pressed";

  button->SetInteractable(true);
  hold->OnPointerUp(pointer);
  hold->OnPointerDown(pointer);
  // The new press waits its 0.5 s again, and its fourth frame spends the remaining 0.125 s. With a
  // fresh interval, 0.125 s would still be left and the count would stay at 1.
  for (int i = 0; i < 4; ++i) engine.Tick(0.125f);
  EXPECT_EQ(repeats, 2) << "half an interval was left, so the repeat comes with the end of the wait";
}

TEST_F(WidgetScene, MouseHoldOnAHoldButtonRepeatsThroughJitterAndClicksOnceOnRelease) {
  GameObject* canvas = Canvas();
  GameObject* object = Rect("Upgrade", canvas, {100, 100, 200, 100});
  object->AddComponent<Platform::Image>();
  auto* button = object->AddComponent<Platform::Button>();
  auto* hold = object->AddComponent<UIBtnHold>();
  int repeats = 0, clicks = 0;
  hold->SetHoldBtn([&] { ++repeats; }, 0.1f);
  button->onClick().AddListener([&] { ++clicks; });
  engine.Tick(0.02f);
  engine.input().PointerDown(150, 150);
  engine.Tick(0.02f);
  EXPECT_TRUE(hold->isHolding);
  // The pointer moves by 25 and 10 but stays inside the button, so neither the hold nor the click
  // may be lost.
  engine.input().PointerMove(175, 160);  // a hand is never still
  // With the press frame this makes 50 frames, or 1 s. The 0.5 s after the wait holds five
  // intervals of 0.1 s, and since 0.02 is not exact in binary, rounding may cost one, hence 4 or
  // 5.
  for (int i = 0; i < 49; ++i) engine.Tick(0.02f);
  EXPECT_GE(repeats, 4);
  EXPECT_LE(repeats, 5);
  engine.input().PointerUp(175, 160);
  engine.Tick(0.02f);
  EXPECT_FALSE(hold->isHolding);
  EXPECT_EQ(clicks, 1);
  const int afterRelease = repeats;
  // Another 0.4 s would bring about four more repeats if the release had not ended the hold.
  for (int i = 0; i < 20; ++i) engine.Tick(0.02f);
  EXPECT_EQ(repeats, afterRelease);
}

TEST_F(WidgetScene, PopupClosesOnTheFirstPressOutsideAndStaysOnAPressInside) {
  GameObject* canvas = Canvas();
  GameObject* popup = Rect("Popup", canvas, {100, 100, 300, 300});
  popup->AddComponent<Platform::Image>();
  popup->AddComponent<UIPopupClose>();
  engine.Tick();
  engine.input().Tap(200, 200);
  engine.Tick();
  EXPECT_TRUE(popup->activeSelf()) << "a tap inside";
  engine.input().PointerMove(600, 900);
  engine.Tick();
  // A press with no release, so the popup has to react to the pointer going down and not to a
  // completed click. The popup covers 100 to 400 on both axes, which leaves (600, 900) outside.
  engine.input().PointerDown(600, 900);
  engine.Tick();
  EXPECT_FALSE(popup->activeSelf()) << "closed in the frame of the press outside";
}

TEST_F(WidgetScene, SpeedUpStripScrollsLeftAndWrapsAboutEveryHalfSecond) {
  GameObject* object = engine.world().CreateGameObject("Strip", nullptr, true);
  auto* image = object->AddComponent<Platform::RawImage>();
  object->AddComponent<UISpeedUpAnim>();
  std::vector<int> wrapFrames;
  float last = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    engine.Tick(1.0f / 60);
    const float x = image->uvRect().x;
    EXPECT_LE(x, 0);
    EXPECT_GE(x, -1);
    // The strip moves towards negative x, so x rises only when it wraps. Starting last at 0 keeps
    // the first frame from counting, as x is never above 0.
    if (x > last) wrapFrames.push_back(frame);
    last = x;
  }
  // Two uv widths a second: past -1 after 30 frames (31 when rounding keeps it at -1).
  ASSERT_GE(wrapFrames.size(), 3u);
  // Compares neighbouring wraps only. The 120 frames cover four uv widths, enough for three wraps
  // even at 31 frames each.
  for (size_t i = 1; i < wrapFrames.size(); ++i) {
    EXPECT_GE(wrapFrames[i] - wrapFrames[i - 1], 30);
    EXPECT_LE(wrapFrames[i] - wrapFrames[i - 1], 31);
  }
  EXPECT_EQ(image->uvRect().width, 1);
}

TEST_F(WidgetScene, MouseScrollMapsTheMouseInsideTheRectOnlyWhileOverriding) {
  GameObject* canvas = Canvas();
  GameObject* view = Rect("View", canvas, {0, 0, 400, 200});
  // Three times the view on both axes, which leaves 800 by 400 to scroll, so a normalized position
  // has a real range to move in.
  GameObject* content = Rect("Content", view, {0, 0, 1200, 600});
  auto* scroll = view->AddComponent<Platform::ScrollRect>();
  scroll->SetContent(content->rectTransform());
  auto* mouse = view->AddComponent<MouseScroll>();
  mouse->m_ScrollRect = scroll;
  mouse->m_ScrollRectTransform = view;
  mouse->scrollXBuffer = 0.25f;
  engine.input().PointerMove(300, 150);
  engine.Tick();
  EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0)) << "Init leaves overriding off";
  mouse->SetOverrideScrolling(true);
  engine.Tick();
  // x: (200 + (400 - 100) * 0) / (400 - 200) clamps to 1; y: 150 / 200.
  EXPECT_NEAR(scroll->normalizedPosition().x, 1, 1e-4f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4f);
  // Without the clamp, x at 150 over the same divisor of 200 gives 0.75.
  mouse->clampScroll = false;
  engine.input().PointerMove(150, 50);
  engine.Tick();
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace Corvel
