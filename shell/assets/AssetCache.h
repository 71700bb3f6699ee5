// AssetCache: what the five preload caches share. It asks the resource component for an asset
// by full asset name, decodes it once it arrives, keeps it under that name and runs the callers'
// callbacks. `loadFlag` holds every requested name, false from the request until the asset is
// in; the cache is ready when every flag is true (so a cache never asked for anything is ready).
// A name already cached runs its callback at once without loading again; a name still loading
// is not requested twice (its callbacks are kept, or replaced when the cache is built so). A
// load that fails, or an asset that does not decode, is logged as an error naming the asset,
// and its flag stays false. Callbacks arrive on the main thread in the resource component's
// update.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/framework/Asset.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ResourceComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

template <typename T>
class AssetCache {
 public:
  using Decode = std::function<std::shared_ptr<T>(const Platform::Framework::AssetPtr& asset)>;
  using Callback = std::function<void(const std::shared_ptr<T>& loaded)>;
  // Runs when an asset enters or leaves the cache (atlases register with the sprite resolver).
  using Hook = std::function<void(const std::string& assetName, const std::shared_ptr<T>& loaded)>;

  enum class PendingCallbacks { Add, Replace };

  // `kind` names the asset kind in log lines ("sprite atlas").
  AssetCache(std::string kind, Decode decode, PendingCallbacks pending = PendingCallbacks::Add)
      : kind_(std::move(kind)), decode_(std::move(decode)), pendingPolicy_(pending) {}

  void SetHooks(Hook onCached, Hook onUnloaded) {
    onCached_ = std::move(onCached);
    onUnloaded_ = std::move(onUnloaded);
  }

  void Load(const std::string& assetName, Callback callback) {
    if (auto found = cache.find(assetName); found != cache.end()) {
      if (callback) callback(found->second.loaded);
      return;
    }
    if (callback) {
      auto& callbacks = dicCallbacks[assetName];
      if (pendingPolicy_ == PendingCallbacks::Replace) callbacks.clear();
      callbacks.push_back(std::move(callback));
    }
    if (pending_.count(assetName)) return;
    loadFlag[assetName] = false;

    auto* resource = ResourceComponent();
    if (resource == nullptr) {
      Platform::Log::Error("Can not load {0} '{1}': there is no resource component.", kind_, assetName);
      dicCallbacks.erase(assetName);
      return;
    }
    pending_.insert(assetName);
    const int generation = generation_;
    Platform::Framework::LoadAssetCallbacks callbacks;
    callbacks.success = [this, generation](const std::string& name, const Platform::Framework::AssetPtr& asset,
                                           float, const Platform::UserData&) {
      if (generation == generation_) OnLoaded(name, asset);
    };
    callbacks.failure = [this, generation](const std::string& name, Platform::Framework::LoadResourceStatus,
                                           const std::string& message, const Platform::UserData&) {
      if (generation == generation_) OnFailed(name, message);
    };
    resource->LoadAsset(assetName, std::move(callbacks));
  }

  // Null when the name was never loaded (or was unloaded).
  std::shared_ptr<T> Find(const std::string& assetName) const {
    auto found = cache.find(assetName);
    return found == cache.end() ? nullptr : found->second.loaded;
  }

  // Drops a cached asset and hands it back to the resource component; its load flag stays.
  void Unload(const std::string& assetName) {
    auto found = cache.find(assetName);
    if (found == cache.end()) return;
    Entry entry = std::move(found->second);
    cache.erase(found);
    if (auto* resource = ResourceComponent()) resource->UnloadAsset(entry.asset);
    if (onUnloaded_) onUnloaded_(assetName, entry.loaded);
  }

  bool IsPreloadReady() const {
    for (const auto& [name, loaded] : loadFlag)
      if (!loaded) return false;
    return true;
  }

  // Forgets every request and asset; answers to requests made before are ignored.
  void Reset() {
    for (const auto& [name, entry] : cache)
      if (onUnloaded_) onUnloaded_(name, entry.loaded);
    cache.clear();
    loadFlag.clear();
    dicCallbacks.clear();
    pending_.clear();
    ++generation_;
  }

  struct Entry {
    Platform::Framework::AssetPtr asset;
    std::shared_ptr<T> loaded;
  };
  // Full asset name -> the loaded asset.
  std::map<std::string, Entry> cache;
  // Full asset name -> arrived, in request order.
  Platform::OrderedMap<std::string, bool> loadFlag;
  // Full asset name -> callbacks waiting for it.
  std::map<std::string, std::vector<Callback>> dicCallbacks;

 private:
  static Platform::Framework::ResourceComponent* ResourceComponent() {
    if (GameEntry::Resource) return GameEntry::Resource;
    return Platform::Framework::FrameworkHost::Instance().Get<Platform::Framework::ResourceComponent>();
  }

  void OnLoaded(const std::string& assetName, const Platform::Framework::AssetPtr& asset) {
    pending_.erase(assetName);
    std::shared_ptr<T> loaded = decode_ ? decode_(asset) : nullptr;
    if (!loaded) {
      Platform::Log::Error("Can not load {0} '{1}': the asset does not read as one.", kind_, assetName);
      dicCallbacks.erase(assetName);
      return;
    }
    cache[assetName] = Entry{asset, loaded};
    if (auto flag = loadFlag.find(assetName); flag != loadFlag.end()) flag.value() = true;
    if (onCached_) onCached_(assetName, loaded);
    auto waiting = dicCallbacks.find(assetName);
    if (waiting == dicCallbacks.end()) return;
    std::vector<Callback> callbacks = std::move(waiting->second);
    dicCallbacks.erase(waiting);
    for (auto& callback : callbacks) callback(loaded);
  }

  void OnFailed(const std::string& assetName, const std::string& message) {
    pending_.erase(assetName);
    dicCallbacks.erase(assetName);
    Platform::Log::Error("Can not load {0} '{1}': {2}", kind_, assetName, message);
  }

  std::string kind_;
  Decode decode_;
  PendingCallbacks pendingPolicy_;
  Hook onCached_;
  Hook onUnloaded_;
  std::set<std::string> pending_;
  int generation_ = 0;
};

}  // namespace Corvel
