// MaterialLoadManage: the UI material cache ("UIGray" and any other UI material), filled at
// preload and looked up by name.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "shell/assets/AssetCache.h"
#include "shell/assets/MaterialPreset.h"

namespace Corvel {

class MaterialLoadManage {
 public:
  static void LoadMaterial(const std::string& name, std::function<void()> callback = {});
  // "UIGray".
  static void LoadDefaultMaterial();
  // Null when not cached.
  static std::shared_ptr<MaterialPreset> Material(const std::string& name);
  static void UnLoadMaterial(const std::string& name);
  static bool IsPreloadReady() { return dicMaterial().IsPreloadReady(); }

  static AssetCache<MaterialPreset>& dicMaterial();
  static void Reset() { dicMaterial().Reset(); }
};

}  // namespace Corvel
