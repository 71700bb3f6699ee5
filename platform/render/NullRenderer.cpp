/*
 * Turns each draw call into a DrawRecord instead of pixels, so a frame can be inspected after it
 * ran. The draw methods go through Record, which stamps the clip in force at that moment; sprite
 * and text draws then add their options to the record just made. BeginFrame drops the previous
 * records, so they stay readable after EndFrame until the next frame starts. MeasureText estimates
 * sizes by arithmetic and loads no font.
 */
#include "platform/render/NullRenderer.h"

#include <algorithm>

namespace Corvel::Platform {

void NullRenderer::BeginFrame(Color clear) {
  // A clip set before BeginFrame does not carry into the frame: it is reset here along with the
  // records.
  records_.clear();
  clip_.reset();
  clearColor_ = clear;
  ++framesBegun_;
}

NullRenderer::DrawRecord& NullRenderer::Record(DrawKind kind, const Rect& rect, std::string text, Color color) {
  // The reference points into records_, so it holds only until the next record is added, which may
  // move the vector's storage. Callers fill in the options at once.
  return records_.emplace_back(DrawRecord{kind, rect, std::move(text), color, clip_, {}, {}});
}

void NullRenderer::FillRect(const Rect& rect, Color color) { Record(DrawKind::FillRect, rect, {}, color); }

void NullRenderer::DrawRectOutline(const Rect& rect, Color color, float thickness) {
  Record(DrawKind::RectOutline, rect, {}, color);
}

void NullRenderer::FillCircle(Vector2 center, float radius, Color color) {
  Record(DrawKind::Circle, Rect(center.x - radius, center.y - radius, radius * 2, radius * 2), {}, color);
}

void NullRenderer::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
  // Width and height hold the signed difference, so a line going left or up keeps its direction:
  // (10, 5) to (4, 5) gives width -6.
  Record(DrawKind::Line, Rect(from.x, from.y, to.x - from.x, to.y - from.y), {}, color);
}

void NullRenderer::DrawSprite(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options) {
  Record(DrawKind::Sprite, dest, sprite.fullName(), tint).spriteOptions = options;
}

void NullRenderer::DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area,
                            Color color, TextAlignment alignment, const TextOptions& options) {
  Record(DrawKind::Text, area, utf8, color).textOptions = options;
}

Vector2 NullRenderer::MeasureText(const std::string& utf8, const FontRef& font, int pixelSize, float wrapWidth) {
  if (utf8.empty()) return {0, 0};
  const float charWidth = 0.55f * static_cast<float>(pixelSize);
  int lines = 1;
  int longest = 0;
  int current = 0;
  // Closes one hard line. With "abc" at size 20 a character is 11 wide, so a wrap width of 25 fits
  // 2: lines grows by (3 - 1) / 2 = 1 and the result is 22 by 40.
  auto endLine = [&] {
    if (wrapWidth > 0 && charWidth > 0) {
      int perLine = std::max(1, static_cast<int>(wrapWidth / charWidth));
      lines += (std::max(current, 1) - 1) / perLine;
      current = std::min(current, perLine);
    }
    longest = std::max(longest, current);
    current = 0;
  };
  for (unsigned char c : utf8) {
    if (c == '\n') {
      endLine();
      ++lines;
    } else if ((c & 0xC0) != 0x80) {  // count code points, not continuation bytes
      ++current;
    }
  }
  endLine();
  return {longest * charWidth, static_cast<float>(lines * pixelSize)};
}

int NullRenderer::Count(DrawKind kind) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const DrawRecord& r) { return r.kind == kind; }));
}

bool NullRenderer::DrewText(std::string_view fragment) const {
  return std::any_of(records_.begin(), records_.end(), [&](const DrawRecord& r) {
    // The fragment must lie within a single draw, and an empty one matches as soon as the frame
    // drew some text.
    return r.kind == DrawKind::Text && r.text.find(fragment) != std::string::npos;
  });
}

}  // namespace Corvel::Platform
