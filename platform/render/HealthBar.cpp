/*
 * Shows a health rate as a coloured fill plus a trail that lags behind losses. LateUpdate advances
 * the trail and colours the fill child; Draw paints the frame sprite, then the trail, and the fill
 * too when no child renders it. Both take the current value from rate(), which prefers the child's
 * x scale over the value given to SetRate.
 */
#include "platform/render/HealthBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/IRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/WorldSpriteDraw.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(HealthBar)

namespace {
// The trail waits this long after a hit, then shrinks at this many bar widths per second.
constexpr float kTrailHold = 0.3f;
// After a drop from 1.0 to 0.4 the trail holds for about 0.3 s and then needs 0.6 / 1.2 = 0.5 s to
// catch up.
constexpr float kTrailSpeed = 1.2f;
}  // namespace

SpriteRenderer* HealthBar::FillChild() const {
  Transform* fill = transform().Find("fill");
  return fill ? fill->gameObject().GetComponent<SpriteRenderer>() : nullptr;
}

float HealthBar::rate() const {
  const Transform* fill = transform().Find("fill");
  const float value = fill ? fill->localScale().x : rate_;
  // A scale that is not finite counts as 0, because clamp would let NaN through to the drawing
  // code.
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void HealthBar::SetRate(float rate) { rate_ = std::isfinite(rate) ? std::clamp(rate, 0.0f, 1.0f) : 0.0f; }

Color HealthBar::ColorForRate(float rate) const {
  if (rate > 0.5f) return fullColor_;
  if (rate > 0.25f) return halfColor_;
  return lowColor_;
}

void HealthBar::LateUpdate() {
  const float now = rate();
  if (now >= trailRate_) {
    trailRate_ = now;
    // The hold starts over only once the trail has caught up. A further hit while the trail is
    // shrinking does not pause it again.
    trailHold_ = 0;
  } else if (trailHold_ < kTrailHold) {
    trailHold_ += Time::deltaTime();
  } else {
    trailRate_ = std::max(now, trailRate_ - kTrailSpeed * Time::deltaTime());
  }
  if (SpriteRenderer* fill = FillChild()) {
    Color c = ColorForRate(now);
    // Only the hue follows the rate; the child's own alpha is kept, so a fade applied to it
    // survives.
    c.a = fill->color().a;
    fill->SetColor(c);
  }
}

void HealthBar::Draw(IRenderer& renderer, const Camera& camera) {
  SpriteRenderer::Draw(renderer, camera);
  const float now = rate();
  // The fill's full extent: its sprite at x scale 1, or the bar's own fill size.
  Vector3 left;
  Vector2 full;
  SpriteRenderer* fillChild = FillChild();
  if (fillChild && fillChild->sprite() && fillChild->sprite()->pixelsPerUnit > 0) {
    const Sprite& s = *fillChild->sprite();
    const Transform& ft = fillChild->transform();
    const Vector3 parentScale = transform().lossyScale();
    // The width uses the parent's scale because the fill's own x scale is the rate and would
    // shrink the full extent. The height has no such role and uses the fill's complete scale.
    full = {s.size.x / s.pixelsPerUnit * std::fabs(parentScale.x), s.size.y / s.pixelsPerUnit * std::fabs(ft.lossyScale().y)};
    // Steps from the pivot to the middle of the left edge. With pivot (0, 0) this moves up by half
    // the height.
    left = ft.position() - Vector3(s.pivot.x * full.x, (s.pivot.y - 0.5f) * full.y, 0);
  } else {
    const Vector3 scale = transform().lossyScale();
    full = {fillSize_.x * std::fabs(scale.x), fillSize_.y * std::fabs(scale.y)};
    left = transform().position() - Vector3(full.x / 2, 0, 0);
  }
  const Vector2 ppu = WorldSpriteDraw::PixelsPerUnit(renderer, camera);
  const Vector2 at = WorldSpriteDraw::ToRenderer(renderer, camera, left);
  const float w = full.x * ppu.x, h = full.y * ppu.y;
  if (!fillChild && now > 0) {
    Color c = ColorForRate(now);
    c.a *= color().a;
    // Renderer y grows downwards, so subtracting half the height gives the top edge.
    renderer.FillRect(Rect(at.x, at.y - h / 2, w * now, h), c);
  }
  // The small margin avoids drawing a sliver when the two rates are almost equal.
  if (trailRate_ > now + 0.001f) {
    Color trail = trailColor_;
    trail.a *= color().a;
    // The trail starts where the fill ends: for w = 100, a rate of 0.4 and a trail of 0.7, it
    // begins 40 pixels in and is 30 wide.
    renderer.FillRect(Rect(at.x + w * now, at.y - h / 2, w * (trailRate_ - now), h), trail);
  }
}

void HealthBar::Deserialize(const nlohmann::ordered_json& fields) {
  SpriteRenderer::Deserialize(fields);
  fullColor_ = ReadColor(fields, "fullColor", fullColor_);
  halfColor_ = ReadColor(fields, "halfColor", halfColor_);
  lowColor_ = ReadColor(fields, "lowColor", lowColor_);
  trailColor_ = ReadColor(fields, "trailColor", trailColor_);
  fillSize_ = ReadVector2(fields, "fillSize", fillSize_);
}

}  // namespace Corvel::Platform
