// NullRenderer: the headless backend. It draws nothing; it records each draw call of the
// current frame (BeginFrame starts a new record) so tests can check what would be on screen.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/IRenderer.h"

namespace Corvel::Platform {

class NullRenderer : public IRenderer {
 public:
  enum class DrawKind { FillRect, RectOutline, Circle, Line, Sprite, Text };
  struct DrawRecord {
    DrawKind kind;
    Rect rect;         // destination; a circle's bounds; a line's from (x, y) and to (x + w, y + h)
    std::string text;  // the text drawn, or the sprite's "atlas/name"
    Color color;
    std::optional<Rect> clip;  // clip rectangle in effect when it was drawn
    SpriteDrawOptions spriteOptions;  // for sprites: slicing, tiling, fill
    TextOptions textOptions;          // for texts: outline, shadow, wrap
  };

  explicit NullRenderer(int width = 750, int height = 1560) : width_(width), height_(height) {}

  int width() const override { return width_; }
  int height() const override { return height_; }
  void BeginFrame(Color clear) override;
  void EndFrame() override { ++framesPresented_; }

  void FillRect(const Rect& rect, Color color) override;
  void DrawRectOutline(const Rect& rect, Color color, float thickness = 1) override;
  void FillCircle(Vector2 center, float radius, Color color) override;
  void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1) override;
  void DrawSprite(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options = {}) override;
  using IRenderer::DrawText;
  void DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area, Color color,
                TextAlignment alignment = TextAlignment::MiddleCenter, const TextOptions& options = {}) override;
  // 0.55 * size per character (UTF-8 code point) on the longest line; size per line.
  Vector2 MeasureText(const std::string& utf8, const FontRef& font, int pixelSize, float wrapWidth = 0) override;

  void SetClipRect(const std::optional<Rect>& rect) override { clip_ = rect; }
  std::optional<Rect> clipRect() const override { return clip_; }
  bool SaveScreenshot(const std::string& path) override { return false; }

  // Calls since the last BeginFrame.
  const std::vector<DrawRecord>& records() const { return records_; }
  int Count(DrawKind kind) const;
  // True when some text draw contains `fragment`.
  bool DrewText(std::string_view fragment) const;
  int framesBegun() const { return framesBegun_; }
  int framesPresented() const { return framesPresented_; }
  Color lastClearColor() const { return clearColor_; }

 private:
  DrawRecord& Record(DrawKind kind, const Rect& rect, std::string text, Color color);

  int width_, height_;
  std::vector<DrawRecord> records_;
  std::optional<Rect> clip_;
  Color clearColor_ = Color::Black();
  int framesBegun_ = 0;
  int framesPresented_ = 0;
};

}  // namespace Corvel::Platform
