// ResourceUpdater: the machinery of the updatable resource mode behind ResourceComponent. It
// compares the stored version list with the server's version, downloads a newer list, checks
// every listed resource in the store (length and crc32), and downloads what is missing or
// changed, with retries and the four resource-update events. Everything a server sends is
// checked before use: names must be safe relative paths, and each file must have its listed
// compressed length and hash code, then its listed length and hash code once inflated; a file
// that fails is dropped. Files land through temporary names and renames (ResourceStore).
// Main thread only: callbacks and events come from Update, never inside the call that asked.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/framework/IResourceDownloader.h"
#include "platform/framework/ResourceGroup.h"
#include "platform/framework/ResourceStore.h"
#include "platform/framework/VersionList.h"

namespace Corvel::Platform::Framework {

class GameEventArgs;

enum class CheckVersionListResult { Updated = 0, NeedUpdate = 1 };

struct UpdateVersionListCallbacks {
  std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
  std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};

using CheckResourcesCompleteCallback = std::function<void(int movedCount, int removedCount, int updateCount,
                                                          std::int64_t updateTotalLength,
                                                          std::int64_t updateTotalZipLength)>;
using UpdateResourcesCompleteCallback = std::function<void(const ResourceGroup& group, bool result)>;

class ResourceUpdater {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // Receives each update event record (the component delivers it on the event component).
  using EventSink = std::function<void(GameEventArgs* e)>;

  static constexpr int kDefaultRetryCount = 3;
  static constexpr int kDefaultConcurrency = 3;
  // No version list is trusted to inflate beyond this, whatever the version info says.
  static constexpr std::int64_t kMaxVersionListLength = 64 << 20;

  explicit ResourceUpdater(EventSink sink = {});
  ~ResourceUpdater();
  ResourceUpdater(const ResourceUpdater&) = delete;
  ResourceUpdater& operator=(const ResourceUpdater&) = delete;

  void SetStoreRoot(std::string root);
  const ResourceStore& store() const { return store_; }
  // Not owned; must outlive the downloads it is given.
  void SetDownloader(IResourceDownloader* downloader) { downloader_ = downloader; }
  IResourceDownloader* downloader() const { return downloader_; }
  // Normalised: backslashes become '/', and it ends with one '/'.
  void SetUpdatePrefixUri(const std::string& uri);
  const std::string& updatePrefixUri() const { return updatePrefixUri_; }
  int updateRetryCount() const { return retryCount_; }
  void SetUpdateRetryCount(int count) { retryCount_ = count < 0 ? 0 : count; }
  void SetDownloadConcurrency(int count) { concurrency_ = count < 1 ? 1 : count; }

  // Updated when the stored list is readable and has this internal resource version.
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
  // Downloads "<prefix>CorvelVersion.<hash>.dat", checks both lengths and hash codes, parses
  // it and stores it as the current list.
  void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                         int versionListZipHashCode, UpdateVersionListCallbacks callbacks);
  // Marks each listed resource ready or not by the file in the store.
  void CheckResources(CheckResourcesCompleteCallback onComplete);
  const ResourceGroup* GetResourceGroup(std::string_view name) const;
  // Downloads every resource of the group that is not ready; the callback's result is false
  // when any of them was given up after its retries.
  void UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete);
  bool updatingResources() const { return updating_.has_value(); }

  const VersionList* versionList() const { return list_ ? &*list_ : nullptr; }
  // Store path of a listed resource that is ready; empty otherwise.
  std::string ReadyPathOf(std::string_view name) const;

  // Once a frame: runs the answers that are due and starts queued downloads.
  void Update();

  // Checks a compressed download against its listed lengths and hash codes and inflates it.
  static bool VerifyPacked(const Bytes& zipBytes, std::int64_t length, std::int32_t hashCode, std::int64_t zipLength,
                           std::int32_t zipHashCode, Bytes& out, std::string& error);
  // The prefix (ending in '/') and a relative name, each path byte outside the unreserved set
  // percent-escaped.
  static std::string JoinUri(const std::string& prefix, const std::string& relativeName);

 private:
  struct GroupUpdate {
    std::string groupName;
    UpdateResourcesCompleteCallback onComplete;
    std::deque<int> queue;                    // resource indices waiting to start
    std::unordered_map<int, int> retries;     // retries made so far per resource
    int active = 0;
    int givenUp = 0;
  };

  void Defer(std::function<void()> action) { deferred_.push_back(std::move(action)); }
  // Wraps a downloader answer so it runs on this updater's next Update (never inside the
  // downloader's call, and not at all once the updater is gone).
  template <typename Handler>
  auto Later(Handler handler) {
    return [this, alive = std::weak_ptr<bool>(alive_), handler](auto... args) {
      if (alive.expired()) return;
      Defer([handler, args...] { handler(args...); });
    };
  }
  bool LoadStoredList(std::string* error);
  void SetList(VersionList list);
  void StartDownloads();
  void StartDownload(int index);
  void OnDownloadDone(int index, const std::string& tempPath, const std::string& uri);
  void OnDownloadFailed(int index, const std::string& uri, const std::string& message);
  void FinishIfDone();
  void Fire(GameEventArgs* e);

  EventSink sink_;
  ResourceStore store_;
  IResourceDownloader* downloader_ = nullptr;
  std::string updatePrefixUri_;
  int retryCount_ = kDefaultRetryCount;
  int concurrency_ = kDefaultConcurrency;

  std::optional<VersionList> list_;
  std::vector<char> ready_;  // per resource of list_
  std::unordered_map<std::string, int> indexByName_;
  std::vector<ResourceGroup> groups_;

  std::optional<GroupUpdate> updating_;
  std::vector<std::function<void()>> deferred_;
  // Answers of downloads that outlive this updater find it gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Corvel::Platform::Framework
