/*
 * Sizes a string from world units through the camera's scale, centres it on the object's screen
 * point and skips the draw call when nothing would be visible.
 */
#include "platform/render/WorldText.h"

#include <cmath>

#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/render/IRenderer.h"
#include "platform/render/WorldSpriteDraw.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(WorldText)

void WorldText::Draw(IRenderer& renderer, const Camera& camera) {
  if (text_.empty() || color().a <= 0 || fontSize_ <= 0) return;
  const Vector2 ppu = WorldSpriteDraw::PixelsPerUnit(renderer, camera);
  // The absolute scale keeps the height positive when y is mirrored; 0.2 units at scale 1 and 100
  // pixels per unit give 20 pixels.
  const int pixels = static_cast<int>(std::lround(fontSize_ * std::fabs(transform().lossyScale().y) * ppu.y));
  if (pixels < 4) return;  // too small to read
  const Vector2 at = WorldSpriteDraw::ToRenderer(renderer, camera, transform().position());
  // A generous reach to each side, one text height per byte plus two: 3 bytes at 20 pixels give
  // 100.
  const float reach = pixels * (static_cast<float>(text_.size()) + 2);
  if (at.x + reach < 0 || at.x - reach > renderer.width() || at.y + pixels < 0 || at.y - pixels > renderer.height())
    return;
  TextOptions options;
  options.outlineColor = outlineColor_;
  // Scaled by the text's alpha so that the outline fades with it.
  options.outlineColor.a *= color().a;
  options.outlineWidth = outlineWidth_;
  renderer.DrawText(text_, font_, pixels, Rect(at.x, at.y, 0, 0), color(), TextAlignment::MiddleCenter, options);
}

void WorldText::Deserialize(const nlohmann::ordered_json& fields) {
  SpriteRenderer::Deserialize(fields);
  text_ = ReadString(fields, "text", text_);
  fontSize_ = ReadFloat(fields, "fontSize", fontSize_);
  outlineColor_ = ReadColor(fields, "outlineColor", outlineColor_);
  outlineWidth_ = ReadInt(fields, "outlineWidth", outlineWidth_);
  if (auto font = ReadString(fields, "font", ""); !font.empty()) font_ = FontRef(font);
}

}  // namespace Corvel::Platform
