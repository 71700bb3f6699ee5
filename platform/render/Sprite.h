// Sprite: one picture from a SpriteAtlas. Either a region of the atlas PNG, or, when there is
// no texture, a simple shape drawn in the sprite's colour with its label centred on it, so the
// game is readable without art. Sizes are in pixels; `border` is the 9-slice inset.
#pragma once
#include <optional>
#include <string>

#include "platform/engine/Math.h"

namespace Corvel::Platform {

enum class SpriteShape { Rect, RoundRect, Circle };

// 9-slice insets in pixels, as left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
  std::string name;
  std::string atlasName;
  // Absolute (or working-directory relative) PNG path; empty when the sprite is a drawn shape.
  std::string texturePath;
  // Region of the PNG in image pixels (origin top-left, y down); unset means the whole image.
  std::optional<Rect> region;
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::White();
  std::string label;
  SpriteBorder border;
  // Natural size in pixels: the region, the whole PNG, or the "size" field of a shape.
  Vector2 size{100, 100};
  // Where the sprite's origin sits, as a fraction of its size from the lower-left corner.
  Vector2 pivot{0.5f, 0.5f};
  // Pixels per world unit when drawn by a SpriteRenderer.
  float pixelsPerUnit = 100;

  bool hasTexture() const { return !texturePath.empty(); }
  // "atlas/sprite", the name templates use.
  std::string fullName() const { return atlasName.empty() ? name : atlasName + "/" + name; }
};

}  // namespace Corvel::Platform
