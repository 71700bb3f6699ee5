/*
 * Draws an object's current skeleton pose as one world-space sprite, with an optional flash
 * overlay on top. Draw reads pose, skin and data from the SkeletonAnimation on the same object,
 * turns the frame into a sprite name, looks it up through Resolve and builds one placement that
 * both passes share. Without skeleton data it falls back to plain SpriteRenderer drawing. Fill
 * color and phase, set by Deserialize or the material setters, are read at the next Draw.
 */
#include "platform/render/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/Transform.h"
#include "platform/render/AtlasDependency.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteResolver.h"
#include "platform/render/WorldSpriteDraw.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(SkeletonRenderer)

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void SkeletonRenderer::SetFillPhase(float phase) { fillPhase_ = std::clamp(phase, 0.0f, 1.0f); }

// Property names other than the one tested are ignored without a log entry.
void SkeletonRenderer::SetMaterialColor(const std::string& property, Color color) {
  if (property == "_FillColor") fillColor_ = color;
}

void SkeletonRenderer::SetMaterialFloat(const std::string& property, float value) {
  if (property == "_FillPhase") SetFillPhase(value);
}

std::string SkeletonRenderer::CurrentSpriteName() const {
  const auto* skeleton = gameObject().GetComponent<SkeletonAnimation>();
  if (!skeleton || !skeleton->skeletonData()) return {};
  return skeleton->skeletonData()->SpriteName(*skeleton->skin(), skeleton->CurrentPose().frame);
}

// Returns null when the name cannot be resolved; misses are not remembered, so the next call
// searches again.
std::shared_ptr<Sprite> SkeletonRenderer::Resolve(const std::string& name) {
  if (auto found = resolved_.find(name); found != resolved_.end()) return found->second;
  std::shared_ptr<Sprite> sprite = SpriteResolver::Resolve(name);
  if (!sprite) {
    // The skeleton's atlas is its dependency: load it now if nobody has yet, then look again.
    const auto slash = name.find('/');
    // The part before the first slash names the atlas: "hero/walk_01" requires "hero". A name
    // without a slash gets no second lookup.
    if (slash != std::string::npos && AtlasDependency::Require(name.substr(0, slash))) sprite = SpriteResolver::Resolve(name);
  }
  // Only found sprites are kept: an atlas may load after the first frames.
  if (sprite) resolved_[name] = sprite;
  return sprite;
}

void SkeletonRenderer::Draw(IRenderer& renderer, const Camera& camera) {
  auto* skeleton = gameObject().GetComponent<SkeletonAnimation>();
  if (!skeleton || !skeleton->skeletonData()) {
    SpriteRenderer::Draw(renderer, camera);
    return;
  }
  const SkeletonData& data = *skeleton->skeletonData();
  const SkeletonSkin& skin = *skeleton->skin();
  const SkeletonPose pose = skeleton->CurrentPose();
  std::string spriteName = data.SpriteName(skin, pose.frame);
  std::shared_ptr<Sprite> sprite = Resolve(spriteName);
  if (!sprite && pose.frame != data.setupFrame()) {
    // insert().second is true only the first time, so a missing name is logged once per renderer,
    // not on each frame.
    if (reportedMissing_.insert(spriteName).second)
      Log::Warning("SkeletonRenderer '{0}': sprite '{1}' not found; drawing the setup frame.", name(), spriteName);
    // The name is replaced along with the sprite so that the flash lookup below matches the frame
    // really drawn.
    spriteName = data.SpriteName(skin, data.setupFrame());
    sprite = Resolve(spriteName);
  }
  if (!sprite) {
    if (reportedMissing_.insert(spriteName).second)
      Log::Warning("SkeletonRenderer '{0}': sprite '{1}' not found; drawing nothing.", name(), spriteName);
    return;
  }
  // Guards the divisions by pixelsPerUnit below.
  if (sprite->pixelsPerUnit <= 0) return;

  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  WorldSpriteDraw::Placement placement;
  // A flip and a negative scale cancel out: flipX with scale.x = -1 gives no mirroring.
  placement.mirrorX = flipX() != (scale.x < 0);
  placement.mirrorY = flipY() != (scale.y < 0);
  float turn = pose.rotation;
  // Only Rotate adds the object's turn; otherwise the sprite keeps just the pose's rotation and is
  // mirrored once the object's up vector leans past -0.01 in x.
  if (facing_ == Facing::Rotate)
    turn += t.worldRotationZ();
  else if (t.up().x < -0.01f)
    placement.mirrorX = !placement.mirrorX;
  placement.rotation = turn;
  // Signs are dropped because mirroring already carries them; size must stay a magnitude.
  const Vector2 absScale(std::fabs(scale.x) * std::fabs(pose.scale.x), std::fabs(scale.y) * std::fabs(pose.scale.y));
  if (pose.scale.x < 0) placement.mirrorX = !placement.mirrorX;
  if (pose.scale.y < 0) placement.mirrorY = !placement.mirrorY;
  // For example, 200 pixels at 100 per unit and scale 1.5 give 3 world units.
  placement.size = {sprite->size.x / sprite->pixelsPerUnit * absScale.x, sprite->size.y / sprite->pixelsPerUnit * absScale.y};
  // The pose's offset is in the object's own (turned, scaled) space.
  const float frameTurn = (facing_ == Facing::Rotate ? t.worldRotationZ() : 0) * std::numbers::pi_v<float> / 180.0f;
  const Vector2 local(pose.offset.x * std::fabs(scale.x), pose.offset.y * std::fabs(scale.y));
  const float c = std::cos(frameTurn), s = std::sin(frameTurn);
  // Standard 2D rotation: at 90 degrees a local offset of (1, 0) becomes (0, 1). The pose's own
  // rotation does not turn the offset.
  placement.pivot = t.position() + Vector3(local.x * c - local.y * s, local.x * s + local.y * c, 0);

  const Color tint = Multiply(Multiply(Multiply(color(), skeleton->color()), skin.tint), pose.tint);
  WorldSpriteDraw::Draw(renderer, camera, *sprite, placement, tint);
  if (fillPhase_ > 0) {
    if (std::shared_ptr<Sprite> flash = Resolve(spriteName + "_flash")) {
      Color fill = fillColor_;
      // Overlay alpha follows the body's: fill alpha 1, phase 0.5 and tint alpha 0.8 give 0.4.
      fill.a *= fillPhase_ * tint.a;
      WorldSpriteDraw::Draw(renderer, camera, *flash, placement, fill);
    }
  }
}

void SkeletonRenderer::Deserialize(const nlohmann::ordered_json& fields) {
  SpriteRenderer::Deserialize(fields);
  const std::string facing = ReadString(fields, "facing", "");
  if (facing == "upright") facing_ = Facing::Upright;
  else if (facing == "rotate") facing_ = Facing::Rotate;
  else if (!facing.empty()) Log::Error("SkeletonRenderer '{0}': unknown facing \"{1}\"; it turns with its object.", name(), facing);
  fillColor_ = ReadColor(fields, "fillColor", fillColor_);
  // Goes through the setter so that loaded values are clamped to 0..1 too; a missing field keeps
  // the current phase.
  SetFillPhase(ReadFloat(fields, "fillPhase", fillPhase_));
}

}  // namespace Corvel::Platform
