// Tests of UIUtility: the children-first rebuild of self-sizing nodes and the drawn line.
#include "shell/util/UIUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"

namespace Corvel {
namespace {

using Platform::GameObject;
using Platform::Vector2;

// Shared by all fitters because the engine creates them and a test has no other channel to them.
// The fixture clears it, so order from one test does not leak into the next.
std::vector<std::string> g_rebuilt;

// A fitter that notes each node the first time its layout runs.
class RecordingFitter : public Platform::ContentSizeFitter {
 public:
  void SetLayout(int axis) override {
    // Layout runs per axis, so a node can report more than once; keeping the first report gives
    // one entry per node. Names must therefore be unique within a test.
    if (std::find(g_rebuilt.begin(), g_rebuilt.end(), name()) == g_rebuilt.end()) g_rebuilt.push_back(name());
    ContentSizeFitter::SetLayout(axis);
  }
};

class UIUtilityTest : public ::testing::Test {
 protected:
  UIUtilityTest() { g_rebuilt.clear(); }
  GameObject* Node(const std::string& name, GameObject* parent, bool fitter = true) {
    GameObject* object = engine.world().CreateGameObject(name, parent ? &parent->transform() : nullptr, true);
    if (fitter) object->AddComponent<RecordingFitter>();
    return object;
  }

  Platform::Engine engine;
};

TEST_F(UIUtilityTest, RefreshContentFittersRebuildsChildrenBeforeParents) {
  GameObject* root = Node("Root", nullptr);
  GameObject* a = Node("A", root);
  Node("A1", a);
  Node("A2", a);
  // Has no fitter, so it is not recorded itself, but the walk must still pass through it to reach
  // P1.
  GameObject* plain = Node("Plain", root, false);
  Node("P1", plain);
  GameObject* hidden = Node("Hidden", root);
  Node("H1", hidden);
  hidden->SetActive(false);

  UIUtility::RefreshContentFitters(&root->transform());
  EXPECT_EQ(g_rebuilt, (std::vector<std::string>{"A1", "A2", "A", "P1", "Root"}))
      << "children first, in child order; an inactive branch is skipped";

  g_rebuilt.clear();
  // Starting at an inactive node does nothing, just as meeting one on the way does; null is
  // accepted too.
  UIUtility::RefreshContentFitters(&hidden->transform());
  UIUtility::RefreshContentFitters(nullptr);
  EXPECT_TRUE(g_rebuilt.empty());
}

// The angle is measured counterclockwise from straight down, because an unrotated bar hangs along
// its height. Right is therefore 90, and left is -90 rather than 270.
struct LineCase {
  const char* name;
  Vector2 start, end;
  float angle, length;
};

TEST_F(UIUtilityTest, DrawLineTurnsABlackBarFromDownToTheSegment) {
  // Length has a floor of 1, so a segment of 0.2 or of no length still draws a dot. Up and right
  // measures 30 x sqrt(2), about 42.43.
  const LineCase cases[] = {
      {"down", {0, 0}, {0, -50}, 0, 50},
      {"right", {10, 10}, {40, 10}, 90, 30},
      {"left", {10, 10}, {-20, 10}, -90, 30},
      {"up and right", {0, 0}, {30, 30}, 135, 42.426407f},
      {"short", {0, 0}, {0.2f, 0}, 90, 1},
      {"no length", {5, 5}, {5, 5}, 0, 1},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* line = engine.world().CreateGameObject("Line", nullptr, true);
    line->rectTransform()->SetAnchoredPosition({7, 8});
    UIUtility::DrawLine(line, c.start, c.end);
    auto* image = line->GetComponent<Platform::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->size, Vector2(1, 1));
    EXPECT_EQ(image->sprite()->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(image->color(), Platform::Color::Black());
    EXPECT_NEAR(line->transform().localEulerAngles().z, c.angle, 1e-3f);
    // Width is the fixed thickness of 4; the segment's length goes into the height.
    EXPECT_NEAR(line->rectTransform()->sizeDelta().x, 4, 1e-6f);
    EXPECT_NEAR(line->rectTransform()->sizeDelta().y, c.length, 1e-3f);
    EXPECT_EQ(line->rectTransform()->anchoredPosition(), Vector2(7, 8)) << "the position is not changed";
  }
}

}  // namespace
}  // namespace Corvel
