// AtlasDependency: an atlas a drawable needs (a skeleton's sprites), made available at once like
// any asset an object template depends on. When the sprite resolver does not know the atlas yet,
// it is read now through the framework's resource component from
// "Assets/GameMain/Res/Atlas/<name>.atlas" and registered. A missing or broken atlas is logged
// once; the game's own atlas cache may load and register it later all the same.
#pragma once
#include <string>

namespace Corvel::Platform {

class AtlasDependency {
 public:
  static constexpr const char* kAssetFormat = "Assets/GameMain/Res/Atlas/{0}.atlas";

  // True when the resolver knows the atlas afterwards.
  static bool Require(const std::string& atlasName);
  // Forgets which atlases failed (tests, restarts).
  static void Reset();
};

}  // namespace Corvel::Platform
