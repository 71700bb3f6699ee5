/*
 * Checks a slider's value rules, the fill that displays the value, and pointer control of it. The
 * fixture wires a fill into the slider and records what the change event reports. Tests then set
 * the value, drag it or load it from a template, and compare the value with the fill's anchors or
 * fill amount.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ObjectTemplate.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// A 400-wide slider at (100, 100) with a fill area and a fill filling it.
class SliderTest : public UITestScene {
 public:
  SliderTest() {
    GameObject* object = MakeImage("Slider", MakeCanvas("Canvas"), {100, 100, 400, 40});
    slider_ = object->AddComponent<Slider>();
    GameObject* area = MakeRect("Fill Area", object, {0, 0, 400, 40});
    fill_ = MakeImage("Fill", area, {0, 0, 0, 0})->rectTransform();
    // With no size of its own the fill is exactly as large as the span between its anchors, so
    // moving the anchors is enough to resize it.
    fill_->SetSizeDelta({0, 0});
    slider_->SetFillRect(fill_);
    slider_->onValueChanged().AddListener([this](float v) { values_.push_back(v); });
  }
  Slider* slider_;
  RectTransform* fill_;
  std::vector<float> values_;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndReportedOnlyWhenItChanges) {
  slider_->SetMaxValue(10);
  struct Case {
    float set;
    bool wholeNumbers;
    float expected;
  };
  const Case cases[] = {{4.25f, false, 4.25f}, {-3, false, 0}, {42, false, 10}, {3.6f, true, 4}, {4.4f, true, 4}};
  for (const Case& c : cases) {
    slider_->SetWholeNumbers(c.wholeNumbers);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->value(), c.expected) << "set " << c.set;
  }
  // Five sets give four reports: 3.6 and 4.4 both round to 4, so the last one changes nothing.
  EXPECT_EQ(values_, (std::vector<float>{4.25f, 0, 10, 4}));
  slider_->SetValueWithoutNotify(7);
  EXPECT_EQ(values_.size(), 4u);
  // Narrowing the range pulls the value in, and says so.
  slider_->SetMaxValue(5);
  // The silent 7 lies above the new maximum and drops to 5, this time with a report.
  EXPECT_FLOAT_EQ(slider_->value(), 5);
  EXPECT_FLOAT_EQ(values_.back(), 5);
}

TEST_F(SliderTest, FillSpansUpToTheNormalizedValue) {
  slider_->SetMinValue(10);
  slider_->SetMaxValue(20);
  slider_->SetValue(12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25, and a quarter of the 400-wide area makes the fill 100 wide.
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0.25f);
  EXPECT_EQ(fill_->anchorMin(), Vector2(0, 0));
  EXPECT_EQ(fill_->anchorMax(), Vector2(0.25f, 1));
  EXPECT_FLOAT_EQ(fill_->WorldRect().width, 100);
  slider_->SetDirection(Slider::Direction::RightToLeft);
  // Right to left keeps the right anchor at 1 and puts the left one at 1 - 0.25 = 0.75.
  EXPECT_EQ(fill_->anchorMin(), Vector2(0.75f, 0));
  EXPECT_EQ(fill_->anchorMax(), Vector2(1, 1));
}

TEST_F(SliderTest, FilledFillImageGetsItsFillAmountInstead) {
  Image* fillImage = fill_->gameObject().GetComponent<Image>();
  fillImage->SetType(Image::Type::Filled);
  slider_->SetValue(0.6f);
  EXPECT_FLOAT_EQ(fillImage->fillAmount(), 0.6f);
}

TEST_F(SliderTest, PressingAndDraggingMovesTheValueToThePointer) {
  // The area runs from x 100 to 500, so 200 maps to 100 / 400 = 0.25 and the later 203 to 103 /
  // 400 = 0.2575.
  input().PointerDown(200, 120);  // a quarter along the fill area
  engine_.Tick();
  EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
  input().PointerMove(203, 120);  // below the drag threshold: a slider follows at once
  engine_.Tick();
  EXPECT_FLOAT_EQ(slider_->value(), 0.2575f);
  input().PointerMove(900, 120);
  input().PointerUp(900, 120);
  engine_.Tick();
  // x 900 is far past the end at 500, and the value stops at the maximum.
  EXPECT_FLOAT_EQ(slider_->value(), 1);
  slider_->SetInteractable(false);
  // On an interactable slider this tap would give 50 / 400 = 0.125.
  Tap({150, 120});
  EXPECT_FLOAT_EQ(slider_->value(), 1);
}

TEST_F(SliderTest, TemplateFieldsAndFillPath) {
  auto bar = ObjectTemplate::Parse("Bar", R"({
    "name": "Bar", "rect": {"sizeDelta": [200, 20]},
    "components": [{"type": "Slider", "minValue": 0, "maxValue": 4, "wholeNumbers": true, "value": 2.7,
                    "direction": "BottomToTop", "fillRect": "Fill Area/Fill"}],
    "children": [{"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                  "children": [{"name": "Fill", "rect": {"sizeDelta": [0, 0]}, "components": [{"type": "Image"}]}]}]
  })");
  GameObject* root = bar->Instantiate(world(), &MakeCanvas("UI")->transform());
  auto* loaded = root->GetComponent<Slider>();
  // 2.7 rounds to 3 as a whole number. On the 0 to 4 range that is 0.75, which the vertical
  // direction puts into the top anchor's y.
  EXPECT_FLOAT_EQ(loaded->value(), 3);
  EXPECT_EQ(loaded->direction(), Slider::Direction::BottomToTop);
  ASSERT_NE(loaded->fillRect(), nullptr);
  EXPECT_EQ(loaded->fillRect()->anchorMax(), Vector2(1, 0.75f));
}

}  // namespace
}  // namespace Corvel::Platform::UITest
