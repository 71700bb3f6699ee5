/*
 * Checks how controls show their state: a button by tint and by sprite swap, and an input field
 * through its text and placeholder. The fixture puts one button on a panel and ticks once so that
 * the button has found its graphic. Pointer and canvas group changes are followed by a tick before
 * the tint is read, while the sprite and text checks read their results straight after the setter.
 */
#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

class SelectableTest : public UITestScene {
 public:
  SelectableTest() {
    panel_ = MakeRect("Panel", MakeCanvas("Canvas"), {0, 0, 750, 1560});
    button_ = MakeImage("Button", panel_, {100, 100, 200, 100})->AddComponent<Button>();
    engine_.Tick();  // Awake picked the image as the target graphic
  }
  Color Tint() const { return button_->targetGraphic()->tintColor(); }
  GameObject* panel_;
  Button* button_;
};

TEST_F(SelectableTest, ColourTintFollowsPointerAndInteractableState) {
  const auto& colors = button_->colors();
  ASSERT_EQ(button_->targetGraphic(), button_->gameObject().GetComponent<Image>());
  EXPECT_EQ(Tint(), colors.normalColor);
  input().PointerDown(150, 150);
  engine_.Tick();
  EXPECT_EQ(button_->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(Tint(), colors.pressedColor);
  input().PointerUp(150, 150);
  engine_.Tick();
  EXPECT_EQ(Tint(), colors.highlightedColor);  // the pointer is still over it
  // Well outside the button, which covers x 100 to 300 and y 100 to 200, so the highlight has to
  // end.
  input().PointerMove(700, 1500);
  engine_.Tick();
  EXPECT_EQ(Tint(), colors.normalColor);
  // A canvas group above turns it off; the change is picked up within the frame.
  auto* group = panel_->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  engine_.Tick();
  EXPECT_FALSE(button_->IsInteractable());
  EXPECT_EQ(Tint(), colors.disabledColor);
  group->SetInteractable(true);
  engine_.Tick();
  // Back to normal and not highlighted, because the pointer was moved away earlier.
  EXPECT_EQ(Tint(), colors.normalColor);
}

TEST_F(SelectableTest, SpriteSwapShowsTheDisabledSpriteWhileNotInteractable) {
  auto disabled = std::make_shared<Sprite>();
  disabled->name = "grey";
  button_->SetTransition(Selectable::Transition::SpriteSwap);
  Selectable::SpriteState state;
  state.disabledSprite = disabled;
  button_->SetSpriteState(state);
  Image* image = button_->image();
  ASSERT_NE(image, nullptr);
  // The image has no sprite of its own and the normal state swaps none in, so null is expected
  // here and again after re-enabling.
  EXPECT_EQ(image->activeSprite(), nullptr);
  button_->SetInteractable(false);
  // No tick in between: the swap must take effect inside SetInteractable.
  EXPECT_EQ(image->activeSprite(), disabled);
  button_->SetInteractable(true);
  EXPECT_EQ(image->activeSprite(), nullptr);
}

TEST_F(SelectableTest, InputFieldShowsItsTextCutsItAndReportsChanges) {
  GameObject* object = MakeImage("Field", panel_, {0, 500, 300, 60});
  auto* field = object->AddComponent<InputField>();
  Text* shown = MakeRect("Text", object, {0, 0, 300, 60})->AddComponent<Text>();
  Text* hint = MakeRect("Placeholder", object, {0, 0, 300, 60})->AddComponent<Text>();
  field->SetTextComponent(shown);
  field->SetPlaceholder(hint);
  field->SetCharacterLimit(4);
  std::vector<std::string> changes, ends;
  field->onValueChanged().AddListener([&](std::string t) { changes.push_back(t); });
  field->onEndEdit().AddListener([&](std::string t) { ends.push_back(t); });
  EXPECT_TRUE(hint->enabled());
  field->SetText("héllo");
  // The limit counts characters, not bytes. In UTF-8 the é takes two bytes, so a cut after four
  // bytes would leave "hél".
  EXPECT_EQ(field->text(), "héll");
  EXPECT_EQ(shown->text(), "héll");
  EXPECT_FALSE(hint->enabled());
  field->SetText("héll");  // unchanged after the cut
  field->EndEdit();
  // Two SetText calls give one change, since the second text equals what the field already holds.
  // EndEdit reports through its own event.
  EXPECT_EQ(changes, (std::vector<std::string>{"héll"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
}

}  // namespace
}  // namespace Corvel::Platform::UITest
