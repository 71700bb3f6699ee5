// IRenderer: the 2D drawing interface the world renderer and the UI draw through.
//
// Coordinates are screen pixels of the virtual screen (750 x 1560 for the game), origin at the
// TOP-LEFT, y growing DOWN. World and UI space have y up; callers convert with
// `y_down = height() - y_up` (Rect: `y_down = height() - (rect.y + rect.height)`).
// Angles are degrees counter-clockwise as seen on screen, the same sense as world rotations.
// Colours are 0..1 with alpha; drawing blends with alpha.
//
// A frame is BeginFrame, any draws, EndFrame (which presents). Backends: SdlRenderer (a window
// or SDL's offscreen driver) and NullRenderer (records calls for headless runs and tests).
#pragma once
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/FontRef.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAlignment.h"

namespace Corvel::Platform {

// Partial drawing of a sprite (progress bars, cooldown fills): only `amount` (0..1) of the
// sprite is drawn. Linear fills cut along one axis; `fromEnd` starts the fill at the right
// (horizontal) or top (vertical) edge instead of the left or bottom. A radial fill (radialDegrees
// 90, 180 or 360) sweeps a pie of amount x radialDegrees around its pivot instead; see RadialFill
// for its origins.
struct SpriteFill {
  enum class Axis { Horizontal, Vertical };
  Axis axis = Axis::Horizontal;
  float amount = 1;
  bool fromEnd = false;
  int radialDegrees = 0;  // 0: linear
  int origin = 0;
  bool clockwise = true;
};

struct SpriteDrawOptions {
  float rotationDegrees = 0;  // about the centre of the destination rectangle
  bool flipX = false;
  bool flipY = false;
  // Draw a sprite with a border as 9 slices (corners keep their size, edges and centre stretch).
  bool sliced = false;
  // Repeat the sprite at its natural size across the destination (partial tiles cut at the
  // right and top edges).
  bool tiled = false;
  std::optional<SpriteFill> fill;
};

struct TextOptions {
  // Outline drawn around the glyphs; no outline when width is 0.
  Color outlineColor = Color::Black();
  int outlineWidth = 0;
  // Wrap lines at the width of the destination rectangle (explicit "\n" always breaks).
  bool wrap = false;
  // Drop shadow: the text (with its outline) drawn once more in this colour, shifted by the
  // offset in renderer pixels (x right, y down) under the text; none when the offset is zero.
  Color shadowColor = Color(0, 0, 0, 0.5f);
  Vector2 shadowOffset{0, 0};
  bool hasShadow() const { return shadowOffset.x != 0 || shadowOffset.y != 0; }
};

class IRenderer {
 public:
  virtual ~IRenderer() = default;

  // Size of the drawing surface in virtual pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // Starts a frame by clearing to `clear`; the clip rectangle is reset.
  virtual void BeginFrame(Color clear) = 0;
  // Finishes the frame and presents it.
  virtual void EndFrame() = 0;

  virtual void FillRect(const Rect& rect, Color color) = 0;
  // Outline drawn inside the rectangle, `thickness` pixels wide.
  virtual void DrawRectOutline(const Rect& rect, Color color, float thickness = 1) = 0;
  virtual void FillCircle(Vector2 center, float radius, Color color) = 0;
  virtual void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1) = 0;

  // Draws the sprite stretched to `dest`, its colours multiplied by `tint`. A sprite without a
  // texture (or whose texture cannot be loaded) draws its shape and label instead; the label stays
  // upright when the sprite turns. A sliced sprite that is turned or flipped is drawn stretched.
  virtual void DrawSprite(const Sprite& sprite, const Rect& dest, Color tint,
                          const SpriteDrawOptions& options = {}) = 0;

  // Draws UTF-8 text aligned inside `area` (a zero-size area aligns around a point).
  // `pixelSize` is the font size in virtual pixels.
  virtual void DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area,
                        Color color, TextAlignment alignment = TextAlignment::MiddleCenter,
                        const TextOptions& options = {}) = 0;
  // Text with its top-left corner at `position`.
  void DrawText(const std::string& utf8, const FontRef& font, int pixelSize, Vector2 position, Color color) {
    DrawText(utf8, font, pixelSize, Rect(position.x, position.y, 0, 0), color, TextAlignment::UpperLeft);
  }
  // Width and height the text takes; `wrapWidth` > 0 measures it wrapped at that width.
  virtual Vector2 MeasureText(const std::string& utf8, const FontRef& font, int pixelSize,
                              float wrapWidth = 0) = 0;

  // Limits drawing to `rect` (scroll views); nullopt draws everywhere again. Not nested: callers
  // that nest save clipRect() and restore it.
  virtual void SetClipRect(const std::optional<Rect>& rect) = 0;
  virtual std::optional<Rect> clipRect() const = 0;

  // Writes the last drawn frame as a PNG; false (and logged) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace Corvel::Platform
