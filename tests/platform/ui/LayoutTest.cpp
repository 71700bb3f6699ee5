/*
 * Checks the screen rects that layout groups, grids, size fitters and text produce inside one
 * fixed panel. A test adds a layout component to the panel, adds children, runs a rebuild and
 * compares world rects, either at once or through an engine tick. Y points up, so the panel's top
 * is at 700 and children stacked from the top get smaller y values. Expected numbers are often
 * written as sums, with the panel edge first and then padding, sizes and spacing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// A 400 x 600 panel at (100, 100) to lay children out in; rects are checked on screen.
class LayoutTest : public UITestScene {
 public:
  LayoutTest() { panel_ = MakeRect("Panel", MakeCanvas("Canvas"), {100, 100, 400, 600}); }

  // Creates a child whose size wishes come from a LayoutElement. The 10 x 10 rect is only a
  // starting value that a group controlling sizes replaces. Without a parent argument the child
  // goes into the panel.
  GameObject* AddChild(const char* name, float preferredWidth, float preferredHeight, GameObject* parent = nullptr) {
    GameObject* child = MakeRect(name, parent ? parent : panel_, {0, 0, 10, 10});
    auto* element = child->AddComponent<LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    return child;
  }
  static Rect RectOf(GameObject* object) { return object->rectTransform()->WorldRect(); }
  // Lays the panel out at once, so a test can read rects without running a frame.
  void Rebuild() { LayoutRebuilder::ForceRebuildLayoutImmediate(*panel_->rectTransform()); }

  GameObject* panel_;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
  auto* group = panel_->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: children start at x 110, are 400 - 10 - 20 = 370 wide,
  // and the first one ends 30 below the top.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  // With expansion left on, the children would share the panel's spare height and not keep 50 and
  // 70.
  group->SetChildForceExpandHeight(false);
  GameObject* a = AddChild("A", 100, 50);
  GameObject* b = AddChild("B", 120, 70);
  Rebuild();
  // Width is controlled and force-expanded across the padded panel; heights are preferred.
  EXPECT_EQ(RectOf(a), Rect(110, 700 - 30 - 50, 370, 50));
  EXPECT_EQ(RectOf(b), Rect(110, 700 - 30 - 50 - 5 - 70, 370, 70));
  EXPECT_FLOAT_EQ(group->GetPreferredSize(1), 30 + 50 + 5 + 70 + 40);
  // Across the stacking direction the widest child counts, not the sum, so this is 150.
  EXPECT_FLOAT_EQ(group->GetPreferredSize(0), 10 + 120 + 20);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareWidthByFlexibleSize) {
  auto* group = panel_->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  GameObject* a = AddChild("A", 100, 50);
  GameObject* b = AddChild("B", 100, 80);
  b->GetComponent<LayoutElement>()->SetFlexibleWidth(1);
  Rebuild();
  EXPECT_EQ(RectOf(a), Rect(100, 650, 100, 50));
  // The preferred widths use 200 of 400. Only B is flexible, so it takes the whole spare 200 and
  // becomes 300 wide while A keeps 100. The heights stay as preferred, and both children hang from
  // the top edge at 700.
  EXPECT_EQ(RectOf(b), Rect(200, 620, 300, 80));
}

TEST_F(LayoutTest, GroupThatDoesNotControlSizesAlignsTheBlock) {
  auto* group = panel_->AddComponent<HorizontalLayoutGroup>();
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetSpacing(10);
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  GameObject* a = MakeRect("A", panel_, {0, 0, 100, 40});
  GameObject* b = MakeRect("B", panel_, {0, 0, 50, 60});
  GameObject* ignored = MakeRect("Ignored", panel_, {7, 7, 20, 20});
  // Taken out of the layout, this child keeps its place at 100 + 7 and adds nothing to the block's
  // width.
  ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  // An inactive child must not count either; its 500 would make the block wider than the panel.
  MakeRect("Hidden", panel_, {0, 0, 500, 500})->SetActive(false);
  Rebuild();
  // The block is 160 wide, centred in 400: starts 120 in. Each child centres vertically.
  EXPECT_EQ(RectOf(a), Rect(220, 380, 100, 40));
  // B starts after A and the spacing, 220 + 100 + 10, and is centred in height at 100 + (600 - 60)
  // / 2.
  EXPECT_EQ(RectOf(b), Rect(330, 370, 50, 60));
  EXPECT_EQ(RectOf(ignored), Rect(107, 107, 20, 20));
}

TEST_F(LayoutTest, SmallGroupShrinksChildrenTowardsTheirMinimum) {
  auto* group = panel_->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  for (const char* name : {"A", "B"}) {
    auto* element = AddChild(name, 300, 10)->GetComponent<LayoutElement>();
    element->SetMinWidth(100);
  }
  Rebuild();
  // 400 lies halfway between the total minimum (200) and preferred (600) sizes.
  EXPECT_FLOAT_EQ(RectOf(&panel_->transform().Find("A")->gameObject()).width, 200);
  // Each child gets 100 + half of the 200 between minimum and preferred, so B starts at 100 + 200.
  EXPECT_FLOAT_EQ(RectOf(&panel_->transform().Find("B")->gameObject()).x, 300);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    // A step to the next column is 110 and to the next row 60. For the right corner the order is
    // mirrored within the 320 wide block of cells, which itself stays at the panel's left edge.
    std::vector<Vector2> lowerLefts;  // of cells 0..4
  };
  // Cells 100 x 50, spacing 10, 3 columns: rows at y 650, 590 from the top of the 700-high panel.
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal,
       {{100, 650}, {210, 650}, {320, 650}, {100, 590}, {210, 590}}},
      {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal,
       {{320, 650}, {210, 650}, {100, 650}, {320, 590}, {210, 590}}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical,
       {{100, 650}, {100, 590}, {210, 650}, {210, 590}, {320, 650}}},
  };
  auto* grid = panel_->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 10});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell", panel_, {0, 0, 1, 1}));
  for (const Case& c : cases) {
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    // The same grid serves all cases, so this change of constraint would carry over into a later
    // one; the vertical case is the last in the table.
    if (c.axis == GridLayoutGroup::Axis::Vertical) {
      grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
      grid->SetConstraintCount(2);
    }
    Rebuild();
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(RectOf(cells[i]), Rect(c.lowerLefts[i].x, c.lowerLefts[i].y, 100, 50));
    }
  }
  // Five cells make two rows whether the limit is three columns or two rows.
  EXPECT_FLOAT_EQ(grid->GetPreferredSize(1), 2 * 50 + 10);
}

TEST_F(LayoutTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
  auto* grid = panel_->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({120, 120});
  std::vector<GameObject*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(MakeRect("Cell", panel_, {0, 0, 1, 1}));
  Rebuild();
  // Three columns of 120 fit into 400 and a fourth does not. The third cell starts at 100 + 2 *
  // 120, and the fourth opens a second row at 700 - 2 * 120.
  EXPECT_EQ(RectOf(cells[2]).x, 340);
  EXPECT_EQ(RectOf(cells[3]), Rect(100, 460, 120, 120));
}

TEST_F(LayoutTest, ContentSizeFitterSizesAListToItsChildrenOnEachRebuild) {
  GameObject* list = MakeRect("List", panel_, {0, 0, 300, 10});
  // With the pivot at the top left, a change of height moves the bottom edge and leaves the top in
  // place.
  list->rectTransform()->SetPivot({0, 1});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  group->SetChildForceExpandHeight(false);
  // The group works out the height its rows need, and the fitter applies it to the list itself;
  // the group alone would only place the rows.
  list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 3; ++i) AddChild("Row", 10, 40, list);
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list->rectTransform());
  EXPECT_FLOAT_EQ(RectOf(list).height, 3 * 40 + 2 * 10);
  // Rows added later are picked up by the once-a-frame rebuild.
  AddChild("Row", 10, 40, list);
  // No rebuild is forced here, so the new height has to come from the frame's own layout pass.
  engine_.Tick();
  EXPECT_FLOAT_EQ(RectOf(list).height, 4 * 40 + 3 * 10);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*list->rectTransform()), 190);
}

TEST_F(LayoutTest, NestedGroupsReportTheirContentToTheOuterGroup) {
  auto* outer = panel_->AddComponent<VerticalLayoutGroup>();
  outer->SetChildForceExpandHeight(false);
  GameObject* row = MakeRect("Row", panel_, {0, 0, 1, 1});
  auto* inner = row->AddComponent<HorizontalLayoutGroup>();
  inner->SetChildForceExpandWidth(false);
  inner->SetChildForceExpandHeight(false);  // else the row would claim the spare height
  GameObject* a = AddChild("A", 60, 90, row);
  GameObject* after = AddChild("After", 10, 20);
  Rebuild();
  // The row has no size wish of its own: the 90 is A's height, passed up by the inner group.
  // "After" then starts right below, at 700 - 90.
  EXPECT_FLOAT_EQ(RectOf(row).height, 90);
  EXPECT_EQ(RectOf(a), Rect(100, 610, 60, 90));
  EXPECT_FLOAT_EQ(RectOf(after).yMax(), 610);
}

TEST_F(LayoutTest, TextReportsItsMeasuredSizeAndWrapsAtItsWidth) {
  auto* group = panel_->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  GameObject* label = MakeRect("Label", panel_, {0, 0, 1, 1});
  Text* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText(std::string(80, 'x'));  // 80 x 11 = 880 units on one line
  Rebuild();
  // The preferred width ignores wrapping, so it stays at 880 although the label is only 400 wide.
  EXPECT_FLOAT_EQ(text->GetPreferredSize(0), 880);
  // 400 wide holds 36 characters per line: three lines of 20.
  EXPECT_FLOAT_EQ(RectOf(label).height, 60);
}

TEST_F(LayoutTest, LayoutElementOutranksOtherElementsOfItsObject) {
  GameObject* label = MakeRect("Label", panel_, {0, 0, 100, 100});
  Text* text = label->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("abcd");
  // Four characters at 11 units each, measured by the text since nothing else on the object states
  // a size yet.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*label->rectTransform()), 44);
  auto* element = label->AddComponent<LayoutElement>();
  element->SetPreferredWidth(10);
  element->SetMinWidth(25);
  // The element's preferred 10 replaces the text's 44 and is then raised to the minimum of 25.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*label->rectTransform()), 25);  // never below min
  // A disabled element no longer counts, so the text's own measure applies again.
  element->SetEnabled(false);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*label->rectTransform()), 44);
}

TEST_F(LayoutTest, TemplateListLaysItselfOutOnTheNextFrame) {
  // The list starts with a height of 0 and is pinned to the panel's top left corner, so its final
  // height can only come from the fitter. Child heights are not controlled, so A and B keep their
  // 30 and 20.
  auto list = ObjectTemplate::Parse("List", R"({
    "name": "List", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [200, 0]},
    "components": [{"type": "VerticalLayoutGroup", "padding": {"top": 10, "left": 5}, "spacing": 4,
                    "childControlHeight": false, "childForceExpandHeight": false, "childAlignment": "UpperCenter"},
                   {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
    "children": [
      {"name": "A", "rect": {"sizeDelta": [50, 30]}},
      {"name": "Skip", "rect": {"sizeDelta": [50, 30]}, "components": [{"type": "LayoutElement", "ignoreLayout": true}]},
      {"name": "B", "rect": {"sizeDelta": [50, 20]}}
    ]})");
  GameObject* root = list->Instantiate(world(), &panel_->transform());
  // Stops the test here if nothing was created, because root is dereferenced below.
  ASSERT_TRUE(root);
  engine_.Tick();
  // "Skip" adds neither its height nor a second gap, which leaves 64.
  EXPECT_FLOAT_EQ(RectOf(root).height, 10 + 30 + 4 + 20);
  // Only the left padding is given, so the children fill 200 - 5 = 195. At full width the centred
  // alignment has nothing left to shift.
  EXPECT_EQ(RectOf(&root->transform().Find("A")->gameObject()), Rect(105, 700 - 10 - 30, 195, 30));
  EXPECT_EQ(RectOf(&root->transform().Find("B")->gameObject()), Rect(105, 700 - 10 - 30 - 4 - 20, 195, 20));
}

}  // namespace
}  // namespace Corvel::Platform::UITest
