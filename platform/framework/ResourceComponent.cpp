/*
 * Loads asset files by name, from updated copies or package roots, and caches them. LoadAsset and
 * InitResources only queue work; FrameworkUpdate completes it in a later frame, while LoadAssetNow
 * reads at once. Both ways of loading end in ReadAsset, which asks the cache first and then
 * ResolvePath. The updater is created on first use and, once present, is updated each frame and
 * consulted for paths outside Package mode.
 */
#include "platform/framework/ResourceComponent.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/framework/DownloadComponentResourceDownloader.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

namespace {

constexpr std::string_view kAssetPrefix = "Assets/";

// A name may only walk down from the package root: no "..", no absolute or drive paths.
bool IsSafeAssetName(const std::string& name) {
  if (name.rfind(kAssetPrefix, 0) != 0) return false;
  // Refuses backslashes, which Windows treats as separators, and colons, which appear in drive
  // paths.
  if (name.find('\\') != std::string::npos || name.find(':') != std::string::npos) return false;
  // Compares whole segments between slashes: "Assets/../x" is refused, while "Assets/a..b" passes
  // because its segment is not exactly "..".
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  // The bare prefix names no file.
  return name.size() > kAssetPrefix.size();
}

}  // namespace

const char* ResourceComponent::StatusName(LoadResourceStatus status) {
  switch (status) {
    case LoadResourceStatus::Success: return "Success";
    case LoadResourceStatus::NotExist: return "NotExist";
    case LoadResourceStatus::NotReady: return "NotReady";
    case LoadResourceStatus::DependencyError: return "DependencyError";
    case LoadResourceStatus::TypeError: return "TypeError";
    case LoadResourceStatus::AssetError: return "AssetError";
  }
  return "Unknown";
}

// Empty only for a refused name, which ReadAsset relies on to tell a bad name from a missing file.
// With root "data", "Assets/UI/Main.json" becomes "data/UI/Main.json".
std::string ResourceComponent::ResolvePath(const std::string& assetName) const {
  if (!IsSafeAssetName(assetName)) return {};
  std::string relative = assetName.substr(kAssetPrefix.size());
  std::error_code error;
  // An updated copy wins over the package, but only if its file is really on disk; otherwise the
  // package roots are tried.
  if (resourceMode_ != ResourceMode::Package && updater_) {
    std::string stored = updater_->ReadyPathOf(relative);
    if (!stored.empty() && std::filesystem::is_regular_file(stored, error)) return stored;
  }
  auto under = [&relative](const std::string& root) {
    if (root.empty()) return relative;
    if (root.back() == '/') return root + relative;
    return root + "/" + relative;
  };
  // Roots are tried in list order and the first one holding the file wins.
  for (const auto& root : packageRoots_) {
    std::string path = under(root);
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  // Not found anywhere: the first root's path, so errors name a sensible file.
  return under(packageRoots_.empty() ? std::string() : packageRoots_.front());
}

void ResourceComponent::InitResources(std::function<void()> onComplete) {
  initCallbacks_.emplace_back(Time::frameCount(), std::move(onComplete));
}

bool ResourceComponent::HasAsset(const std::string& assetName) const {
  // A cached asset counts as present without looking at the disk.
  if (cache_.count(assetName)) return true;
  std::string path = ResolvePath(assetName);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void ResourceComponent::LoadAsset(const std::string& assetName, LoadAssetCallbacks callbacks, UserData userData,
                                  int priority) {
  // The frame number holds the request back until a later frame, and the time lets Complete report
  // how long the load took.
  queue_.push_back(Request{assetName, std::move(callbacks), std::move(userData), Time::frameCount(),
                           Time::unscaledTime(), priority});
}

AssetPtr ResourceComponent::LoadAssetNow(const std::string& assetName) {
  LoadResourceStatus status = LoadResourceStatus::Success;
  std::string message;
  AssetPtr asset = ReadAsset(assetName, status, message);
  if (!asset) Log::Error("Can not load asset '{0}': {1}", assetName, message);
  return asset;
}

// Returns null with status and message set on failure; on success both are left as the caller set
// them. Failures are not cached, so a file that appears later can still be loaded.
AssetPtr ResourceComponent::ReadAsset(const std::string& assetName, LoadResourceStatus& status, std::string& message) {
  if (auto cached = cache_.find(assetName); cached != cache_.end()) return cached->second;
  std::string path = ResolvePath(assetName);
  if (path.empty()) {
    status = LoadResourceStatus::NotExist;
    message =
        fmt::format("Asset name '{}' is refused: it must start with 'Assets/' and stay inside the package.", assetName);
    return nullptr;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    status = LoadResourceStatus::NotExist;
    message = fmt::format("Asset '{}' does not exist at '{}'.", assetName, path);
    return nullptr;
  }
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) {
    status = LoadResourceStatus::AssetError;
    message = fmt::format("Asset '{}' could not be read from '{}'.", assetName, path);
    return nullptr;
  }
  auto asset = std::make_shared<Asset>(assetName, path, std::move(bytes));
  cache_[assetName] = asset;
  return asset;
}

void ResourceComponent::FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {
  // Requests made in this frame wait for the next one; callbacks may queue more, which wait too.
  const int frame = Time::frameCount();
  // The queue is in arrival order, so the first request of the current frame ends the loop. One
  // made in frame 10 fails 10 < 10 and completes in frame 11.
  while (!queue_.empty() && queue_.front().frameRequested < frame) {
    // Moved out before Complete runs, because a callback may call LoadAsset and change the queue.
    Request request = std::move(queue_.front());
    queue_.pop_front();
    Complete(request);
  }
  if (!initCallbacks_.empty()) {
    // Due callbacks are collected first and run afterwards, since one may call InitResources and
    // invalidate the iterator of the loop below.
    std::vector<std::function<void()>> ready;
    for (auto it = initCallbacks_.begin(); it != initCallbacks_.end();) {
      if (it->first < frame) {
        ready.push_back(std::move(it->second));
        it = initCallbacks_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& callback : ready) {
      try {
        if (callback) callback();
      } catch (const std::exception& e) {
        Log::Error("Init resources callback threw: {0}", e.what());
      }
    }
  }
  if (updater_) updater_->Update();
}

// Calls at most one of the two callbacks. An exception from it is logged and stopped here, so the
// remaining requests still complete.
void ResourceComponent::Complete(Request& request) {
  LoadResourceStatus status = LoadResourceStatus::Success;
  std::string message;
  AssetPtr asset = ReadAsset(request.assetName, status, message);
  if (!asset) Log::Error("Load asset '{0}' failure: {1}", request.assetName, message);
  try {
    if (asset) {
      if (request.callbacks.success)
        request.callbacks.success(request.assetName, asset, Time::unscaledTime() - request.timeRequested,
                                  request.userData);
    } else if (request.callbacks.failure) {
      request.callbacks.failure(request.assetName, status, message, request.userData);
    }
  } catch (const std::exception& e) {
    Log::Error("Load asset '{0}' callback raised an exception: {1}", request.assetName, e.what());
  } catch (...) {
    Log::Error("Load asset '{0}' callback raised an unknown exception.", request.assetName);
  }
}

// Until the first call updater_ is null, and path lookup and the frame update skip it.
ResourceUpdater& ResourceComponent::Updater() {
  if (updater_) return *updater_;
  // Update events go out on the event component, delivered at once on the main thread, so a
  // handler sees each before the completion that follows it.
  updater_ = std::make_unique<ResourceUpdater>([](GameEventArgs* e) {
    // Without an event component nobody takes the record, so it goes straight back to the pool.
    if (auto* events = FrameworkHost::Instance().Get<EventComponent>()) events->FireNow(nullptr, e);
    else ReferencePool::Release(e);
  });
  // The store root is set only when an engine exists and has a user directory.
  if (Engine* engine = Engine::Current(); engine && !engine->options().userDir.empty())
    updater_->SetStoreRoot((std::filesystem::path(engine->options().userDir) / "UpdatedResources").string());
  // The updater receives a plain pointer, so this component must keep the downloader alive while
  // the updater uses it.
  defaultDownloader_ = std::make_unique<DownloadComponentResourceDownloader>();
  updater_->SetDownloader(defaultDownloader_.get());
  return *updater_;
}

void ResourceComponent::UpdateResources(const std::string& groupName, UpdateResourcesCompleteCallback onComplete) {
  Updater().UpdateResources(groupName, [this, onComplete](const ResourceGroup& group, bool result) {
    // Cleared before onComplete, whatever the result, so loads started from that callback read the
    // files again instead of getting assets cached before the update.
    ClearCache();
    if (onComplete) onComplete(group, result);
  });
}

}  // namespace Corvel::Platform::Framework
