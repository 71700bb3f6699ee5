/*
 * Checks which object a screen point hits and which pointer events and clicks follow from it. One
 * part builds small canvas scenes and asks for the hit directly; the other feeds taps and moves
 * through the input and engine ticks and then reads click counters or recorded event names. The
 * scenes are built through the shared fixture, where rects are given relative to the parent and
 * overlapping objects decide the result. In the click tests a lower button is present from the
 * start, so a click that falls through an upper object shows up in its counter.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// Records the pointer events its object receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
 public:
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(PointerEventData& data) override {
    events.push_back("click");
    lastClickPosition = data.position;
  }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
  // Kept in order of arrival, so a test can compare the whole sequence and notice an extra or
  // misplaced event.
  std::vector<std::string> events;
  Vector2 lastClickPosition;
};

// Takes the pointer only on the left half of its object.
class LeftHalfFilter : public Component, public ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint) const override {
    // The comparison is strict, so a point exactly on the centre line is refused. For the point x
    // 100, a centre at 160 accepts and a centre at 50 refuses.
    return screenPoint.x < gameObject().rectTransform()->WorldRect().center().x;
  }
};

class EventSystemTest : public UITestScene {};

// Each case builds a scene where "Under" and "Over" overlap at (100, 100) and says which is hit.
TEST_F(EventSystemTest, RaycastFindsTheTopmostEligibleGraphic) {
  struct Case {
    const char* name;
    // Takes the fixture as an argument, so the table only describes the scenes and the loop below
    // builds them one at a time.
    std::function<void(EventSystemTest&)> build;
    const char* expected;
  };
  // Spans 50 to 250 on both axes, so the probed point (100, 100) lies well inside.
  const Rect area{50, 50, 200, 200};
  const std::vector<Case> cases = {
      {"later sibling is above the earlier",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         t.MakeImage("Over", canvas, area);
       },
       "Over"},
      {"child is above its parent",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         GameObject* under = t.MakeImage("Under", canvas, area);
         // The rect is relative to the parent, so this covers exactly the same screen area as
         // "Under" and only the nesting decides.
         t.MakeImage("Over", under, {0, 0, 200, 200});
       },
       "Over"},
      {"higher sorting order wins over hierarchy order",
       [&](EventSystemTest& t) {
         // "Over" is created first on purpose: by hierarchy order alone "Under" would be on top,
         // so only the sorting order 5 against 1 can give the expected answer.
         t.MakeImage("Over", t.MakeCanvas("Top", 5), area);
         t.MakeImage("Under", t.MakeCanvas("Bottom", 1), area);
       },
       "Over"},
      {"nested canvas with a lower own order sorts below its parent's graphics",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas", 3);
         t.MakeImage("Over", canvas, area);
         // The nested canvas comes later in the hierarchy but sorts with its own order 1, below
         // the 3 of the canvas around it.
         t.MakeImage("Under", t.MakeSortedCanvas("Nested", canvas, 1), area);
       },
       "Over"},
      {"nested canvas without its own sorting draws with its parent, in hierarchy order",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas", 3);
         t.MakeImage("Under", canvas, area);
         GameObject* nested = t.MakeRect("Nested", canvas, {0, 0, 750, 1560});
         // The order -50 must have no effect here, because this canvas was not set to sort on its
         // own. If it counted, "Over" would drop below "Under".
         nested->AddComponent<Canvas>()->SetSortingOrder(-50);
         t.MakeImage("Over", nested, area);
       },
       "Over"},
      {"raycastTarget off is ignored",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         t.MakeImage("Over", canvas, area)->GetComponent<Image>()->SetRaycastTarget(false);
       },
       "Under"},
      {"inactive object is ignored",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         t.MakeImage("Over", canvas, area)->SetActive(false);
       },
       "Under"},
      {"disabled image is ignored",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         // Only the component is switched off; the object stays active, unlike in the case before.
         t.MakeImage("Over", canvas, area)->GetComponent<Image>()->SetEnabled(false);
       },
       "Under"},
      {"a transparent image still blocks",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         // Hit testing goes by the graphic's rect and flags, not by what can be seen, so zero
         // alpha does not let the pointer through.
         t.MakeImage("Over", canvas, area, Color::Clear());
       },
       "Over"},
      {"canvas group that does not block raycasts lets the pointer through",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         GameObject* panel = t.MakeRect("Panel", canvas, {0, 0, 750, 1560});
         // The group sits on the parent, so this also checks that the setting reaches graphics
         // further down.
         panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         t.MakeImage("Over", panel, area);
       },
       "Under"},
      {"ignoreParentGroups restores blocking below a non-blocking group",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         GameObject* panel = t.MakeRect("Panel", canvas, {0, 0, 750, 1560});
         panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         GameObject* inner = t.MakeRect("Inner", panel, {0, 0, 750, 1560});
         // The inner group cuts the link to the panel's non-blocking group, and its own blocking
         // setting is left at the default, so "Over" takes the pointer again.
         inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         t.MakeImage("Over", inner, area);
       },
       "Over"},
      {"canvas without a raycaster is not clickable",
       [&](EventSystemTest& t) {
         t.MakeImage("Under", t.MakeCanvas("Clickable", 0), area);
         // Order 9 would put "Over" on top, so the expected "Under" can only come from the canvas
         // having no raycaster.
         t.MakeImage("Over", t.MakeCanvas("Decoration", 9, /*raycaster=*/false), area);
       },
       "Under"},
      {"a graphic clipped by a mask is not hit outside it",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         GameObject* mask = t.MakeRect("Mask", canvas, {300, 300, 100, 100});
         mask->AddComponent<RectMask2D>();
         // Relative to the mask at 300 this spans 50 to 450 on screen and would cover (100, 100),
         // but the mask only lets 300 to 400 through.
         t.MakeImage("Over", mask, {-250, -250, 400, 400});
       },
       "Under"},
      {"a scroll view without a viewport clips its content to itself",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         GameObject* view = t.MakeRect("View", canvas, {300, 300, 100, 100});
         // No viewport is set, so the view's own rect, 300 to 400, has to do the clipping. The
         // content has the same geometry as in the mask case.
         auto* scroll = view->AddComponent<ScrollRect>();
         scroll->SetContent(t.MakeImage("Over", view, {-250, -250, 400, 400})->rectTransform());
       },
       "Under"},
      {"a raycast filter can refuse the point",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         t.MakeImage("Over", canvas, {60, 50, 200, 200})->AddComponent<LeftHalfFilter>();  // centre x 160
       },
       "Over"},
      {"a raycast filter's refusal passes the pointer on",
       [&](EventSystemTest& t) {
         GameObject* canvas = t.MakeCanvas("Canvas");
         t.MakeImage("Under", canvas, area);
         t.MakeImage("Over", canvas, {-100, 50, 300, 200})->AddComponent<LeftHalfFilter>();  // centre x 50
       },
       "Under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Objects left from the previous case would also lie under (100, 100) and could be hit
    // instead, so the world is emptied before the next scene is built.
    for (GameObject* root : world().RootObjects()) world().DestroyImmediate(root);
    c.build(*this);
    // HitAt gives the name of the object hit, which is why the scenes reuse the same two names.
    EXPECT_EQ(HitAt({100, 100}), c.expected);
  }
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirstAndMissesOutside) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("A", canvas, {0, 0, 300, 300});
  MakeImage("B", canvas, {50, 50, 300, 300});
  // Spans only 500 to 510, so it must not appear among the hits at (100, 100).
  MakeImage("C", canvas, {500, 500, 10, 10});
  auto hits = events_.RaycastAll({100, 100});
  // Stops the test on a wrong count, because the next lines index the first two hits.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name(), "B");
  EXPECT_EQ(hits[1].gameObject->name(), "A");
  EXPECT_GT(hits[0].depth, hits[1].depth);
  // This point lies outside all three images, and a miss is reported as an empty name.
  EXPECT_EQ(HitAt({700, 1500}), "");
}

// Holds a canvas with one button from 0 to 400 and counts clicks per button. The listeners write
// to the fixture's counters, so the counts can still be read after a button has been destroyed.
class ClickTest : public UITestScene {
 protected:
  ClickTest() {
    canvas_ = MakeCanvas("Canvas");
    lower_ = MakeImage("Lower", canvas_, {0, 0, 400, 400})->AddComponent<Button>();
    lower_->onClick().AddListener([this] { ++lowerClicks_; });
  }
  // Adds a button from 100 to 300, inside the lower one and above it as the later sibling. A point
  // such as (150, 150) is over both, while (50, 50) is over the lower one only.
  Button* MakeUpperButton() {
    Button* upper = MakeImage("Upper", canvas_, {100, 100, 200, 200})->AddComponent<Button>();
    upper->onClick().AddListener([this] { ++upperClicks_; });
    return upper;
  }
  GameObject* canvas_;
  Button* lower_;
  int lowerClicks_ = 0;
  int upperClicks_ = 0;
};

TEST_F(ClickTest, TapClicksOnlyTheTopmostButton) {
  MakeUpperButton();
  Tap({150, 150});
  EXPECT_EQ(upperClicks_, 1);
  EXPECT_EQ(lowerClicks_, 0);
  Tap({50, 50});
  EXPECT_EQ(lowerClicks_, 1);
  EXPECT_EQ(upperClicks_, 1);
}

TEST_F(ClickTest, AnImageAboveAButtonBlocksIt) {
  // The blocker has no click handler, yet the click is not passed on to the button behind it: the
  // two are siblings, and events go up to parents, not down to what lies beneath.
  MakeImage("Blocker", canvas_, {0, 0, 750, 1560}, Color::Clear());
  Tap({50, 50});
  EXPECT_EQ(lowerClicks_, 0);
}

TEST_F(ClickTest, NonInteractableButtonsSwallowTheClick) {
  struct Case {
    const char* name;
    std::function<void(Button&)> disable;
  };
  const Case cases[] = {
      {"button not interactable", [](Button& b) { b.SetInteractable(false); }},
      {"canvas group not interactable",
       [](Button& b) { b.gameObject().AddComponent<CanvasGroup>()->SetInteractable(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button* upper = MakeUpperButton();
    c.disable(*upper);
    Tap({150, 150});
    EXPECT_EQ(upperClicks_, 0);
    EXPECT_EQ(lowerClicks_, 0);
    // Without this the next case would stack a second "Upper" on the first, and the disabled one
    // left below could hide a mistake.
    world().DestroyImmediate(&upper->gameObject());
  }
}

TEST_F(ClickTest, PressAndReleaseOnDifferentObjectsIsNoClick) {
  MakeUpperButton();
  input().PointerDown(150, 150);
  // Lets the press be handled in a frame of its own before the pointer moves and is released over
  // the other button.
  engine_.Tick();
  input().PointerMove(50, 50);
  input().PointerUp(50, 50);
  engine_.Tick();
  EXPECT_EQ(upperClicks_, 0);
  EXPECT_EQ(lowerClicks_, 0);
}

TEST_F(ClickTest, ClickBubblesFromAChildToTheButtonAndEveryHandlerOnItRuns) {
  // The label lies over the tapped point but handles no pointer events, so they have to travel up
  // to its parent. There both the button and the probe must receive the click.
  GameObject* label = MakeImage("Label", &lower_->gameObject(), {10, 10, 50, 50});
  auto* probe = lower_->gameObject().AddComponent<PointerProbe>();
  Tap({20, 20});
  EXPECT_EQ(lowerClicks_, 1);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "down", "up", "click"}));
  EXPECT_EQ(probe->lastClickPosition, Vector2(20, 20));
  // Confirms that the probe sits on the button and not on the label, so the recorded events did
  // come through the parent.
  EXPECT_EQ(label->GetComponent<PointerProbe>(), nullptr);
}

TEST_F(ClickTest, EnterAndExitFollowThePointer) {
  auto* probe = MakeImage("Panel", canvas_, {500, 500, 100, 100})->AddComponent<PointerProbe>();
  input().PointerMove(550, 550);
  input().PointerMove(560, 560);  // still inside: nothing new
  // All three moves are given before a single tick, yet both enter and exit are expected, so
  // passing over the panel must not be lost by looking at the last position alone.
  input().PointerMove(700, 700);
  engine_.Tick();
  EXPECT_EQ(probe->events, (std::vector<std::string>{"enter", "exit"}));
  // The pointer ends at (700, 700), outside both the panel and the lower button.
  EXPECT_FALSE(events_.IsPointerOverGameObject());
}

TEST_F(ClickTest, ClickObjectClicksWithoutHitTestingButKeepsInteractable) {
  Button* upper = MakeUpperButton();
  // Covers the upper button completely, so a normal tap at its position would end here. The direct
  // click must reach the button all the same.
  MakeImage("Blocker", canvas_, {0, 0, 750, 1560});
  EXPECT_TRUE(events_.ClickObject(upper->gameObject()));
  EXPECT_EQ(upperClicks_, 1);
  upper->SetInteractable(false);
  EXPECT_TRUE(events_.ClickObject(upper->gameObject()));  // taken, but the button does nothing
  EXPECT_EQ(upperClicks_, 1);
  // Has to exist before the calls that are expected to log.
  LogCapture log;
  // An active object with nothing to handle a click gives false, unlike the non-interactable
  // button above, which does take it.
  GameObject* plain = MakeImage("Plain", nullptr, {0, 0, 10, 10});
  EXPECT_FALSE(events_.ClickObject(*plain));
  upper->gameObject().SetActive(false);
  EXPECT_FALSE(events_.ClickObject(upper->gameObject()));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not active"));
}

TEST_F(ClickTest, ListenerThatDestroysTheButtonDuringItsClickIsSafe) {
  // Destroys the button while its own click is still being delivered. From then on lower_ points
  // to a destroyed object, so the rest of the test only taps by position and reads the counter.
  lower_->onClick().AddListener([this] { world().DestroyImmediate(&lower_->gameObject()); });
  Tap({50, 50});
  EXPECT_EQ(lowerClicks_, 1);
  Tap({50, 50});  // nothing left there
  EXPECT_EQ(lowerClicks_, 1);
}

}  // namespace
}  // namespace Corvel::Platform::UITest
