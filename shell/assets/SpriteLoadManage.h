// SpriteLoadManage: the sprite-atlas cache. The default atlases load during preload; forms and
// battle code then take sprites by atlas and sprite name. A loaded atlas is also registered
// with the sprite resolver, so templates can name its sprites as "Atlas/Sprite".
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "shell/assets/AssetCache.h"

namespace Corvel {

class SpriteLoadManage {
 public:
  static void LoadAtlas(const std::string& atlasName, std::function<void()> callback = {});
  // The atlases every screen uses, in request order.
  static void LoadDefaultAtlas();
  static const std::vector<std::string>& DefaultAtlasNames();
  // Null when the atlas is not cached or has no such sprite.
  static std::shared_ptr<Platform::Sprite> Sprite(const std::string& atlasName, const std::string& spriteName);
  static std::shared_ptr<Platform::SpriteAtlas> Atlas(const std::string& atlasName);
  static void UnLoadAtlas(const std::string& atlasName);
  static bool IsPreloadReady() { return dicSpriteAtlas().IsPreloadReady(); }

  // The cache itself, keyed by full asset name.
  static AssetCache<Platform::SpriteAtlas>& dicSpriteAtlas();
  // Forgets every atlas and request (tests and restarts).
  static void Reset() { dicSpriteAtlas().Reset(); }
};

}  // namespace Corvel
