/*
 * Keeps parsed UI materials in one shared cache. Loading, lookup and unloading all turn the short
 * name into an asset name through AssetUtility, so callers use the same short name for each.
 */
#include "shell/assets/MaterialLoadManage.h"

#include <filesystem>

#include "shell/assets/AssetUtility.h"

namespace Corvel {

AssetCache<MaterialPreset>& MaterialLoadManage::dicMaterial() {
  static AssetCache<MaterialPreset> cache("UI material", [](const Platform::Framework::AssetPtr& asset) {
    // The file stem is only the fallback name, used when the JSON gives none.
    return MaterialPreset::Parse(std::filesystem::path(asset->path()).stem().string(), asset->text());
  });
  return cache;
}

void MaterialLoadManage::LoadMaterial(const std::string& name, std::function<void()> callback) {
  AssetCache<MaterialPreset>::Callback onLoaded;
  // An empty callback leaves onLoaded empty, because calling an empty std::function throws.
  if (callback) onLoaded = [callback = std::move(callback)](const auto&) { callback(); };
  dicMaterial().Load(AssetUtility::GetUIMaterialAsset(name), std::move(onLoaded));
}

void MaterialLoadManage::LoadDefaultMaterial() { LoadMaterial("UIGray"); }

std::shared_ptr<MaterialPreset> MaterialLoadManage::Material(const std::string& name) {
  return dicMaterial().Find(AssetUtility::GetUIMaterialAsset(name));
}

void MaterialLoadManage::UnLoadMaterial(const std::string& name) {
  dicMaterial().Unload(AssetUtility::GetUIMaterialAsset(name));
}

}  // namespace Corvel
