/*
 * Keeps object templates in one shared cache, keyed by the asset name built from a short name such
 * as "BattleBg/bg_3". The default load simply requests each battle background through the same
 * path as a single template.
 */
#include "shell/assets/PrefabLoadManage.h"

#include <fmt/format.h>

#include "shell/assets/AssetUtility.h"

namespace Corvel {

AssetCache<Platform::ObjectTemplate>& PrefabLoadManage::dicPrefab() {
  // Built on the first call, so it is ready even for a caller that runs during static
  // initialisation.
  static AssetCache<Platform::ObjectTemplate> cache(
      "object template", [](const Platform::Framework::AssetPtr& asset) { return asset->AsTemplate(); });
  return cache;
}

void PrefabLoadManage::LoadPrefab(const std::string& name, std::function<void()> callback) {
  AssetCache<Platform::ObjectTemplate>::Callback onLoaded;
  if (callback) onLoaded = [callback = std::move(callback)](const auto&) { callback(); };
  dicPrefab().Load(AssetUtility::GetPrefabAsset(name), std::move(onLoaded));
}

void PrefabLoadManage::LoadAllPrefabInDirectory(const std::string& directoryName) {
  if (directoryName != "BattleBg") return;
  // No callback is passed, so completion shows only through the cache itself.
  for (int i = 1; i <= BattleBgCount; ++i) LoadPrefab(fmt::format("BattleBg/bg_{0}", i));
}

void PrefabLoadManage::LoadDefaultPrefab() { LoadAllPrefabInDirectory("BattleBg"); }

std::shared_ptr<Platform::ObjectTemplate> PrefabLoadManage::Prefab(const std::string& name) {
  return dicPrefab().Find(AssetUtility::GetPrefabAsset(name));
}

void PrefabLoadManage::UnLoadMaterial(const std::string& name) { dicPrefab().Unload(AssetUtility::GetPrefabAsset(name)); }

}  // namespace Corvel
