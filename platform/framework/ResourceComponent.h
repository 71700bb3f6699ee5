// ResourceComponent: loads package assets. In package mode an asset name "Assets/GameMain/X"
// resolves to <package root>/GameMain/X. Loads complete on a later framework update (never
// inside LoadAsset), in request order, with the success or the failure callback.
// In updatable mode a listed resource that the local store holds as listed resolves to the
// store first; the version check, list update, resource check and update are the updater's.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/Asset.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/ResourceUpdater.h"

namespace Corvel::Platform::Framework {

enum class LoadResourceStatus { Success, NotExist, NotReady, DependencyError, TypeError, AssetError };

struct LoadAssetCallbacks {
  std::function<void(const std::string& assetName, const AssetPtr& asset, float duration, const UserData& userData)> success;
  std::function<void(const std::string& assetName, LoadResourceStatus status, const std::string& errorMessage, const UserData& userData)> failure;
};

enum class ResourceMode { Unspecified = 0, Package = 1, Updatable = 2, UpdatableWhilePlaying = 3 };

class ResourceComponent : public FrameworkComponent {
 public:
  // Folder that holds "GameMain/"; by default "<source>/assets" found at start-up by the app.
  void SetPackageRoot(std::string root) { packageRoots_ = {std::move(root)}; }
  // Several roots are searched in order; the first that holds the file wins (the build's
  // compiled tables sit in one root, the committed sources in the next).
  void SetPackageRoots(std::vector<std::string> roots) { packageRoots_ = std::move(roots); }
  const std::string& packageRoot() const { return packageRoots_.front(); }
  const std::vector<std::string>& packageRoots() const { return packageRoots_; }
  // File path of an asset name; names outside "Assets/" or with ".." are refused (empty result).
  std::string ResolvePath(const std::string& assetName) const;
  bool HasAsset(const std::string& assetName) const;

  void LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, UserData userData = {}, int priority = 0);
  // Reads an asset at once (for built-in data and tools); null and logged on failure.
  AssetPtr LoadAssetNow(const std::string& assetName);
  void UnloadAsset(const AssetPtr& asset) {}
  // Package mode: makes the package's resources usable; the callback runs on a later update.
  void InitResources(std::function<void()> onComplete);

  ResourceMode resourceMode() const { return resourceMode_; }
  void SetResourceMode(ResourceMode mode) { resourceMode_ = mode; }
  const std::string& currentVariant() const { return currentVariant_; }
  void SetCurrentVariant(std::string variant) { currentVariant_ = std::move(variant); }
  static const char* StatusName(LoadResourceStatus status);
  // Drops cached assets, so the next load reads the file again.
  void ClearCache() { cache_.clear(); }

  // Loads waiting to complete.
  int loadingCount() const { return static_cast<int>(queue_.size()); }

  // Updatable mode. The store folder defaults to "<user dir>/UpdatedResources"; the downloader
  // to the download component's. Each call below hands on to the updater.
  ResourceUpdater& Updater();
  void SetReadWritePath(std::string path) { Updater().SetStoreRoot(std::move(path)); }
  const std::string& readWritePath() { return Updater().store().root(); }
  void SetResourceDownloader(IResourceDownloader* downloader) { Updater().SetDownloader(downloader); }
  void SetUpdatePrefixUri(const std::string& uri) { Updater().SetUpdatePrefixUri(uri); }
  const std::string& updatePrefixUri() { return Updater().updatePrefixUri(); }
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) {
    return Updater().CheckVersionList(latestInternalResourceVersion);
  }
  void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                         int versionListZipHashCode, UpdateVersionListCallbacks callbacks) {
    Updater().UpdateVersionList(versionListLength, versionListHashCode, versionListZipLength, versionListZipHashCode,
                                std::move(callbacks));
  }
  void CheckResources(CheckResourcesCompleteCallback onComplete) { Updater().CheckResources(std::move(onComplete)); }
  const ResourceGroup* GetResourceGroup(std::string_view groupName) { return Updater().GetResourceGroup(groupName); }
  // Assets read before the update are dropped from the cache once it completes.
  void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);

  int Priority() const override { return 90; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  struct Request {
    std::string assetName;
    LoadAssetCallbacks callbacks;
    UserData userData;
    int frameRequested;
    float timeRequested;  // unscaled time, for the reported duration
    int priority;         // kept for callers that read it back; order is request order
  };
  // Reads the file behind a name (or the cache); on failure fills status and message.
  AssetPtr ReadAsset(const std::string& assetName, LoadResourceStatus& status, std::string& message);
  void Complete(Request& request);
  std::vector<std::string> packageRoots_{"assets"};
  std::vector<std::pair<int, std::function<void()>>> initCallbacks_;
  ResourceMode resourceMode_ = ResourceMode::Package;
  std::string currentVariant_;
  std::deque<Request> queue_;
  std::map<std::string, AssetPtr> cache_;
  std::unique_ptr<ResourceUpdater> updater_;
  std::unique_ptr<IResourceDownloader> defaultDownloader_;
};

}  // namespace Corvel::Platform::Framework
