// Image: draws a sprite in its rect, tinted by its colour; without a sprite it fills the rect
// with the colour (one that names a sprite not found yet draws nothing). Types: Simple (stretched, or fitted keeping the sprite's aspect with
// preserveAspect), Sliced (9 slices by the sprite's border), Tiled (repeated at the sprite's
// size) and Filled (only fillAmount of it: cut horizontally or vertically, or swept as a pie by
// the radial methods, see RadialFill for their origins). The preferred layout size is the
// sprite's size (its border for Sliced and Tiled).
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"

namespace Corvel::Platform {

struct Sprite;
struct SpriteFill;

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; radial 0..3.

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Resolves "atlas/name" through SpriteResolver now and, until found, again when drawn.
  void SetSpriteName(const std::string& name);
  const std::string& spriteName() const { return spriteName_; }
  // Shown in place of sprite() while set (selectable sprite swaps use it).
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  // Sizes the rect to the sprite's natural size (anchors collapse to anchorMin).
  void SetNativeSize();

  // The rect the sprite is drawn in, in world space (the rect, or the fitted part of it).
  Rect DrawRect() const;

  void Draw(const UIDrawContext& context) const override;
  float GetMinSize(int axis) const override { return 0; }
  float GetPreferredSize(int axis) const override;
  float GetFlexibleSize(int axis) const override { return -1; }

  // Fields: "sprite" ("atlas/name"), "imageType", "fillMethod", "fillAmount", "fillOrigin",
  // "fillClockwise", "preserveAspect", plus the Graphic fields.
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  void ResolvePendingSprite() const;
  SpriteFill MakeFill() const;

  mutable std::shared_ptr<Sprite> sprite_;
  std::string spriteName_;
  mutable bool reportedMissing_ = false;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace Corvel::Platform
