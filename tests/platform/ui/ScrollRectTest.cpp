/*
 * Drives a vertical scroll view by setter, pointer, wheel and template, then checks where its
 * content comes to rest. The fixture builds the scene that most tests start from; they move the
 * content and compare its top edge with the viewport's top at world y 600. Pointer and wheel
 * events go in through the scene's input, and the tests tick the engine before reading the result.
 * Listeners on the button and the scroll view collect clicks and reported positions for the drag
 * test.
 */
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/Button.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// A 400 x 500 vertical scroll view at (100, 100) whose 1000-high content hangs from the top of
// its viewport; one button sits at the top of the content.
class ScrollRectTest : public UITestScene {
 public:
  ScrollRectTest() {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = MakeImage("Scroll", canvas, {100, 100, 400, 500});
    scroll_ = view->AddComponent<ScrollRect>();
    scroll_->SetHorizontal(false);
    viewport_ = MakeRect("Viewport", view, {0, 0, 400, 500})->rectTransform();
    content_ = world().CreateGameObject("Content", viewport_, true)->rectTransform();
    // Anchors and pivot lie on the viewport's top edge, so the size delta's y is the full height
    // and resizing the content moves its bottom, not its top.
    content_->SetAnchorMin({0, 1});
    content_->SetAnchorMax({1, 1});
    content_->SetPivot({0.5f, 1});
    content_->SetSizeDelta({0, 1000});
    scroll_->SetViewport(viewport_);
    scroll_->SetContent(content_);
    // Child rects count from the parent's lower-left corner, so y 900 to 1000 is the top of the
    // content. At rest that is world y 500 to 600, just inside the viewport.
    button_ = MakeImage("Item", &content_->gameObject(), {0, 900, 400, 100})->AddComponent<Button>();
    button_->onClick().AddListener([this] { ++clicks_; });
    scroll_->onValueChanged().AddListener([this](Vector2 p) { reported_.push_back(p.y); });
  }
  // World y points up, so this value grows as the view scrolls towards the end of the content.
  float ContentTop() const { return content_->WorldRect().yMax(); }

  ScrollRect* scroll_;
  RectTransform* viewport_;
  RectTransform* content_;
  Button* button_;
  int clicks_ = 0;
  std::vector<float> reported_;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentOffset) {
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);  // top of the content showing
  struct Case {
    float normalized;
    float contentTop;  // the viewport's top is at 600
  };
  // The scrollable distance is 1000 - 500 = 500, and the top sits at 600 + (1 - normalized) x 500.
  // For 0.8 that gives 600 + 100 = 700.
  const Case cases[] = {{0, 1100}, {0.5f, 850}, {1, 600}, {0.8f, 700}};
  for (const Case& c : cases) {
    scroll_->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_FLOAT_EQ(ContentTop(), c.contentTop) << c.normalized;
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), c.normalized, 1e-4f);
  }
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewportReportsAnEnd) {
  // A 300-high content in a 500-high viewport has no distance to scroll, so the position reads 0
  // and setting it leaves the content where it is.
  content_->SetSizeDelta({0, 300});
  EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
  scroll_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(ContentTop(), 600);
  EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0);  // same width as the view
}

TEST_F(ScrollRectTest, DraggingMovesTheContentAndDoesNotClickWhatItStartedOn) {
  // Without inertia the content stays where the drag left it, which makes the final offset exact.
  scroll_->SetInertia(false);
  Tap({300, 550});  // a tap without movement clicks the button
  EXPECT_EQ(clicks_, 1);
  input().PointerDown(300, 550);  // on the button
  engine_.Tick();
  input().PointerMove(300, 560);  // the drag threshold: the drag starts here
  input().PointerMove(300, 660);
  engine_.Tick();
  input().PointerUp(300, 660);
  engine_.Tick();
  // Movement counts from where the drag began, 560, and not from the press at 550: 660 - 560 = 100
  // above 600. The normalized position is then 1 - 100 / 500 = 0.8.
  EXPECT_FLOAT_EQ(ContentTop(), 700);
  EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.8f, 1e-4f);
  EXPECT_EQ(clicks_, 1);
  ASSERT_FALSE(reported_.empty());
  EXPECT_NEAR(reported_.back(), 0.8f, 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdge) {
  scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
  input().PointerDown(300, 300);
  input().PointerMove(300, 290);
  // The content already rests at its top edge, so a clamped view has to swallow the whole pull.
  input().PointerMove(300, 100);  // pull the top of the content down, past the edge
  engine_.Tick();
  EXPECT_FLOAT_EQ(ContentTop(), 600);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanThePullAndSpringsBack) {
  input().PointerDown(300, 300);
  input().PointerMove(300, 300 - 10);
  // The pointer ends 200 below the press, so the stretched top must stay strictly between 600 and
  // 400.
  input().PointerMove(300, 100);
  engine_.Tick();
  const float pulled = ContentTop();
  EXPECT_LT(pulled, 600);
  EXPECT_GT(pulled, 400);
  input().PointerUp(300, 100);
  engine_.RunFrames(100);
  EXPECT_NEAR(ContentTop(), 600, 0.5f);
}

TEST_F(ScrollRectTest, InertiaKeepsTheContentMovingAfterTheDragAndItSlowsDown) {
  input().PointerDown(300, 300);
  input().PointerMove(300, 310);
  // Ticking between the moves spreads the drag over several frames, which gives it a speed to
  // measure.
  engine_.Tick();
  input().PointerMove(300, 360);
  engine_.Tick();
  input().PointerUp(300, 360);
  engine_.Tick();
  const float released = ContentTop();
  const float speed = scroll_->velocity().y;
  EXPECT_GT(speed, 0);
  engine_.RunFrames(10);
  EXPECT_GT(ContentTop(), released);
  EXPECT_LT(scroll_->velocity().y, speed);
  engine_.RunFrames(500);
  // Compared exactly: the velocity must end at zero and not merely become small.
  EXPECT_EQ(scroll_->velocity().y, 0);
}

TEST_F(ScrollRectTest, ItemsScrolledOutOfTheViewportAreNeitherHitNorClickable) {
  scroll_->SetVerticalNormalizedPosition(0);  // the button is now 500 above the viewport
  // The point lies inside the button's own rect, now y 1000 to 1100, so it is the viewport's
  // bounds that must reject it.
  EXPECT_EQ(HitAt({300, 1050}), "");
  Tap({300, 1050});
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollRectTest, WheelScrollsTheContent) {
  input().Scroll(300, 300, {0, -2});  // towards the user: show what is below
  engine_.Tick();
  EXPECT_FLOAT_EQ(ContentTop(), 600 + 2 * ScrollRect::kUnitsPerScrollStep);
}

TEST_F(ScrollRectTest, TemplateLinksContentAndViewport) {
  auto view = ObjectTemplate::Parse("View", R"({
    "name": "View", "rect": {"sizeDelta": [300, 300]},
    "components": [{"type": "Image"}, {"type": "ScrollRect", "horizontal": false, "movementType": "Clamped",
                    "inertia": false, "content": "Viewport/Content", "viewport": "Viewport"}],
    "children": [{"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                            "pivot": [0.5, 1], "sizeDelta": [0, 900]}}]}]
  })");
  GameObject* root = view->Instantiate(world(), &MakeCanvas("UI")->transform());
  auto* loaded = root->GetComponent<ScrollRect>();
  ASSERT_NE(loaded->content(), nullptr);
  EXPECT_EQ(loaded->content()->gameObject().name(), "Content");
  EXPECT_EQ(loaded->viewport()->gameObject().name(), "Viewport");
  EXPECT_EQ(loaded->movementType(), ScrollRect::MovementType::Clamped);
  // The viewport stretches to the root's 300, leaving 900 - 300 = 600 to scroll. With the content
  // hung from the top, its anchored y equals the distance scrolled.
  loaded->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(loaded->content()->anchoredPosition().y, 600);
}

}  // namespace
}  // namespace Corvel::Platform::UITest
