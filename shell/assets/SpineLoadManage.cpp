/*
 * Keeps skeleton data in one shared cache, reached by short name through AssetUtility.
 */
#include "shell/assets/SpineLoadManage.h"

#include "shell/assets/AssetUtility.h"

namespace Corvel {

AssetCache<Platform::Framework::Asset>& SpineLoadManage::dicSKDataAsset() {
  // The converter returns the asset unchanged, so nothing is decoded here.
  static AssetCache<Platform::Framework::Asset> cache(
      "skeleton data", [](const Platform::Framework::AssetPtr& asset) { return asset; },
      AssetCache<Platform::Framework::Asset>::PendingCallbacks::Replace);
  return cache;
}

void SpineLoadManage::LoadSKDataAssets(const std::string& name, Callback callback) {
  // Callback already takes the loaded asset, so it is passed straight on without a wrapper.
  dicSKDataAsset().Load(AssetUtility::GetSkeletonDataAsset(name), std::move(callback));
}

Platform::Framework::AssetPtr SpineLoadManage::Spine(const std::string& name) {
  return dicSKDataAsset().Find(AssetUtility::GetSkeletonDataAsset(name));
}

void SpineLoadManage::UnLoadSKDataAssets(const std::string& name) {
  dicSKDataAsset().Unload(AssetUtility::GetSkeletonDataAsset(name));
}

}  // namespace Corvel
