// SpriteAtlas: a named set of sprites read from atlas JSON:
//   {"name": "Common", "texture": "common.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "btn", "rect": [x, y, w, h]},
//                {"name": "panel", "shape": "roundrect", "color": [40, 40, 60, 255],
//                 "size": [200, 120], "label": "Panel", "border": [16, 16, 16, 16]}]}
// "texture" is relative to the atlas file; "rect" is a region of it in image pixels (origin
// top-left). Without a texture a sprite is a shape ("rect", "roundrect", "circle") in its colour
// (0..255 channels). Optional per sprite: "label", "border" [l, b, r, t], "size" [w, h],
// "pivot" [x, y] (0..1 from the lower-left), "pixelsPerUnit".
// Bad JSON gives no atlas; a bad sprite entry is logged and skipped; a missing texture is logged
// and its sprites draw as shapes.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace Corvel::Platform {

class SpriteAtlas {
 public:
  // `name` is used when the JSON has no "name"; `baseDir` is the folder the texture is relative to.
  static std::shared_ptr<SpriteAtlas> Parse(const std::string& name, const std::string& text,
                                            const std::string& baseDir);
  // Reads and parses an atlas file (its stem names it when the JSON does not); null on failure.
  static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& path);

  const std::string& name() const { return name_; }
  // Resolved PNG path; empty when the atlas has no (loadable) texture.
  const std::string& texturePath() const { return texturePath_; }
  std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const;
  // Sprites in file order.
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

 private:
  std::string name_;
  std::string texturePath_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<Sprite>> byName_;
};

}  // namespace Corvel::Platform
