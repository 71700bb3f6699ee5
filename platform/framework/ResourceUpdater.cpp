/*
 * Drives the updatable mode: it obtains a version list, finds which listed resources the store
 * lacks, and downloads, checks and installs them group by group. The usual order is
 * CheckVersionList, UpdateVersionList if needed, CheckResources, then UpdateResources, because a
 * newly set list starts with no resource marked ready. Update must be called regularly, as it runs
 * the deferred callbacks and starts queued downloads. One resource index links list_, ready_, the
 * groups and the download queue, so the list must stay the same while updating_ is set.
 */
#include "platform/framework/ResourceUpdater.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/ZlibCodec.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/ResourceUpdateStartEventArgs.h"
#include "platform/framework/ResourceUpdateSuccessEventArgs.h"

namespace Corvel::Platform::Framework {

namespace fs = std::filesystem;

ResourceUpdater::ResourceUpdater(EventSink sink) : sink_(std::move(sink)) {}

// Download handlers capture this, and the downloader may hold them longer than the updater lives.
// Clearing the flag through its pointer lets a holder of that flag see that the object is gone.
ResourceUpdater::~ResourceUpdater() { *alive_ = false; }

void ResourceUpdater::SetStoreRoot(std::string root) { store_ = ResourceStore(std::move(root)); }

// Backslashes become slashes and a final slash is added, so "cdn\res" is kept as "cdn/res/". An
// empty address stays empty, which UpdateVersionList takes as not set.
void ResourceUpdater::SetUpdatePrefixUri(const std::string& uri) {
  std::string normal = uri;
  for (char& c : normal)
    if (c == '\\') c = '/';
  if (!normal.empty() && normal.back() != '/') normal += '/';
  updatePrefixUri_ = std::move(normal);
}

// The event is handed over to the sink; without one it goes straight back to the pool. Callers
// must not use it after this call.
void ResourceUpdater::Fire(GameEventArgs* e) {
  if (sink_) sink_(e);
  else ReferencePool::Release(e);
}

// Reads, inflates and parses in turn, and replaces the current list only after all three succeed.
// The error pointer may be null.
bool ResourceUpdater::LoadStoredList(std::string* error) {
  auto zip = store_.ReadVersionList();
  if (!zip) {
    if (error) *error = "no version list is stored";
    return false;
  }
  std::string reason;
  auto bytes = ZlibCodec::Decompress(*zip, kMaxVersionListLength, &reason);
  if (!bytes) {
    if (error) *error = "the stored version list can not be inflated: " + reason;
    return false;
  }
  auto list = VersionList::Parse(*bytes, reason);
  if (!list) {
    if (error) *error = "the stored version list is unreadable: " + reason;
    return false;
  }
  SetList(std::move(*list));
  return true;
}

// Keeps ready_[i] in step with resources[i] and clears all the flags, so CheckResources has to run
// before they say anything about the disk. The groups are rebuilt last because they hold pointers
// to list_ and ready_; group pointers handed out earlier are no longer valid. If a name is listed
// twice, emplace keeps the first index.
void ResourceUpdater::SetList(VersionList list) {
  list_ = std::move(list);
  ready_.assign(list_->resources.size(), 0);
  indexByName_.clear();
  for (std::size_t i = 0; i < list_->resources.size(); ++i)
    indexByName_.emplace(list_->resources[i].name, static_cast<int>(i));
  groups_.clear();
  for (const auto& group : list_->groups) groups_.emplace_back(group.name, group.resources, &*list_, &ready_);
}

// Loading has a side effect: the stored list becomes the current one and its ready flags start at
// zero. The versions are compared for equality, so a stored 7 against a latest 6 also asks for an
// update.
CheckVersionListResult ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
  std::string error;
  if (!LoadStoredList(&error)) {
    Log::Info("Version list needs an update: {0}.", error);
    return CheckVersionListResult::NeedUpdate;
  }
  return list_->internalResourceVersion == latestInternalResourceVersion ? CheckVersionListResult::Updated
                                                                         : CheckVersionListResult::NeedUpdate;
}

void ResourceUpdater::UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                                        int versionListZipHashCode, UpdateVersionListCallbacks callbacks) {
  std::string uri = updatePrefixUri_.empty() ? std::string()
                                             : JoinUri(updatePrefixUri_, VersionList::FileName(versionListHashCode));
  // Refusals are deferred too, so the failure callback does not run inside UpdateVersionList. The
  // captures are copies, as the locals are gone by then.
  auto fail = [this, callbacks, uri](std::string message) {
    Defer([callbacks, uri, message] {
      if (callbacks.failure) callbacks.failure(uri, message);
    });
  };
  if (updatePrefixUri_.empty()) return fail("no update prefix address is set");
  // The downloads under way name resources by their place in the current list.
  if (updating_) return fail("a resource update is under way");
  if (!store_.valid()) return fail("the resource store has no folder");
  if (downloader_ == nullptr) return fail("no downloader is available");
  if (versionListLength < 0 || versionListZipLength < 0 || versionListLength > kMaxVersionListLength)
    return fail(fmt::format("the version list lengths {} and {} are not usable", versionListLength, versionListZipLength));

  std::string tempPath = store_.TempPath("VersionList.dat", ".download");
  std::error_code code;
  fs::create_directories(fs::path(tempPath).parent_path(), code);
  fs::remove(tempPath, code);
  auto onDone = [=, this] {
    auto zip = ResourceStore::ReadFile(tempPath);
    std::error_code removeCode;
    fs::remove(tempPath, removeCode);
    Bytes bytes;
    std::string error;
    if (!zip) error = "the downloaded version list can not be read";
    else if (VerifyPacked(*zip, versionListLength, versionListHashCode, versionListZipLength, versionListZipHashCode,
                          bytes, error)) {
      auto list = VersionList::Parse(bytes, error);
      // The list is parsed before it is written and adopted only after the write, so a bad
      // download or a failed write leaves both the stored and the current list as they were.
      if (list && store_.WriteVersionList(*zip, error)) {
        SetList(std::move(*list));
        if (callbacks.success) callbacks.success(store_.VersionListPath(), uri);
        return;
      }
    }
    if (callbacks.failure) callbacks.failure(uri, error);
  };
  auto onFailed = [=](const std::string& message) {
    std::error_code removeCode;
    fs::remove(tempPath, removeCode);
    if (callbacks.failure) callbacks.failure(uri, message);
  };
  IResourceDownloader::Callbacks handlers;
  handlers.success = Later([onDone](std::int64_t) { onDone(); });
  handlers.failure = Later(onFailed);
  downloader_->Download(tempPath, uri, std::move(handlers));
}

// Rebuilds the ready flags from the files on disk and totals what is absent or different. With
// lengths 100, 200 and 300 and only the first in place, it reports 2 resources and 500 bytes. The
// hashing runs inside Update, so its cost grows with the size of the stored files.
void ResourceUpdater::CheckResources(CheckResourcesCompleteCallback onComplete) {
  Defer([this, onComplete] {
    std::string error;
    // The list of this run, or the one stored by an earlier run.
    if (!list_ && !LoadStoredList(&error)) {
      Log::Warning("Check resources: {0}.", error);
      // The groups point into the list and the name index refers to its places, so all of them are
      // dropped together.
      list_.reset();
      ready_.clear();
      groups_.clear();
      indexByName_.clear();
    }
    int updateCount = 0;
    std::int64_t updateLength = 0;
    std::int64_t updateZipLength = 0;
    if (list_) {
      for (std::size_t i = 0; i < list_->resources.size(); ++i) {
        const auto& resource = list_->resources[i];
        ready_[i] = store_.IsReady(resource) ? 1 : 0;
        if (!ready_[i]) {
          ++updateCount;
          updateLength += resource.length;
          updateZipLength += resource.zipLength;
        }
      }
    }
    if (onComplete) onComplete(0, 0, updateCount, updateLength, updateZipLength);
  });
}

const ResourceGroup* ResourceUpdater::GetResourceGroup(std::string_view name) const {
  for (const auto& group : groups_)
    if (group.Name() == name) return &group;
  return nullptr;
}

// Answers from the flags, without looking at the disk. A name that is unknown or not ready gives
// an empty path.
std::string ResourceUpdater::ReadyPathOf(std::string_view name) const {
  auto it = indexByName_.find(std::string(name));
  if (it == indexByName_.end() || !ready_[it->second]) return {};
  return store_.FilePath(it->first);
}

// Queues the members not marked ready; the downloads themselves start in Update. Only one group
// update can run at a time, since updating_ holds the state of a single one.
void ResourceUpdater::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete) {
  if (updating_) {
    Log::Error("Can not update resource group '{0}': another update is under way.", groupName);
    return;
  }
  const ResourceGroup* group = GetResourceGroup(groupName);
  if (group == nullptr) {
    Log::Error("Can not update resource group '{0}': there is no such group.", groupName);
    // Answered all the same, so a caller waiting on it does not wait for ever.
    Defer([onComplete, groupName] {
      static const VersionList empty;
      static const std::vector<char> none;
      if (onComplete) onComplete(ResourceGroup(groupName, {}, &empty, &none), false);
    });
    return;
  }
  GroupUpdate update;
  update.groupName = groupName;
  update.onComplete = std::move(onComplete);
  for (int index : group->Members())
    if (!ready_[index]) update.queue.push_back(index);
  updating_ = std::move(update);
  if (downloader_ == nullptr && !updating_->queue.empty()) {
    Log::Error("Can not update resource group '{0}': no downloader is available.", groupName);
    // Counting the whole queue as given up and emptying it lets FinishIfDone report failure
    // through the normal path.
    updating_->givenUp = static_cast<int>(updating_->queue.size());
    updating_->queue.clear();
  }
  // Even a group with nothing to fetch answers on the next update, never inside this call.
}

void ResourceUpdater::Update() {
  if (!deferred_.empty()) {
    std::vector<std::function<void()>> due;
    // The swap lets an action defer further work without changing the vector being walked; that
    // work waits for the next Update. Each action has its own try block, so one that throws does
    // not stop the rest.
    due.swap(deferred_);
    for (auto& action : due) {
      try {
        action();
      } catch (const std::exception& e) {
        Log::Error("Resource update callback raised an exception: {0}", e.what());
      }
    }
  }
  if (updating_) {
    StartDownloads();
    FinishIfDone();
  }
}

void ResourceUpdater::StartDownloads() {
  // Fills the free download slots. With a limit of 3 and 5 queued, three start now and two wait,
  // each for a slot given back by OnDownloadDone or OnDownloadFailed.
  while (updating_ && updating_->active < concurrency_ && !updating_->queue.empty()) {
    int index = updating_->queue.front();
    updating_->queue.pop_front();
    StartDownload(index);
  }
}

void ResourceUpdater::StartDownload(int index) {
  const auto& resource = list_->resources[index];
  std::string uri = JoinUri(updatePrefixUri_, VersionList::ResourceFileName(resource));
  // The hash code in the temporary name keeps a partial download of another version of the
  // file from being continued with this one's bytes.
  std::string tempPath = store_.TempPath(fmt::format("{}.{:08x}", resource.name, static_cast<std::uint32_t>(resource.hashCode)), ".download");
  std::string finalPath = store_.FilePath(resource.name);
  // The slot is taken before the start event and the download, so that whatever they call back
  // into already sees it as used.
  ++updating_->active;
  Fire(ResourceUpdateStartEventArgs::Create(resource.name, finalPath, uri, 0, resource.zipLength,
                                            updating_->retries[index]));
  std::error_code code;
  fs::create_directories(fs::path(tempPath).parent_path(), code);
  fs::remove(tempPath, code);
  IResourceDownloader::Callbacks handlers;
  // Paths and index are captured by value because the handlers outlive this call. Each one checks
  // updating_ first, since OnDownloadDone and OnDownloadFailed dereference it.
  handlers.update = Later([=, this](std::int64_t currentLength) {
    if (!updating_) return;
    const auto& r = list_->resources[index];
    Fire(ResourceUpdateChangedEventArgs::Create(r.name, finalPath, uri, currentLength, r.zipLength));
  });
  handlers.success = Later([=, this](std::int64_t) {
    if (updating_) OnDownloadDone(index, tempPath, uri);
  });
  handlers.failure = Later([=, this](const std::string& message) {
    if (!updating_) return;
    std::error_code removeCode;
    fs::remove(tempPath, removeCode);
    OnDownloadFailed(index, uri, message);
  });
  downloader_->Download(tempPath, uri, std::move(handlers));
}

// A download counts only once it has been read back, verified and installed; a failure at any of
// these steps is handled like a network failure and uses up a retry.
void ResourceUpdater::OnDownloadDone(int index, const std::string& tempPath, const std::string& uri) {
  const auto& resource = list_->resources[index];
  auto zip = ResourceStore::ReadFile(tempPath);
  std::error_code code;
  fs::remove(tempPath, code);
  Bytes bytes;
  std::string error;
  if (!zip) error = "the download can not be read back";
  else if (VerifyPacked(*zip, resource.length, resource.hashCode, resource.zipLength, resource.zipHashCode, bytes,
                        error) &&
           store_.Install(resource.name, bytes, error)) {
    // The flag is set before the event is fired, so a handler that asks for the ready path already
    // gets the new file.
    ready_[index] = 1;
    --updating_->active;
    Fire(ResourceUpdateSuccessEventArgs::Create(resource.name, store_.FilePath(resource.name), uri, resource.length,
                                                resource.zipLength));
    StartDownloads();
    FinishIfDone();
    return;
  }
  OnDownloadFailed(index, uri, error);
}

// Gives the slot back, then requeues the resource or gives it up. With retryCount_ at 2, the
// failure events report 0, 1 and 2 retries, and the third failure is final, making three attempts
// in all. A retry joins the back of the queue, behind resources not yet tried.
void ResourceUpdater::OnDownloadFailed(int index, const std::string& uri, const std::string& message) {
  const auto& resource = list_->resources[index];
  --updating_->active;
  int& retries = updating_->retries[index];
  Fire(ResourceUpdateFailureEventArgs::Create(resource.name, uri, retries, retryCount_, message));
  if (retries < retryCount_) {
    ++retries;
    updating_->queue.push_back(index);
  } else {
    ++updating_->givenUp;
  }
  // StartDownloads has to come first: it moves a requeued resource into a free slot before the
  // check for completion.
  StartDownloads();
  FinishIfDone();
}

// An update is done when nothing is active and nothing is queued, whether or not some resources
// were given up.
void ResourceUpdater::FinishIfDone() {
  if (!updating_ || updating_->active > 0 || !updating_->queue.empty()) return;
  // The state is moved out and reset before the callback runs, so the callback may start the next
  // group with UpdateResources.
  GroupUpdate done = std::move(*updating_);
  updating_.reset();
  // Partial downloads are kept for a later run to continue, until nothing is left to fetch.
  if (done.givenUp == 0) store_.ClearTemp();
  const ResourceGroup* group = GetResourceGroup(done.groupName);
  if (done.onComplete && group) done.onComplete(*group, done.givenUp == 0);
}

// Checks the packed bytes by length and hash code before inflating them, so a damaged download is
// rejected early. The inflated bytes are then checked the same way, and out is written only when
// all checks pass.
bool ResourceUpdater::VerifyPacked(const Bytes& zipBytes, std::int64_t length, std::int32_t hashCode,
                                   std::int64_t zipLength, std::int32_t zipHashCode, Bytes& out, std::string& error) {
  if (static_cast<std::int64_t>(zipBytes.size()) != zipLength) {
    error = fmt::format("the download has {} bytes where {} are listed", zipBytes.size(), zipLength);
    return false;
  }
  if (ZlibCodec::HashCode(zipBytes) != zipHashCode) {
    error = "the download's hash code is not the listed one";
    return false;
  }
  std::string reason;
  auto inflated = ZlibCodec::Decompress(zipBytes, static_cast<std::size_t>(length), &reason);
  if (!inflated) {
    error = "the download can not be inflated: " + reason;
    return false;
  }
  if (static_cast<std::int64_t>(inflated->size()) != length) {
    error = fmt::format("the file has {} bytes where {} are listed", inflated->size(), length);
    return false;
  }
  if (ZlibCodec::HashCode(*inflated) != hashCode) {
    error = "the file's hash code is not the listed one";
    return false;
  }
  out = std::move(*inflated);
  return true;
}

// Percent-encodes the relative name byte by byte and keeps slashes as separators: "ui/a b.dat"
// becomes "ui/a%20b.dat". The prefix is used as given, so it must already be encoded. The unsigned
// char keeps bytes above 127 to two hex digits, such as %C3.
std::string ResourceUpdater::JoinUri(const std::string& prefix, const std::string& relativeName) {
  std::string uri = prefix;
  if (!uri.empty() && uri.back() != '/') uri += '/';
  for (unsigned char c : relativeName) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~' || c == '/';
    if (plain) uri += static_cast<char>(c);
    else uri += fmt::format("%{:02X}", c);
  }
  return uri;
}

}  // namespace Corvel::Platform::Framework
