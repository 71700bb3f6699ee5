/*
 * Checks the renderer that records draw calls instead of drawing them, which lets other tests
 * inspect a frame. Calls are made between beginning and ending a frame, and the records are then
 * compared by kind, rectangle, text and clip. The last test covers its text measuring, which
 * depends only on character count, size and wrap width.
 */
#include "platform/render/NullRenderer.h"

#include <gtest/gtest.h>

namespace Corvel::Platform {
namespace {

using Kind = NullRenderer::DrawKind;

TEST(NullRendererTest, RecordsEachCallOfTheFrameWithItsClip) {
  NullRenderer renderer(300, 600);
  EXPECT_EQ(renderer.width(), 300);
  EXPECT_EQ(renderer.height(), 600);

  renderer.BeginFrame(Color(0.1f, 0.2f, 0.3f));
  renderer.FillRect(Rect(1, 2, 3, 4), Color::White());
  // The clip applies to draws made after this call, so the rectangle filled before it is recorded
  // without one.
  renderer.SetClipRect(Rect(0, 0, 50, 50));
  Sprite sprite;
  sprite.atlasName = "Common";
  sprite.name = "btn";
  renderer.DrawSprite(sprite, Rect(5, 6, 7, 8), Color::Black());
  renderer.SetClipRect(std::nullopt);
  renderer.DrawText("Hello", FontRef::Default(), 20, Vector2(10, 20), Color::White());
  renderer.FillCircle(Vector2(10, 10), 5, Color::White());
  renderer.DrawLine(Vector2(1, 1), Vector2(4, 5), Color::White());
  renderer.DrawRectOutline(Rect(0, 0, 9, 9), Color::White(), 2);
  renderer.EndFrame();

  const auto& records = renderer.records();
  // Six draws were made; clip changes and the frame's begin and end leave no record of their own.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0].kind, Kind::FillRect);
  EXPECT_EQ(records[0].rect, Rect(1, 2, 3, 4));
  EXPECT_FALSE(records[0].clip.has_value());
  EXPECT_EQ(records[1].kind, Kind::Sprite);
  EXPECT_EQ(records[1].text, "Common/btn");
  EXPECT_EQ(records[1].clip, Rect(0, 0, 50, 50));
  EXPECT_EQ(records[2].kind, Kind::Text);
  EXPECT_EQ(records[2].rect, Rect(10, 20, 0, 0));  // the point overload aligns from the top-left
  EXPECT_FALSE(records[2].clip.has_value());
  EXPECT_EQ(records[3].rect, Rect(5, 5, 10, 10));  // circle bounds
  EXPECT_EQ(records[4].rect, Rect(1, 1, 3, 4));    // line from and extent
  EXPECT_EQ(renderer.Count(Kind::RectOutline), 1);
  // Part of a drawn text is enough for a match.
  EXPECT_TRUE(renderer.DrewText("ell"));
  EXPECT_FALSE(renderer.DrewText("Bye"));
  EXPECT_EQ(renderer.lastClearColor(), Color(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(renderer.framesPresented(), 1);
  // There are no pixels to save, so the call reports failure.
  EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never.png"));
}

TEST(NullRendererTest, BeginFrameForgetsThePreviousFrameAndItsClip) {
  NullRenderer renderer;
  renderer.BeginFrame(Color::Black());
  // Left set when the frame ends, so that only the next BeginFrame can clear it.
  renderer.SetClipRect(Rect(0, 0, 1, 1));
  renderer.FillRect(Rect(), Color::White());
  renderer.EndFrame();
  renderer.BeginFrame(Color::Black());
  EXPECT_TRUE(renderer.records().empty());
  EXPECT_FALSE(renderer.clipRect().has_value());
  EXPECT_EQ(renderer.framesBegun(), 2);
}

TEST(NullRendererTest, MeasuresTextByCodePointsAndLines) {
  struct Case {
    const char* text;
    int size;
    float wrapWidth;
    Vector2 expected;
  };
  // A character is 0.55 of the size wide and a line is as high as the size: "abcd" at 20 gives 4 *
  // 11 = 44 by 20. With a line break the widest line counts, so at size 10 the width is 4 * 5.5 =
  // 22. A wrap width of 0 means no wrapping; 33 / 11 allows 3 characters, so ten need 4 lines, 80
  // high.
  const Case cases[] = {
      {"", 20, 0, {0, 0}},
      {"abcd", 20, 0, {44, 20}},
      {"ab\nabcd", 10, 0, {22, 20}},
      {"\xC3\xA9t\xC3\xA9", 20, 0, {33, 20}},  // three code points, five bytes
      {"abcdefghij", 20, 33, {33, 80}},         // 3 characters fit a line: 4 lines
  };
  NullRenderer renderer;
  for (const Case& c : cases) {
    Vector2 measured = renderer.MeasureText(c.text, FontRef::Default(), c.size, c.wrapWidth);
    EXPECT_FLOAT_EQ(measured.x, c.expected.x) << c.text;
    EXPECT_FLOAT_EQ(measured.y, c.expected.y) << c.text;
  }
}

}  // namespace
}  // namespace Corvel::Platform
