/*
 * Hands out one shared SkeletonData per name, loading it on first request. Get() tries the stored
 * results, then the remembered failures, and only then the loader set with SetLoader() or, if
 * there is none, the resource component. The resource route ends in FromAsset(), which also keeps
 * the parsed data on the asset itself.
 */
#include "platform/skeleton/SkeletonDataCache.h"

#include <any>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/framework/Asset.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ResourceComponent.h"

namespace Corvel::Platform {
namespace {

struct CacheState {
  std::map<std::string, std::shared_ptr<const SkeletonData>> byName;
  std::set<std::string> failed;
  SkeletonDataCache::Loader loader;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
CacheState& State() {
  static CacheState state;
  return state;
}

std::shared_ptr<const SkeletonData> LoadThroughResources(const std::string& name) {
  auto* resource = Framework::FrameworkHost::Instance().Get<Framework::ResourceComponent>();
  if (!resource) {
    Log::Error("Skeleton '{0}' cannot be loaded: there is no resource component.", name);
    return nullptr;
  }
  Framework::AssetPtr asset = resource->LoadAssetNow(SkeletonDataCache::AssetName(name));
  return asset ? SkeletonDataCache::FromAsset(*asset) : nullptr;
}

}  // namespace

std::string SkeletonDataCache::AssetName(const std::string& name) { return fmt::format(kAssetFormat, name); }

std::shared_ptr<const SkeletonData> SkeletonDataCache::Get(const std::string& name) {
  CacheState& state = State();
  if (auto found = state.byName.find(name); found != state.byName.end()) return found->second;
  // A failed name is neither tried nor logged again until Put() supplies it or Reset() clears the
  // list.
  if (name.empty() || state.failed.count(name)) return nullptr;
  // A set loader replaces the resource route entirely; when it returns null, nothing else is
  // tried.
  std::shared_ptr<const SkeletonData> data = state.loader ? state.loader(name) : LoadThroughResources(name);
  if (!data) {
    state.failed.insert(name);
    Log::Error("Skeleton data '{0}' is missing or broken; its skeletons draw nothing and play nothing.", name);
    return nullptr;
  }
  state.byName[name] = data;
  return data;
}

void SkeletonDataCache::Put(std::shared_ptr<const SkeletonData> data) {
  if (!data) return;
  State().failed.erase(data->name());
  // The name is still readable here: std::move is only a cast, and `data` is emptied inside the
  // assignment itself. Holders of an earlier entry keep their old data.
  State().byName[data->name()] = std::move(data);
}

// Names already loaded or failed keep their result; only later loads use the new loader.
void SkeletonDataCache::SetLoader(Loader loader) { State().loader = std::move(loader); }

void SkeletonDataCache::Reset() {
  State().byName.clear();
  State().failed.clear();
  State().loader = {};
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::FromAsset(const Framework::Asset& asset) {
  using Decoded = std::shared_ptr<const SkeletonData>;
  if (auto* cached = std::any_cast<Decoded>(&asset.decoded())) return *cached;
  const std::string name = std::filesystem::path(asset.name()).stem().string();
  // Declared as Decoded, not as the non-const pointer Parse() returns, because any_cast matches
  // the stored type exactly; otherwise the lookup above would miss and parse again.
  Decoded data = SkeletonData::Parse(name, asset.text());
  if (data) asset.decoded() = data;
  return data;
}

}  // namespace Corvel::Platform
