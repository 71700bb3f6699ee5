// The debug drawing: grid lines on half units around the camera, the mouse cell, the line
// drawn into a texture with the mouse, the fixed sample line, and the missing-material report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/debug/DebugDrawable.h"
#include "battle/debug/DrawLine.h"
#include "battle/debug/DrawLines.h"
#include "battle/debug/MapGridDraw.h"
#include "battle/debug/MarkerTool.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"

namespace Corvel {
namespace {

using namespace Platform;

// Calls the debug drawables directly and checks what they return, what a NullRenderer recorded, or
// which pixels of a texture took the line's colour. The two grid rules are static functions tested
// with tables of cases, while the scene tests share a fixture that owns an engine and builds the
// camera in its world. Their expected numbers follow from the camera's size of 7.8: on a 750 x
// 1560 renderer the view is 7.5 x 15.6 units, 100 pixels to a unit. The texture test changes the
// shared screen size and puts it back at its end.
TEST(DebugGrid, LinesLieOnHalfUnitsAndCoverTheView) {
  struct Case {
    Vector2 centre;
    Vector2 size;
    // The two counts also describe the layout of the result: the vertical lines come first in the
    // list and the horizontal ones follow.
    int vertical;
    int horizontal;
  };
  // 5 wide: 6 made odd = 7 -> 8 lines; 9 high: 10 made odd = 11 -> 12 lines.
  for (const Case& c : {Case{{0, 0}, {5, 9}, 8, 12}, Case{{0.3f, -2.7f}, {5, 9}, 8, 12},
                        Case{{10, 4}, {7.2f, 15.6f}, 10, 18}}) {
    // In the third case 7.2 counts as 8, made odd 9, which gives 10 lines; 15.6 counts as 16, then
    // 17, which gives 18.
    const auto lines = MapGridDraw::GridLines(c.centre, c.size);
    // An assertion rather than an expectation, because the loops below index the list by these
    // counts.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.vertical + c.horizontal));
    float lowX = 1e9f, highX = -1e9f;
    for (int i = 0; i < c.vertical; ++i) {
      const auto& line = lines[static_cast<std::size_t>(i)];
      EXPECT_EQ(line.from.x, line.to.x);
      // fmod keeps the sign of its first argument, so a line at -2.5 gives -0.5; fabs lets one
      // check serve both sides of zero.
      EXPECT_NEAR(std::fabs(std::fmod(line.from.x, 1.0f)), 0.5f, 1e-4f) << line.from.x;
      EXPECT_FLOAT_EQ(line.from.y - line.to.y, c.size.y) << "top to bottom of the view";
      lowX = std::min(lowX, line.from.x);
      highX = std::max(highX, line.from.x);
    }
    // One unit of slack is allowed: with centre 0.3 and width 5 the left edge is at -2.2, and the
    // lowest line must lie at -1.2 or below.
    EXPECT_LE(lowX, c.centre.x - c.size.x / 2 + 1) << "the lines reach the view's left edge";
    EXPECT_GE(highX, c.centre.x + c.size.x / 2 - 1);
    for (std::size_t i = static_cast<std::size_t>(c.vertical); i < lines.size(); ++i)
      EXPECT_NEAR(std::fabs(std::fmod(lines[i].from.y, 1.0f)), 0.5f, 1e-4f) << lines[i].from.y;
  }
}

TEST(DebugGrid, TheMouseCellRoundsHalvesAwayFromZero) {
  struct Case {
    Vector2 world;
    Vector2 cell;
  };
  for (const Case& c : {Case{{0.5f, -0.5f}, {1, -1}}, Case{{1.49f, -2.51f}, {1, -3}}, Case{{-0.49f, 0}, {0, 0}},
                        Case{{-2.5f, 2.5f}, {-3, 3}}}) {
    // The halves tell the rounding rules apart: -2.5 has to become -3, where floor(x + 0.5) would
    // give -2.
    const Vector2 cell = MapGridDraw::WorldPosToCellPos(c.world);
    // Exact comparison is fine for whole numbers, and a negative zero from rounding -0.49 still
    // equals 0.
    EXPECT_EQ(cell.x, c.cell.x);
    EXPECT_EQ(cell.y, c.cell.y);
  }
}

class DebugDrawScene : public ::testing::Test {
 protected:
  // The orthographic size is half the height of the view, so 7.8 gives 15.6 units from top to
  // bottom; the width follows from the shape of the render target.
  Camera* MakeCamera() {
    GameObject* object = engine_.world().CreateGameObject("Main Camera");
    Camera* camera = object->AddComponent<Camera>();
    camera->SetOrthographicSize(7.8f);
    return camera;
  }
  Engine engine_;
};

TEST_F(DebugDrawScene, TheGridDrawsItsLinesAndTheMouseSquareOrReportsAMissingMaterial) {
  Camera* camera = MakeCamera();
  GameObject* object = engine_.world().CreateGameObject("grid");
  auto* grid = object->AddComponent<MapGridDraw>();
  NullRenderer renderer(750, 1560);
  std::vector<std::string> errors;
  // Keeps errors only, so messages of other levels cannot disturb the exact comparison below.
  const int sink = Log::AddSink([&](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) errors.push_back(message);
  });
  // Two draws without a material have to leave a single error, since a report on each frame would
  // flood the log.
  grid->DebugDraw(renderer, *camera);
  grid->DebugDraw(renderer, *camera);
  // The sink writes to a local list of this test, so it must be gone before that list is.
  Log::RemoveSink(sink);
  EXPECT_EQ(renderer.Count(NullRenderer::DrawKind::Line), 0);
  EXPECT_EQ(errors, std::vector<std::string>{"lineMat is null"}) << "reported once";

  grid->lineMat = MapGridDraw::DefaultLineMaterial;
  grid->DebugDraw(renderer, *camera);
  // A view of 7.5 x 15.6 units: 8 made odd = 9 -> 10 vertical lines, 16 -> 17 -> 18 horizontal, + the square.
  EXPECT_EQ(renderer.Count(NullRenderer::DrawKind::Line), 10 + 18 + 4);
  EXPECT_NE(std::find(DebugDrawable::Enabled().begin(), DebugDrawable::Enabled().end(), grid),
            DebugDrawable::Enabled().end());
  // Deactivating the object takes its component off the shared enabled list at once, with no tick
  // in between.
  object->SetActive(false);
  EXPECT_EQ(std::find(DebugDrawable::Enabled().begin(), DebugDrawable::Enabled().end(), grid),
            DebugDrawable::Enabled().end());
}

TEST_F(DebugDrawScene, TheSampleLineRunsThroughItsFourPointsFromBlueToRed) {
  Camera* camera = MakeCamera();
  auto* line = engine_.world().CreateGameObject("line")->AddComponent<DrawLine>();
  EXPECT_EQ(line->line(), nullptr);
  // The line is built during the tick and not by AddComponent, so line() is null before it and set
  // after it.
  engine_.Tick(0.02f);
  ASSERT_NE(line->line(), nullptr);
  EXPECT_EQ(line->line()->positions.size(), 4u);
  EXPECT_EQ(line->line()->positions[3].x, 2);
  EXPECT_EQ(line->line()->startColor, (Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(line->line()->endWidth, 0.09f);
  NullRenderer renderer;
  line->DebugDraw(renderer, *camera);
  // Four points joined in order make three segments, each recorded as one line.
  EXPECT_EQ(renderer.Count(NullRenderer::DrawKind::Line), 3);
}

TEST(DebugCanvas, MouseLinesSetEveryPixelBetweenBothEndsInsideTheTexture) {
  Screen& screen = Screen::Current();
  // Screen::Current() is shared by the whole process, so the old size is kept to be restored at
  // the end.
  const int width = screen.width(), height = screen.height();
  screen.SetSize(10, 10);
  DrawLines lines;
  DebugCanvasImage image;
  lines.canvasImage = &image;
  lines.start();
  ASSERT_NE(image.texture, nullptr);
  EXPECT_EQ(image.texture->width, 1);
  // On this small screen start() makes a texture only one pixel wide, so a 10 x 10 one takes its
  // place to give the lines room.
  image.texture = std::make_shared<DebugTexture>(10, 10, Color::White());
  // Scans row by row from y = 0, which fixes the order of the expected lists. The image is
  // captured by reference, so each call reads the texture that is in place at that moment.
  auto painted = [&] {
    std::vector<std::pair<int, int>> set;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x)
        if (image.texture->GetPixel(x, y) == lines.lineColor) set.emplace_back(x, y);
    return set;
  };
  // The end point falls in pixel (3, 1). Over the columns 0 to 3 the row rises by a third each
  // time, 0, 0.33, 0.67, 1, and the nearest rows are 0, 0, 1, 1.
  lines.DrawLineOnTexture({0, 0}, {3.9f, 1.2f});
  EXPECT_EQ(painted(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}}));
  image.texture = std::make_shared<DebugTexture>(10, 10, Color::White());
  // The line covers x from -2 to 2, of which -2 and -1 lie outside the texture and must be passed
  // over without ending the line.
  lines.DrawLineOnTexture({-2, 9}, {2, 9});
  EXPECT_EQ(painted(), (std::vector<std::pair<int, int>>{{0, 9}, {1, 9}, {2, 9}})) << "outside pixels skipped";
  // The texture is new since the first line, so this counts the second line alone: one apply for
  // the whole line, not one per pixel.
  EXPECT_EQ(image.texture->applied, 1);
  screen.SetSize(width, height);
}

TEST_F(DebugDrawScene, TheMarkerIsADiscOfItsRadiusAtItsPosition) {
  Camera* camera = MakeCamera();
  GameObject* object = engine_.world().CreateGameObject("marker");
  object->transform().SetPosition({1, 2, 0});
  auto* marker = object->AddComponent<MarkerTool>();
  NullRenderer renderer(750, 1560);
  marker->DebugDraw(renderer, *camera);
  ASSERT_EQ(renderer.records().size(), 1u);
  const auto& disc = renderer.records()[0];
  EXPECT_EQ(disc.kind, NullRenderer::DrawKind::Circle);
  // The rectangle spans the diameter: 2 * 0.1 units at 100 pixels each is 20 pixels.
  EXPECT_NEAR(disc.rect.width, 2 * 0.1f * camera->pixelsPerUnit(), 1e-3f);
  // World x = 1 lies 100 pixels right of the middle of the 750-pixel target, at 475; half the
  // width is added because the rectangle starts at its left edge.
  EXPECT_NEAR(disc.rect.x + disc.rect.width / 2, 375 + 100, 1e-3f);
  EXPECT_EQ(disc.color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace Corvel
