/*
 * Loads an asset through the resource component, runs the caller's parse step on it and reports
 * the outcome as a queued event. Load wraps parsing and both outcomes in callbacks, which end in
 * FireEvent.
 */
#include "platform/framework/FrameworkAssetReader.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"

namespace Corvel::Platform::Framework {

ResourceComponent* FrameworkAssetReader::resource() const {
  return resource_ ? resource_ : FrameworkHost::Instance().Get<ResourceComponent>();
}

EventComponent* FrameworkAssetReader::events() const {
  return events_ ? events_ : FrameworkHost::Instance().Get<EventComponent>();
}

void FrameworkAssetReader::FireEvent(const void* sender, GameEventArgs* e) const {
  if (EventComponent* bus = events()) {
    bus->Fire(sender, e);
    return;
  }
  Log::Error("No event component: a load event is dropped.");
  // The bus releases records after delivery; with no bus, the record must go back to the pool
  // here.
  ReferencePool::Release(e);
}

void FrameworkAssetReader::Load(std::string assetName, UserData userData, int priority, Parse parse, OnSuccess success,
                                OnFailure failure) {
  ResourceComponent* resources = resource();
  if (resources == nullptr) {
    // Runs before Load returns, though the resulting event still waits in the bus queue.
    failure(assetName, "No resource component to load the asset from.", userData);
    return;
  }
  // Read's success and failure lambdas capture the reader's raw pointer, so the callbacks check
  // this weak reference before calling them; it expires when the reader is destroyed.
  std::weak_ptr<bool> alive = alive_;
  LoadAssetCallbacks callbacks;
  callbacks.success = [alive, parse, success, failure](const std::string& name, const AssetPtr& asset, float duration,
                                                       const UserData& data) {
    if (alive.expired()) return;
    std::string error;
    if (!asset) {
      error = "The resource component returned no asset.";
    } else {
      try {
        error = parse(*asset, data);
      } catch (const std::exception& e) {
        // The prefix keeps error non-empty even if what() is empty, so a throwing parse can't pass
        // for success below.
        error = std::string("Parse failed with exception: ") + e.what();
      }
    }
    if (error.empty())
      success(name, duration, data);
    else
      failure(name, error, data);
  };
  callbacks.failure = [alive, failure](const std::string& name, LoadResourceStatus status, const std::string& error,
                                       const UserData& data) {
    if (alive.expired()) return;
    failure(name, error.empty() ? std::string("The asset could not be loaded.") : error, data);
  };
  resources->LoadAsset(assetName, std::move(callbacks), std::move(userData), priority);
}

}  // namespace Corvel::Platform::Framework
