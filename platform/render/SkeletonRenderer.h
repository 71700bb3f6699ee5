// SkeletonRenderer: draws the SkeletonAnimation on its object as a sprite that follows the current
// animation and time: the pose's frame names the sprite ("<atlas>/<skin prefix>_<frame>"), and its
// offset, scale, rotation and tint move, squash, turn and colour it. The colour drawn is this
// renderer's colour x the skeleton's colour x the skin's tint x the pose's tint. A hit flash is
// the material's fill: with a fill phase above 0 the frame's "_flash" sprite (a white silhouette)
// is drawn over it in the fill colour at that phase's opacity.
// Facing: "rotate" (default) turns the sprite with its object, for art drawn facing up; "upright"
// keeps it unturned and mirrors it when the object's up direction points left, for side art
// drawn facing right. Sorting, colour and flips are the SpriteRenderer's.
// The skeleton's atlas is loaded on first need when nothing has registered it (AtlasDependency).
// Template fields: SpriteRenderer's, plus "facing", "fillColor", "fillPhase".
#pragma once
#include <map>
#include <set>
#include <memory>
#include <string>

#include "platform/render/SpriteRenderer.h"

namespace Corvel::Platform {

class SkeletonAnimation;

class SkeletonRenderer : public SpriteRenderer {
 public:
  enum class Facing { Rotate, Upright };

  Facing facing() const { return facing_; }
  void SetFacing(Facing facing) { facing_ = facing; }

  // The material's "_FillColor" and "_FillPhase".
  Color fillColor() const { return fillColor_; }
  void SetFillColor(Color color) { fillColor_ = color; }
  float fillPhase() const { return fillPhase_; }
  void SetFillPhase(float phase);
  // By property name, as materials are addressed: "_FillColor", "_FillPhase"; others are ignored.
  void SetMaterialColor(const std::string& property, Color color);
  void SetMaterialFloat(const std::string& property, float value);

  // Full sprite name the current pose draws; empty without skeleton data.
  std::string CurrentSpriteName() const;

  void Draw(IRenderer& renderer, const Camera& camera) override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  std::shared_ptr<Sprite> Resolve(const std::string& name);

  Facing facing_ = Facing::Rotate;
  Color fillColor_ = Color::White();
  float fillPhase_ = 0;
  std::map<std::string, std::shared_ptr<Sprite>> resolved_;
  std::set<std::string> reportedMissing_;  // warned once each
};

}  // namespace Corvel::Platform
