// RawImage: draws a whole picture (a sprite standing for a texture) stretched over its rect.
// uvRect is kept for scripts that scroll it; the renderer has no texture coordinates, so the
// picture is drawn whole whatever uvRect holds.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace Corvel::Platform {

struct Sprite;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Sprite>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Sprite> texture) { texture_ = std::move(texture); }
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect rect) { uvRect_ = rect; }

  void Draw(const UIDrawContext& context) const override;
  // Fields: "texture" (a sprite name, "atlas/name"), "uvRect" {x, y, width, height}, plus Graphic's.
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  std::shared_ptr<Sprite> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Corvel::Platform
