/*
 * Checks that toggles in a group exclude one another, in which order they report it, and how they
 * behave without a group. The fixture places three toggles under the group's object, each with a
 * checkmark, and logs their changes to one shared list. Most tests first tick the engine so that
 * the group's Start turns on T0, then clear the list to see just their own effects. Changes come
 * from taps or from setters, and the last test links a group and graphics from a template.
 */
#include "platform/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// Three toggles in one group, each reporting its changes as "<name>:<on>".
class ToggleTest : public UITestScene {
 public:
  ToggleTest() {
    GameObject* canvas = MakeCanvas("Canvas");
    group_ = MakeRect("Group", canvas, {0, 0, 750, 200})->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      const std::string name = "T" + std::to_string(i);
      // The toggles cover x 0 to 150, 200 to 350 and 400 to 550, so taps at x 50, 250 and 450 hit
      // T0, T1 and T2.
      GameObject* object = MakeImage(name, &group_->gameObject(), {i * 200.0f, 0, 150, 150});
      Toggle* toggle = object->AddComponent<Toggle>();
      Image* check = MakeImage(name + "Check", object, {0, 0, 50, 50})->GetComponent<Image>();
      toggle->SetGraphic(check);
      toggle->SetGroup(group_);
      // The name is captured by value because the loop variable is gone by the time the listener
      // runs.
      toggle->onValueChanged().AddListener([this, name](bool on) { changes_.push_back(name + (on ? ":on" : ":off")); });
      toggles_.push_back(toggle);
    }
  }
  ToggleGroup* group_;
  std::vector<Toggle*> toggles_;
  std::vector<std::string> changes_;
};

TEST_F(ToggleTest, GroupStartsWithItsFirstToggleOn) {
  engine_.Tick();  // the group's Start
  EXPECT_TRUE(toggles_[0]->isOn());
  EXPECT_FALSE(toggles_[1]->isOn());
  EXPECT_EQ(changes_, (std::vector<std::string>{"T0:on"}));
}

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheOthersOff) {
  engine_.Tick();
  changes_.clear();
  Tap({250, 50});  // T1
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_TRUE(toggles_[1]->isOn());
  // The order matters: the rival reports off before the tapped toggle reports on.
  EXPECT_EQ(changes_, (std::vector<std::string>{"T0:off", "T1:on"}));
  ASSERT_EQ(group_->ActiveToggles().size(), 1u);
  EXPECT_EQ(group_->GetFirstActiveToggle(), toggles_[1]);
  // The checkmark shows only while on.
  EXPECT_EQ(toggles_[0]->graphic()->tintColor().a, 0);
  EXPECT_EQ(toggles_[1]->graphic()->tintColor().a, 1);
}

TEST_F(ToggleTest, SettingTheValueItHasRunsNothing) {
  engine_.Tick();
  changes_.clear();
  toggles_[0]->SetIsOn(true);
  toggles_[1]->SetIsOn(false);
  EXPECT_TRUE(changes_.empty());
  toggles_[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes_.empty());
  EXPECT_FALSE(toggles_[0]->isOn());  // rivals still switch off, silently
}

TEST_F(ToggleTest, TappingTheOnToggleKeepsItOnUnlessTheGroupAllowsAllOff) {
  engine_.Tick();
  changes_.clear();
  Tap({50, 50});  // T0, already on
  EXPECT_TRUE(toggles_[0]->isOn());
  // The tap still reports on although the state stays the same, unlike SetIsOn with the current
  // value, which reports nothing.
  EXPECT_EQ(changes_, (std::vector<std::string>{"T0:on"}));
  group_->SetAllowSwitchOff(true);
  Tap({50, 50});
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_FALSE(group_->AnyTogglesOn());
}

TEST_F(ToggleTest, ToggleWithoutAGroupFlipsAndANonInteractableOneDoesNot) {
  engine_.Tick();
  toggles_[2]->SetGroup(nullptr);
  // Cleared after leaving the group, so the list holds nothing but the two taps.
  changes_.clear();
  Tap({450, 50});
  Tap({450, 50});
  EXPECT_EQ(changes_, (std::vector<std::string>{"T2:on", "T2:off"}));
  toggles_[2]->SetInteractable(false);
  Tap({450, 50});
  // The second tap left T2 off, so a tap that got through would show as on.
  EXPECT_FALSE(toggles_[2]->isOn());
}

TEST_F(ToggleTest, DisabledTogglesLeaveTheGroupAndADestroyedGroupIsForgotten) {
  engine_.Tick();
  toggles_[1]->gameObject().SetActive(false);
  // An inactive toggle drops out of the group's list, which leaves T0 and T2.
  EXPECT_EQ(group_->toggles().size(), 2u);
  toggles_[2]->SetIsOn(true);
  EXPECT_FALSE(toggles_[0]->isOn());
  EXPECT_TRUE(toggles_[2]->isOn());
  Toggle* survivor = toggles_[1];
  // The toggles are children of the group's object, so T1 has to move to another parent to outlive
  // it.
  survivor->transform().SetParent(&MakeCanvas("Other")->transform());
  world().DestroyImmediate(&group_->gameObject());
  // The link must be cleared even though T1 had already left the group's list when the group went
  // away.
  EXPECT_EQ(survivor->group(), nullptr);
  // Activation is when a toggle could rejoin its group, so this and the switch after it must cope
  // with having none.
  survivor->gameObject().SetActive(true);
  survivor->SetIsOn(true);
  EXPECT_TRUE(survivor->isOn());
}

TEST_F(ToggleTest, TemplateLinksTheGroupAndGraphicByPath) {
  auto tabs = ObjectTemplate::Parse("Tabs", R"({
    "name": "Tabs", "components": [{"type": "ToggleGroup"}],
    "children": [
      {"name": "A", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "group": "Tabs", "graphic": "A/Check"}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]},
      {"name": "B", "components": [{"type": "Image"}, {"type": "Toggle", "group": "Tabs", "graphic": "Check"}],
       "children": [{"name": "Check", "components": [{"type": "Image"}]}]}
    ]})");
  // "Tabs" names the root itself. A gives its graphic as a path from the root, "A/Check", while B
  // gives one from its own object, "Check"; both children share that name, so each toggle must end
  // up with its own.
  GameObject* root = tabs->Instantiate(world(), &MakeCanvas("UI")->transform());
  ASSERT_TRUE(root);
  auto* a = root->transform().Find("A")->gameObject().GetComponent<Toggle>();
  auto* b = root->transform().Find("B")->gameObject().GetComponent<Toggle>();
  EXPECT_EQ(a->group(), root->GetComponent<ToggleGroup>());
  EXPECT_EQ(b->group(), a->group());
  EXPECT_EQ(&a->graphic()->gameObject(), &root->transform().Find("A/Check")->gameObject());
  EXPECT_EQ(&b->graphic()->gameObject(), &root->transform().Find("B/Check")->gameObject());
  b->SetIsOn(true);
  // Switching b on reaches a through the group they both joined, and a's checkmark turns
  // transparent with it.
  EXPECT_FALSE(a->isOn());
  EXPECT_EQ(a->graphic()->tintColor().a, 0);
}

}  // namespace
}  // namespace Corvel::Platform::UITest
