// SpriteResolver: finds sprites by the names templates use. "atlas/sprite" looks in a registered
// atlas; a bare name asks the game's hook first, then every registered atlas in order. The game
// installs the hook (its atlas loading goes through the resource system) and registers atlases.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Corvel::Platform {

struct Sprite;
class SpriteAtlas;

class SpriteResolver {
 public:
  using Hook = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

  // Asked first for every name; an empty hook removes it.
  static void SetHook(Hook hook);
  // Replaces an atlas of the same name.
  static void RegisterAtlas(std::shared_ptr<SpriteAtlas> atlas);
  static void UnregisterAtlas(const std::string& atlasName);
  static std::shared_ptr<SpriteAtlas> FindAtlas(const std::string& atlasName);
  // Forgets the hook and all atlases.
  static void Reset();

  // Null when nothing knows the name; callers decide how loudly to report it.
  static std::shared_ptr<Sprite> Resolve(const std::string& name);
};

}  // namespace Corvel::Platform
