/*
 * Draws a resolved sprite over the rect in the graphic's colour, or leaves the drawing to the base
 * graphic when there is no sprite. Loading looks the sprite up by name and logs a warning when
 * that fails.
 */
#include "platform/ui/RawImage.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteResolver.h"
#include "platform/ui/UIDrawContext.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(RawImage)

void RawImage::Draw(const UIDrawContext& context) const {
  if (!texture_) {
    Graphic::Draw(context);
    return;
  }
  const Color drawn = DrawColor(context);
  if (drawn.a <= 0) return;
  context.renderer().DrawSprite(*texture_, context.ToRenderer(WorldRect()), drawn);
}

void RawImage::Deserialize(const nlohmann::ordered_json& fields) {
  Graphic::Deserialize(fields);
  // A missing key keeps the current texture, while an empty name clears it without a warning.
  if (fields.contains("texture")) {
    const std::string textureName = ReadString(fields, "texture");
    texture_ = textureName.empty() ? nullptr : SpriteResolver::Resolve(textureName);
    if (!texture_ && !textureName.empty())
      Log::Warning("RawImage '{0}': texture '{1}' not found; drawing its colour only.", name(), textureName);
  }
  if (fields.contains("uvRect")) {
    const auto& uv = fields["uvRect"];
    // Each part falls back to its current value, so a lone "x" leaves the other three unchanged.
    uvRect_ = Rect(ReadFloat(uv, "x", uvRect_.x), ReadFloat(uv, "y", uvRect_.y), ReadFloat(uv, "width", uvRect_.width),
                   ReadFloat(uv, "height", uvRect_.height));
  }
}

}  // namespace Corvel::Platform
