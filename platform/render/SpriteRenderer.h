// SpriteRenderer: draws a sprite at its object's place in the world, through the main camera.
// Its world size is the sprite's pixel size over its pixelsPerUnit, times the object's scale
// (a negative scale mirrors it); the sprite's pivot sits on the object's position.
// Lower sortingOrder draws first; equal orders draw in hierarchy order.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Camera;
class IRenderer;
struct Sprite;

class SpriteRenderer : public Component {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Looks the name up through SpriteResolver now, and again at draw time until it is found
  // (atlases may load after the template that names them).
  void SetSpriteName(const std::string& name);
  const std::string& spriteName() const { return spriteName_; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // Size in world units (zero without a sprite).
  Vector2 worldSize() const;
  // Draws through `camera` into `renderer`; nothing without a sprite or when off screen.
  // Kinds of world drawables (skeletons, texts, bars) draw their own way in the same order.
  virtual void Draw(IRenderer& renderer, const Camera& camera);

  // Fields: "sprite" ("atlas/name" or a name), "color", "sortingOrder", "flipX", "flipY".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  std::string spriteName_;
  bool reportedMissing_ = false;
  Color color_ = Color::White();
  int sortingOrder_ = 0;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace Corvel::Platform
