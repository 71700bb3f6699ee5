/*
 * Places one sprite in the world and draws it through a camera. The sprite is held together with
 * its name, so a lookup that fails when the name is set can be repeated by Draw on later frames.
 * Draw works out size, pivot offset and rotation in world units, converts the centre to renderer
 * pixels, drops what is off screen, and hands over an unrotated rectangle with rotation and flips
 * as options.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>
#include <numbers>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteResolver.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  // The name is taken from sprite_, as the parameter is empty after the move. A null sprite clears
  // the name too, so Draw has nothing to look up.
  sprite_ = std::move(sprite);
  spriteName_ = sprite_ ? sprite_->fullName() : std::string();
  reportedMissing_ = false;
}

void SpriteRenderer::SetSpriteName(const std::string& name) {
  spriteName_ = name;
  // A new name earns its own warning if it cannot be found.
  reportedMissing_ = false;
  sprite_ = SpriteResolver::Resolve(name);
}

Vector2 SpriteRenderer::worldSize() const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
  const Vector3 scale = transform().lossyScale();
  // The sign of the scale is dropped here and handled as mirroring in Draw. 200 pixels at 100 per
  // unit with scale -2 is 4 units wide.
  return {sprite_->size.x / sprite_->pixelsPerUnit * std::fabs(scale.x),
          sprite_->size.y / sprite_->pixelsPerUnit * std::fabs(scale.y)};
}

void SpriteRenderer::Draw(IRenderer& renderer, const Camera& camera) {
  if (!sprite_ && !spriteName_.empty()) {
    sprite_ = SpriteResolver::Resolve(spriteName_);
    // The lookup runs again on each draw until it succeeds, but the warning is given once per
    // name.
    if (!sprite_ && !reportedMissing_) {
      reportedMissing_ = true;
      Log::Warning("SpriteRenderer '{0}': sprite '{1}' not found; drawing nothing.", name(), spriteName_);
    }
  }
  if (!sprite_) return;
  const Sprite& sprite = *sprite_;
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  // A flip and a negative scale cancel out, so the sprite is mirrored only when exactly one of
  // them applies.
  const bool mirrorX = flipX_ != (scale.x < 0);
  const bool mirrorY = flipY_ != (scale.y < 0);
  const Vector2 size = worldSize();
  if (size.x <= 0 || size.y <= 0) return;

  // Centre of the sprite relative to its pivot, mirrored with it, then turned with the object.
  const float rotation = t.worldRotationZ();
  // With pivot (0, 0) and size 2x1 the centre lies at (1, 0.5) from the pivot. Mirrored in x it is
  // (-1, 0.5), and a 90 degree turn then makes it (-0.5, -1). Mirroring must come before the turn.
  Vector2 offset((0.5f - sprite.pivot.x) * size.x * (mirrorX ? -1.0f : 1.0f),
                 (0.5f - sprite.pivot.y) * size.y * (mirrorY ? -1.0f : 1.0f));
  const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
  const Vector3 centre = camera.WorldToScreenPoint(t.position() + Vector3(offset));

  // Screen pixels (y up) to renderer pixels (y down), allowing for a renderer of another size.
  const Screen& screen = Screen::Current();
  const float toRendererX = screen.width() > 0 ? static_cast<float>(renderer.width()) / screen.width() : 1.0f;
  const float toRendererY = screen.height() > 0 ? static_cast<float>(renderer.height()) / screen.height() : 1.0f;
  const float w = size.x * camera.pixelsPerUnit() * toRendererX;
  const float h = size.y * camera.pixelsPerUnit() * toRendererY;
  const float cx = centre.x * toRendererX;
  const float cy = static_cast<float>(renderer.height()) - centre.y * toRendererY;
  // Off-screen sprites are skipped; the half-diagonal covers any rotation.
  const float reach = 0.5f * std::sqrt(w * w + h * h);
  if (cx + reach < 0 || cx - reach > renderer.width() || cy + reach < 0 || cy - reach > renderer.height()) return;

  SpriteDrawOptions options;
  options.rotationDegrees = rotation;
  options.flipX = mirrorX;
  options.flipY = mirrorY;
  renderer.DrawSprite(sprite, Rect(cx - w / 2, cy - h / 2, w, h), color_, options);
}

void SpriteRenderer::Deserialize(const nlohmann::ordered_json& fields) {
  // A null "sprite" leaves the current one alone, and absent fields keep their present values.
  if (auto sprite = fields.find("sprite"); sprite != fields.end()) {
    if (sprite->is_string())
      SetSpriteName(sprite->get<std::string>());
    else if (!sprite->is_null())
      Log::Error("SpriteRenderer: \"sprite\" must be a sprite name, got {0}.", sprite->dump());
  }
  color_ = ReadColor(fields, "color", color_);
  sortingOrder_ = ReadInt(fields, "sortingOrder", sortingOrder_);
  flipX_ = ReadBool(fields, "flipX", flipX_);
  flipY_ = ReadBool(fields, "flipY", flipY_);
}

}  // namespace Corvel::Platform
