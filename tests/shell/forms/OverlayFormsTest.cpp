// The overlay forms on their shipped templates, in the booted game: tips, the input mask, the
// safe-area strip, the items-fly animation and the tutorial guide.
#include <gtest/gtest.h>

#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/ShowAdNotReadyEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/events/TipsEventArgs.h"
#include "shell/forms/GuideHollowOut.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIGuideBase.h"
#include "shell/forms/UIGuideForm.h"
#include "shell/forms/UIItemsFlyForm.h"
#include "shell/forms/UIMaskForm.h"
#include "shell/forms/UIScreenAdaptMaskForm.h"
#include "shell/forms/UITipsForm.h"
#include "shell/procedures/ProcedurePreload.h"
#include "tests/support/GameHarness.h"

namespace Corvel {
namespace {

using Platform::GameObject;
using Platform::LogLevel;
using FlyTrack = UIItemsFlyParam::FlyTrackType;

// The game booted past consent onto the game scene, with the UI groups of the form data.
class OverlayForms : public ::testing::Test {
 protected:
  // Boots the game by playing the player's part: wait for the consent form, tap Accept, wait for
  // the main scene, then clear away what the boot left on screen. Each wait has a frame limit (600
  // and 400), so a boot that hangs fails the fixture instead of blocking the run.
  void SetUp() override {
    // Asks for the procedure again on each poll, because the wait starts before the preload
    // procedure is sure to exist; the null check in the condition covers those first frames.
    auto preload = [] { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); };
    ASSERT_TRUE(game.RunUntil([&] { return preload() && preload()->m_UIAgreementForm != nullptr; }, 600));
    auto* accept = preload()->m_UIAgreementForm->transform().Find("popup_bg/Accept");
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(game.Click(accept->gameObject()));
    ASSERT_TRUE(game.RunUntil(
        [] { return GameEntry::Scene->SceneIsLoaded("Assets/GameMain/Scenes/Main/Main.scene"); }, 400));
    // Two more frames go by after the scene reports loaded, before the code looks for the forms to
    // put away.
    game.RunFrames(2);
    // The start-up progress bar stays until the main form opens; it would take every tap.
    if (auto* bar = game.engine().world().FindObjectOfType<UIUpdateResourceForm>(true)) bar->gameObject().SetActive(false);
    // The level procedure opens the standing overlays; each test opens its own.
    for (EnumUIForm standing : {EnumUIForm::UIMaskForm, EnumUIForm::UIGuideForm, EnumUIForm::UITipsForm,
                                EnumUIForm::UIScreenAdaptMaskForm})
      if (UGuiForm* open = UIExtension::GetUIForm(*GameEntry::UI, standing)) UIExtension::CloseUIForm(*GameEntry::UI, open);
    // Lets a frame pass for the closes above, then empties the log. The order matters: tests that
    // expect an error count of 0 must not count lines from the boot.
    game.RunFrames(1);
    game.log().ClearLines();
  }

  // Opens a form and returns its logic as T. The result is null when the open is refused, when the
  // form is not there a frame later, or when its logic is of another type, so tests assert on it
  // first. The frame run here counts in every timing below: a test that then runs 50 frames is 51
  // frames after the open.
  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData));
    if (!serial) return nullptr;
    game.RunFrames(1);
    Platform::Framework::UIForm* form = GameEntry::UI->GetUIForm(*serial);
    return form ? dynamic_cast<T*>(form->Logic()) : nullptr;
  }
  // Sends the event with no sender. Callers run a frame before they look at the effect.
  static void Fire(Platform::Framework::GameEventArgs* e) { GameEntry::Event->Fire(nullptr, e); }
  // A button on a canvas of its own under every form group, for the guide to point at.
  GameObject* TargetButton(const char* name, Platform::Rect area, int* clicks) {
    // The canvas uses the 750 x 1560 reference size, so the numbers in the area can be used as tap
    // coordinates as well.
    GameObject* canvas = game.engine().world().CreateGameObject(std::string(name) + "Canvas", nullptr, true);
    canvas->AddComponent<Platform::CanvasScaler>()->SetReferenceResolution({750, 1560});
    canvas->AddComponent<Platform::Canvas>()->SetSortingOrder(-10);
    canvas->AddComponent<Platform::GraphicRaycaster>();
    GameObject* button = game.engine().world().CreateGameObject(name, &canvas->transform(), true);
    auto* rect = button->rectTransform();
    // Both anchors sit in the canvas's bottom left corner and the pivot is the button's centre, so
    // the anchored position is the area's centre counted from that corner. An area of {300, 700,
    // 150, 100} puts the centre at (375, 750), which is where the tests tap.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(area.center());
    rect->SetSizeDelta({area.width, area.height});
    button->AddComponent<Platform::Image>();
    // The listener keeps the raw pointer, so the caller's counter has to live as long as the
    // button can be tapped.
    button->AddComponent<Platform::Button>()->onClick().AddListener([clicks] { ++*clicks; });
    return button;
  }
  // Runs a frame after queuing the tap, so the click has been handed out by the time the caller
  // reads its counter.
  void Tap(float x, float y) {
    game.engine().input().Tap(x, y);
    game.RunFrames(1);
  }

  Testing::GameHarness game;
};

// Follows one tip through its life at 0.02 s a frame: shown, still up when a second arrives,
// hidden, and then replaced by a third.
TEST_F(OverlayForms, TipsShowOneTipAtATimeAndDropTheOnesThatArriveMeanwhile) {
  auto* tips = Open<UITipsForm>(EnumUIForm::UITipsForm);
  ASSERT_NE(tips, nullptr);
  ASSERT_NE(tips->fullTipsBg(), nullptr);
  EXPECT_FALSE(tips->fullTipsBg()->activeSelf());
  // The flag reads as "free to show a tip": true while nothing is up, false from the moment a tip
  // appears until it has hidden again.
  EXPECT_TRUE(tips->isShowTips);

  Fire(TipsEventArgs::Create("Not enough gems"));
  game.RunFrames(1);
  EXPECT_TRUE(tips->fullTipsBg()->activeSelf());
  EXPECT_EQ(tips->tipText()->text(), "Not enough gems");
  EXPECT_FALSE(tips->isShowTips);
  game.RunFrames(24);  // 0.5 s later
  Fire(TipsEventArgs::Create("Second"));
  game.RunFrames(1);
  EXPECT_EQ(tips->tipText()->text(), "Not enough gems") << "dropped, not queued";
  // Frames since the first tip appeared: 24 + 1 + 55 = 80, which at 0.02 s each is 1.6 s. Had the
  // second tip restarted the clock or been queued, the background would still be active here.
  game.RunFrames(55);  // 1.6 s after the first: it has slid and hidden
  EXPECT_FALSE(tips->fullTipsBg()->activeSelf());
  EXPECT_TRUE(tips->isShowTips);
  // A third tip has to get through, which shows that hiding gave the form back its free state and
  // that the dropped text left nothing behind.
  Fire(TipsEventArgs::Create("Third"));
  game.RunFrames(1);
  EXPECT_EQ(tips->tipText()->text(), "Third");
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0);
}

// Taps the same point three times and changes nothing but the mask between taps, so the click
// count going 1, 1, 2 can be put down to the mask alone.
TEST_F(OverlayForms, MaskOpensOffAndBlocksInputOnlyWhileOn) {
  int clicks = 0;
  TargetButton("Under", {300, 700, 150, 100}, &clicks);
  auto* mask = Open<UIMaskForm>(EnumUIForm::UIMaskForm);
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->IsMaskOn());
  Tap(375, 750);
  EXPECT_EQ(clicks, 1);
  // Turning the mask on and off takes effect for the very next tap; no extra frame is run in
  // between.
  mask->OpenMask();
  Tap(375, 750);
  EXPECT_EQ(clicks, 1) << "the mask takes the tap";
  mask->CloseMask();
  Tap(375, 750);
  EXPECT_EQ(clicks, 2);
}

// One row of the strip table: a screen with its safe area, and the height the strip must have on
// it.
struct StripCase {
  const char* name;
  // The screen and safe-area values are in pixels, with the safe area measured from the bottom
  // edge. The match is the canvas scaler's: 0 scales by width, 1 by height. The expected strip is
  // in canvas units, not pixels.
  float match, width, height, safeBottom, safeHeight, strip;
};

class TopStripCases : public ::testing::TestWithParam<StripCase> {};

// Checks the height calculation by itself. It is a static function of plain numbers, so these
// cases need neither a booted game nor an open form.
TEST_P(TopStripCases, CoverTheCanvasAboveTheSafeArea) {
  const StripCase& c = GetParam();
  EXPECT_NEAR(UIScreenAdaptMaskForm::TopMaskHeight({750, 1560}, c.match, c.width, c.height, c.safeBottom, c.safeHeight),
              c.strip, 0.01f);
}

// In HomeBarAndNotch the safe area ends at 60 + 2200 = 2260 of 2340 pixels, leaving 80 above it;
// at 750 units for 1080 pixels that is about 55.56. In NotchMatchingHeight the 100 pixels left
// over are scaled by 1560 / 2400, giving 65. NoScreen has a zero size and must give 0 rather than
// the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(UIScreenAdaptMaskForm, TopStripCases,
                         ::testing::Values(StripCase{"NoNotch", 0, 750, 1560, 0, 1560, 0},
                                           StripCase{"NotchMatchingWidth", 0, 1080, 2400, 0, 2300, 68.78f},
                                           StripCase{"NotchMatchingHeight", 1, 1080, 2400, 0, 2300, 65},
                                           StripCase{"HomeBarAndNotch", 0, 1080, 2340, 60, 2200, 55.55f},
                                           StripCase{"NoScreen", 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OverlayForms, ScreenAdaptStripIsSizedOnOpen) {
  // Has to come before the open, since that is when the form measures the strip. The safe area
  // stops at 1500 of 1560 and the canvas has the size of the screen, so 60 pixels become 60 units.
  Platform::Screen::Current().SetSafeArea(Platform::Rect(0, 0, 750, 1500));
  auto* adapt = Open<UIScreenAdaptMaskForm>(EnumUIForm::UIScreenAdaptMaskForm);
  ASSERT_NE(adapt, nullptr);
  ASSERT_NE(adapt->topMask(), nullptr);
  EXPECT_NEAR(adapt->topMask()->rect().height, 60, 0.01f);
  // The safe area belongs to the current screen and not to the form, so the test puts the full 750
  // x 1560 back.
  Platform::Screen::Current().SetSafeArea(Platform::Rect(0, 0, 750, 1560));
}

// Items fly ------------------------------------------------------------------------------------

class ItemsFly : public OverlayForms {
 protected:
  // Opens the fly form with a callback that notes the unscaled time of each landing. The callback
  // writes to the fixture's list, so several animations started in one test add to the same list.
  UIItemsFlyForm* Fly(ItemType type, FlyTrack track, int count) {
    auto* param = UIItemsFlyParam::Create(type, track, count, [this] { landings.push_back(Platform::Time::unscaledTime()); },
                                          {Platform::Vector3(0, -2, 0)});
    return Open<UIItemsFlyForm>(EnumUIForm::UIItemsFlyForm, param);
  }
  // Asks the form's logic through a pointer taken before the close, so it relies on a closed form
  // being kept and not destroyed.
  static bool IsOpen(UIItemsFlyForm* form) { return form->Available(); }
  // One time stamp per callback, in the order they came: its size gives the number of landings and
  // its differences give their spacing.
  std::vector<float> landings;
};

// Covers the burst from start to end. With the frame spent in opening, the two long runs stop at
// 51 and 91 frames, or 1.02 s and 1.82 s; the six landings must fall between them.
TEST_F(ItemsFly, BurstCallsBackOncePerIconInLaunchOrderThenCloses) {
  UIItemsFlyForm* fly = Fly(ItemType::COIN, FlyTrack::PointExplosion_PointBack, 6);
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->flyItems.size(), 6u);
  for (const auto& item : fly->flyItems) ASSERT_NE(item.icon.Get(), nullptr);
  EXPECT_EQ(fly->flyItems[0].icon->sprite()->fullName(), "Icons/icon_jinbi");
  // The icons fly over live buttons, so they must not catch taps.
  EXPECT_FALSE(fly->flyItems[0].icon->raycastTarget());
  game.RunFrames(50);  // 1 s: nobody has landed yet
  EXPECT_TRUE(landings.empty());
  game.RunFrames(40);
  ASSERT_EQ(landings.size(), 6u);
  // Landings are 0.05 s apart, but callbacks can run only on a frame, every 0.02 s, so a measured
  // gap comes out as 0.04 or 0.06. The tolerance of 0.021 allows for one frame of rounding.
  for (size_t i = 1; i < landings.size(); ++i) EXPECT_NEAR(landings[i] - landings[i - 1], 0.05f, 0.021f);
  game.RunFrames(2);
  EXPECT_FALSE(IsOpen(fly)) << "closed after the sixth";
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0);
}

// Three inputs that give nothing to animate: a count of 0, a track value outside the ones used
// elsewhere here, and no parameter at all.
TEST_F(ItemsFly, NothingToFlyClosesAtOnceWithoutCallbacks) {
  auto* none = UIItemsFlyParam::Create(ItemType::GEM, FlyTrack::PointExplosion_PointBack, 0, [this] { landings.push_back(0); }, {});
  auto* unknown = UIItemsFlyParam::Create(ItemType::GEM, static_cast<FlyTrack>(7), 3, [this] { landings.push_back(0); }, {});
  // The open itself must succeed and hand out a serial; the form then closes itself within two
  // frames. It is looked up by serial, because no pointer to its logic is taken here.
  for (Platform::UserData userData : {Platform::UserData(none), Platform::UserData(unknown), Platform::UserData()}) {
    std::optional<int> serial = UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIItemsFlyForm, userData);
    ASSERT_TRUE(serial.has_value());
    game.RunFrames(2);
    EXPECT_EQ(GameEntry::UI->GetUIForm(*serial), nullptr);
  }
  // Waits 2 s, longer than a burst of six needs to land, so a callback that was scheduled in spite
  // of the early close would show up.
  game.RunFrames(100);
  EXPECT_TRUE(landings.empty());
}

// A second animation started while the first is in the air must get a form of its own. Sharing one
// would let the second start reset the first one's icons and lose landings; with two forms the
// shared list reaches 6 + 4 = 10.
TEST_F(ItemsFly, TwoAnimationsAtOnceLoseNoLanding) {
  UIItemsFlyForm* coins = Fly(ItemType::COIN, FlyTrack::PointExplosion_PointBack, 6);
  UIItemsFlyForm* gems = Fly(ItemType::GEM, FlyTrack::PointExplosion_PointBack, 4);
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(gems, nullptr);
  EXPECT_NE(coins, gems);
  game.RunFrames(100);
  EXPECT_EQ(landings.size(), 10u);
  EXPECT_FALSE(IsOpen(coins));
  EXPECT_FALSE(IsOpen(gems));
}

// Closes the form about 0.3 s into the burst, well before the first landing, so an empty list
// afterwards means the callbacks were cancelled and not that they had already run.
TEST_F(ItemsFly, ClosingMidFlightStopsEveryPendingCallbackAndTheIconsAreReused) {
  UIItemsFlyForm* fly = Fly(ItemType::DUNGEONKEY, FlyTrack::PointExplosion_PointBack, 5);
  ASSERT_NE(fly, nullptr);
  game.RunFrames(15);
  // Closes without the fade, so the form goes away in this call while its tweens are still
  // pending.
  fly->Close(true);
  game.RunFrames(100);
  EXPECT_TRUE(landings.empty());
  // The form's tweens are keyed by its own address, which is how the close can find and stop them
  // together; none may be left under that key.
  EXPECT_EQ(Platform::Tweens::IsTweening(Platform::TweenKey(static_cast<const void*>(fly))), false);

  UIItemsFlyForm* again = Fly(ItemType::COIN, FlyTrack::PointExplosion_PointBack, 3);
  ASSERT_NE(again, nullptr);
  // The first flight made five icons and the second needs three. The root still has five children,
  // so none was added and the two spare ones were not destroyed.
  EXPECT_EQ(again->itemRoot()->transform().children().size(), 5u) << "the pool of icons is reused";
  game.RunFrames(100);
  // Three callbacks and not five: an icon left over from the earlier flight takes no part in this
  // one.
  EXPECT_EQ(landings.size(), 3u);
}

// Stops game time before the flight starts, so a form that closed on the scaled clock would stay
// open for good.
TEST_F(ItemsFly, StraightTrackClosesOnTheUnscaledClockWithoutCallbacks) {
  Platform::Time::SetTimeScale(0);
  UIItemsFlyForm* fly = Fly(ItemType::ADTICKET, FlyTrack::PointToPoint, 4);
  ASSERT_NE(fly, nullptr);
  // The form is checked on both sides of its 1.1 s: after 51 frames (1.02 s) it is still open,
  // after 61 (1.22 s) it is closed.
  game.RunFrames(50);
  EXPECT_TRUE(IsOpen(fly));
  game.RunFrames(10);
  EXPECT_FALSE(IsOpen(fly)) << "1.1 s of real time, even with the game paused";
  EXPECT_TRUE(landings.empty());
  // The time scale is set on the clock itself and would carry over into later tests if it stayed
  // at 0.
  Platform::Time::SetTimeScale(1);
}

// This track is much quicker than the burst: its single icon has landed by frame 41, about 0.8 s
// after the start, and the form closes right behind it.
TEST_F(ItemsFly, SingleTrackFliesOneIconAndCallsBackOnce) {
  UIItemsFlyForm* fly = Fly(ItemType::EPICCARD, FlyTrack::SceneDropCoin, 1);
  ASSERT_NE(fly, nullptr);
  EXPECT_EQ(fly->flyItems[0].icon->sprite()->fullName(), "CardSkillIcon/skill_19");
  game.RunFrames(40);
  EXPECT_EQ(landings.size(), 1u);
  game.RunFrames(2);
  EXPECT_FALSE(IsOpen(fly));
}

// Compares end points with each other and not with fixed coordinates, so moving a counter in the
// template does not break the test.
TEST_F(ItemsFly, EachItemFliesToItsCounterAndCardsToTheCardSpot) {
  UIItemsFlyForm* fly = Fly(ItemType::COIN, FlyTrack::PointToPoint, 1);
  ASSERT_NE(fly, nullptr);
  const auto coin = fly->EndPointOf(ItemType::COIN);
  EXPECT_EQ(fly->EndPointOf(ItemType::REDBOTTLE), coin);
  EXPECT_EQ(fly->EndPointOf(ItemType::Food), coin);
  EXPECT_NE(fly->EndPointOf(ItemType::GEM), coin);
  // A type that has no counter of its own, here the value 42, is sent to the same spot as the
  // cards.
  EXPECT_EQ(fly->EndPointOf(ItemType::COMMONCARD), fly->EndPointOf(static_cast<ItemType>(42)));
  // An unknown type does not stop the form from opening. It is reported in the log with its raw
  // number, which is what the check looks for.
  UIItemsFlyForm* unknown = Fly(static_cast<ItemType>(42), FlyTrack::SceneDropCoin, 1);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "type = 42"));
}

// Guide ----------------------------------------------------------------------------------------

TEST_F(OverlayForms, GuideHoleLetsTapsReachOnlyTheTarget) {
  // The two buttons stand one above the other: Battle covers x 300 to 450 and y 200 to 300,
  // Elsewhere the same x and y 600 to 700. The taps at y 250 and y 650 aim at their centres.
  int battle = 0, other = 0;
  GameObject* target = TargetButton("Battle", {300, 200, 150, 100}, &battle);
  TargetButton("Elsewhere", {300, 600, 150, 100}, &other);
  auto* guide = Open<UIGuideForm>(EnumUIForm::UIGuideForm);
  ASSERT_NE(guide, nullptr);
  ASSERT_NE(guide->maskImage(), nullptr);
  // The guide opens idle, with its dark layer and finger hidden, until an event names a target.
  EXPECT_FALSE(guide->maskImage()->gameObject().activeSelf());
  EXPECT_FALSE(guide->printFingerSpine()->activeSelf());

  // The event carries the target's transform, from which the hole is cut, and the step, which the
  // guide keeps in its guideStep field.
  Fire(ShowGuidePrintFingerEventArgs::Create(&target->transform(), Data::GuideStep::Battle));
  game.RunFrames(1);
  EXPECT_TRUE(guide->maskImage()->gameObject().activeSelf());
  EXPECT_TRUE(guide->printFingerSpine()->activeSelf());
  EXPECT_EQ(guide->guideStep, Data::GuideStep::Battle);
  Tap(375, 250);
  EXPECT_EQ(battle, 1) << "inside the hole";
  Tap(375, 650);
  EXPECT_EQ(other, 0) << "the dark layer takes it";
  Tap(299, 250);
  EXPECT_EQ(battle, 1) << "one pixel left of the hole";

  Fire(HideGuidePrintFingerEventArgs::Create());
  game.RunFrames(1);
  EXPECT_FALSE(guide->maskImage()->gameObject().activeSelf());
  EXPECT_FALSE(guide->printFingerSpine()->activeSelf());
  // Repeats the tap that the dark layer took before. It now reaches the button, so hiding removes
  // the block and not just the picture.
  Tap(375, 650);
  EXPECT_EQ(other, 1);
}

// Sends a second show event straight after the first. The hole and the finger must both move to
// the new target, and nothing of the old hole may stay open.
TEST_F(OverlayForms, GuideRetargetsWithoutAHideAndRefusesATargetWithoutARect) {
  int first = 0, second = 0;
  GameObject* a = TargetButton("First", {100, 200, 150, 100}, &first);
  GameObject* b = TargetButton("Second", {500, 900, 150, 100}, &second);
  auto* guide = Open<UIGuideForm>(EnumUIForm::UIGuideForm);
  ASSERT_NE(guide, nullptr);
  Fire(ShowGuidePrintFingerEventArgs::Create(&a->transform(), Data::GuideStep::Battle));
  game.RunFrames(1);
  Fire(ShowGuidePrintFingerEventArgs::Create(&b->transform(), Data::GuideStep::UpgradeUnlock));
  game.RunFrames(2);
  EXPECT_EQ(guide->Target(), &b->transform());
  EXPECT_EQ(guide->printFingerSpine()->transform().position(), b->transform().position());
  // Taps the centres of both buttons. First was reachable a moment ago and is now under the dark
  // layer, so only Second counts a click.
  Tap(175, 250);
  Tap(575, 950);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // Created without the extra argument that the UI objects in these tests pass, this object has a
  // plain transform and no rectangle to cut a hole from. The guide must answer with an error in
  // the log; the text searched for means "empty data error".
  GameObject* plain = game.engine().world().CreateGameObject("NotUI");
  Fire(ShowGuidePrintFingerEventArgs::Create(&plain->transform(), Data::GuideStep::Battle));
  game.RunFrames(1);
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "空数据错误"));
}

// The second event comes 31 frames in, at 0.62 s, and the check at frame 56, at 1.12 s. If that
// event restarted the second, the notice would stay up until about frame 81 and the check would
// fail.
TEST_F(OverlayForms, AdNotReadyShowsForOneSecond) {
  auto* guide = Open<UIGuideForm>(EnumUIForm::UIGuideForm);
  ASSERT_NE(guide, nullptr);
  Fire(ShowAdNotReadyEventArgs::Create());
  game.RunFrames(1);
  EXPECT_TRUE(guide->adNotReady()->activeSelf());
  game.RunFrames(30);
  Fire(ShowAdNotReadyEventArgs::Create());  // ignored while shown: it does not extend the second
  game.RunFrames(25);
  EXPECT_FALSE(guide->adNotReady()->activeSelf());
}

// Tests the dark layer on a bare engine without the game. A valid raycast location means that the
// layer takes the tap, so false is the answer that lets a tap through to what lies below.
TEST(GuideHollowOutTest, WithoutAHoleOrWithAlwaysFilterItBlocksEverywhere) {
  Platform::Engine engine;
  GameObject* canvas = engine.world().CreateGameObject("Canvas", nullptr, true);
  canvas->AddComponent<Platform::CanvasScaler>();
  canvas->AddComponent<Platform::Canvas>();
  GameObject* layer = engine.world().CreateGameObject("Mask", &canvas->transform(), true);
  // Anchors in opposite corners and no size difference stretch the layer over the whole canvas.
  layer->rectTransform()->SetAnchorMin({0, 0});
  layer->rectTransform()->SetAnchorMax({1, 1});
  layer->rectTransform()->SetSizeDelta({0, 0});
  auto* mask = layer->AddComponent<GuideHollowOut>();
  GameObject* hole = engine.world().CreateGameObject("Hole", &canvas->transform(), true);
  auto* holeRect = hole->rectTransform();
  // With anchors and pivot in the bottom left corner, the position is the hole's own corner: it
  // covers x 100 to 150 and y 100 to 140.
  holeRect->SetAnchorMin({0, 0});
  holeRect->SetAnchorMax({0, 0});
  holeRect->SetPivot({0, 0});
  holeRect->SetAnchoredPosition({100, 100});
  holeRect->SetSizeDelta({50, 40});
  // One tick sizes the canvas and what lies on it before any rectangle is read.
  engine.Tick();

  EXPECT_TRUE(mask->IsRaycastLocationValid({120, 120}));
  EXPECT_TRUE(mask->IsFilter());
  EXPECT_FALSE(mask->HasHole());
  // Works from this call on, without a tick: the next line already sees the hole.
  mask->SetInnerRect(holeRect);
  EXPECT_FALSE(mask->IsRaycastLocationValid({120, 120})) << "inside the hole the tap passes";
  EXPECT_FALSE(mask->IsFilter());
  EXPECT_TRUE(mask->IsRaycastLocationValid({99, 120}));
  // Overrides the hole without removing it, so the same point that let the tap through is blocked
  // again.
  mask->alwaysFilter = true;
  EXPECT_TRUE(mask->IsRaycastLocationValid({120, 120}));

  // The mesh: outer corners then inner ones, in the mask's local space (centre pivot).
  const HollowOutMesh mesh = mask->Mesh();
  // Entries 0 to 3 are the outer corners and 4 to 7 the hole's, each set starting at the bottom
  // left with the top right two places on. The centre pivot takes (375, 780) off each canvas
  // position: the hole's corner (100, 100) becomes (-275, -680), and (150, 140) becomes (-225,
  // -640).
  EXPECT_EQ(mesh.vertices[0], Platform::Vector2(-375, -780));
  EXPECT_EQ(mesh.vertices[2], Platform::Vector2(375, 780));
  EXPECT_EQ(mesh.vertices[4], Platform::Vector2(-275, -680));
  EXPECT_EQ(mesh.vertices[6], Platform::Vector2(-225, -640));
  // Moving the target moves the hole only through a refresh.
  holeRect->SetAnchoredPosition({200, 100});
  // The mesh still holds the corners from the last refresh although the rectangle has moved by
  // 100.
  EXPECT_EQ(mask->Mesh().vertices[4], Platform::Vector2(-275, -680));
  // With this flag on, a tick reads the hole's rectangle again: 200 - 375 = -175.
  mask->realtimeRefresh = true;
  engine.Tick();
  EXPECT_EQ(mask->Mesh().vertices[4], Platform::Vector2(-175, -680));
}

}  // namespace
}  // namespace Corvel

namespace Corvel {
namespace {

// The guide-group runner over the shipped Guide table (one step per group, group n after n - 1,
// group 6 after 2): which group starts, and how steps and groups finish.
TEST_F(OverlayForms, GuideRunnerStartsTheFirstUnfinishedGroupWhosePreviousIsDone) {
  // A bare object is enough for the runner, as the test calls its methods itself and runs no
  // frames.
  GameObject* object = game.engine().world().CreateGameObject("Guide");
  auto* runner = object->AddComponent<UIGuideBase>();
  // Has to come first: it fetches the player data and the guide table that the calls below read.
  runner->InitData();
  ASSERT_NE(runner->dataPlayer, nullptr);
  ASSERT_NE(runner->dataGuide, nullptr);
  // The candidate groups. None is finished yet, so the check takes group 1 and loads its step ids
  // and the first step's row.
  runner->GuideGroups = {1, 2, 6};
  runner->CheckGuideGroup();
  EXPECT_EQ(runner->GroupId, 1);
  EXPECT_EQ(runner->ids, std::vector<int>{1});
  ASSERT_NE(runner->guideData, nullptr);
  EXPECT_FALSE(UIGuideBase::IsGuiding) << "the runner's object has no UIBattlePrepareForm";

  int ran = 0;
  // Ties an action to step 1. DelayExecute then runs it within the call, which is why the counter
  // can be read at once.
  runner->RegisterStep(1, [&] { ++ran; });
  runner->DelayExecute();
  EXPECT_EQ(ran, 1) << "the row's FuncId names the step";
  runner->NextGuide();  // the last step of group 1 finishes it and looks for the next group
  EXPECT_TRUE(runner->dataPlayer->GuideGroupIsFinish(1));
  EXPECT_EQ(runner->GroupId, 2);

  // Leaves group 6 as the only candidate while group 2 has been started but not finished. Clearing
  // the group id by hand makes the runner idle, so an unchanged 0 means that nothing was started.
  runner->GuideGroups = {6};
  runner->GroupId = 0;
  runner->CheckGuideGroup();
  EXPECT_EQ(runner->GroupId, 0) << "group 6 waits for group 2";
  runner->TriggerGuideGroup(6);
  EXPECT_EQ(runner->GroupId, 0) << "only trigger groups can be triggered";
  runner->TriggerGroups = {6};
  // Once listed as a trigger group, 6 starts even though group 2 is still unfinished: a trigger
  // does not wait for the previous group as CheckGuideGroup does.
  runner->TriggerGuideGroup(6);
  EXPECT_EQ(runner->GroupId, 6);
  // Skipping marks the whole group as finished in the player data, though its step was never run.
  runner->SkipGuide();
  EXPECT_TRUE(runner->dataPlayer->GuideGroupIsFinish(6));
  EXPECT_FALSE(UIGuideBase::IsGuiding);

  // Points the runner at an id that has no row in the table. Execute has to log the id and give
  // up, not read a missing row.
  runner->ids = {999};
  runner->index = 0;
  runner->Execute();
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "guide data is nil , configId 999"));
}

}  // namespace
}  // namespace Corvel
