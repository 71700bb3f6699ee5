// SpineLoadManage: the skeleton-data cache. Its default load is empty, so it is ready at once;
// skeleton data loaded by name is kept as the raw asset for the skeleton module to decode.
// A second callback for a name still loading replaces the first.
#pragma once
#include <functional>
#include <string>

#include "platform/framework/Asset.h"
#include "shell/assets/AssetCache.h"

namespace Corvel {

class SpineLoadManage {
 public:
  using Callback = std::function<void(const Platform::Framework::AssetPtr& skeletonData)>;

  static void LoadSKDataAssets(const std::string& name, Callback callback = {});
  // Loads nothing.
  static void LoadDefaultSKData() {}
  // Does nothing.
  static void LoadAllSKDataInDirectory(const std::string& directoryName) {}
  // Null when not cached.
  static Platform::Framework::AssetPtr Spine(const std::string& name);
  static void UnLoadSKDataAssets(const std::string& name);
  static bool IsPreloadReady() { return dicSKDataAsset().IsPreloadReady(); }

  static AssetCache<Platform::Framework::Asset>& dicSKDataAsset();
  static void Reset() { dicSKDataAsset().Reset(); }
};

}  // namespace Corvel
