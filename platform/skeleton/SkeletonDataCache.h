// SkeletonDataCache: skeleton data by name ("unit_warrior"), decoded once and shared. A name not
// cached is loaded at once by the loader: by default the framework's resource component reads
// "Assets/GameMain/Res/Skeletons/<name>.skeleton" (the package, like every asset); the game may
// install its own loader (its skeleton cache). A name that cannot be loaded is logged once and
// gives null until it is put or the cache is reset.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/skeleton/SkeletonData.h"

namespace Corvel::Platform::Framework {
class Asset;
}

namespace Corvel::Platform {

class SkeletonDataCache {
 public:
  using Loader = std::function<std::shared_ptr<const SkeletonData>(const std::string& name)>;

  static constexpr const char* kAssetFormat = "Assets/GameMain/Res/Skeletons/{0}.skeleton";

  static std::shared_ptr<const SkeletonData> Get(const std::string& name);
  static void Put(std::shared_ptr<const SkeletonData> data);
  // An empty loader restores the default one.
  static void SetLoader(Loader loader);
  static void Reset();

  static std::string AssetName(const std::string& name);
  // Decodes an asset's text, keeping the result on the asset so it is parsed once; null on failure.
  static std::shared_ptr<const SkeletonData> FromAsset(const Framework::Asset& asset);
};

}  // namespace Corvel::Platform
