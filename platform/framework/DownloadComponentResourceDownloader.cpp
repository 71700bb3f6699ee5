/*
 * Bridges callback-style downloads to the event-driven download component. Download starts a
 * transfer and files its callbacks in pending_ under the serial id; the three event handlers look
 * the id up and call the matching callback. Success and failure remove the entry, while updates
 * leave it in place. The handlers stay subscribed between downloads, and the destructor removes
 * them.
 */
#include "platform/framework/DownloadComponentResourceDownloader.h"

#include "platform/framework/DownloadComponent.h"
#include "platform/framework/DownloadFailureEventArgs.h"
#include "platform/framework/DownloadSuccessEventArgs.h"
#include "platform/framework/DownloadUpdateEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"

namespace Corvel::Platform::Framework {

DownloadComponentResourceDownloader::~DownloadComponentResourceDownloader() {
  // The event component may already be gone at shutdown; only a registered one is touched.
  if (events_ && FrameworkHost::Instance().Get<EventComponent>() == events_) Subscribe(false);
}

// The handlers are built from the same object and methods in both directions, so that
// unsubscribing names the same ones that were subscribed.
void DownloadComponentResourceDownloader::Subscribe(bool subscribe) {
  const EventHandler update(this, &DownloadComponentResourceDownloader::OnDownloadUpdate);
  const EventHandler success(this, &DownloadComponentResourceDownloader::OnDownloadSuccess);
  const EventHandler failure(this, &DownloadComponentResourceDownloader::OnDownloadFailure);
  if (subscribe) {
    events_->Subscribe(DownloadUpdateEventArgs::EventId(), update);
    events_->Subscribe(DownloadSuccessEventArgs::EventId(), success);
    events_->Subscribe(DownloadFailureEventArgs::EventId(), failure);
  } else {
    events_->Unsubscribe(DownloadUpdateEventArgs::EventId(), update);
    events_->Unsubscribe(DownloadSuccessEventArgs::EventId(), success);
    events_->Unsubscribe(DownloadFailureEventArgs::EventId(), failure);
  }
}

void DownloadComponentResourceDownloader::Download(const std::string& downloadPath, const std::string& downloadUri,
                                                   Callbacks callbacks) {
  auto* download = FrameworkHost::Instance().Get<DownloadComponent>();
  auto* events = FrameworkHost::Instance().Get<EventComponent>();
  if (download == nullptr || events == nullptr) {
    // Failures to start are reported inside the Download call itself, so a caller must be ready
    // for the callback before Download returns.
    if (callbacks.failure) callbacks.failure("downloads are not available");
    return;
  }
  // events_ starts as null, so the first download subscribes. Later downloads skip this while the
  // host keeps the same event component, which avoids subscribing twice.
  if (events != events_) {
    if (events_ && FrameworkHost::Instance().Get<EventComponent>() == events_) Subscribe(false);
    events_ = events;
    Subscribe(true);
  }
  // Passing this object as user data marks the download as its own; the handlers test for that
  // mark.
  int serialId = download->AddDownload(downloadPath, downloadUri, this);
  if (serialId < 0) {
    if (callbacks.failure) callbacks.failure("the download could not be started");
    return;
  }
  pending_[serialId] = std::move(callbacks);
}

void DownloadComponentResourceDownloader::OnDownloadUpdate(const void*, GameEventArgs& e) {
  auto& ne = static_cast<DownloadUpdateEventArgs&>(e);
  // The event component also carries downloads started by others, and their events are dropped
  // here.
  if (!UserDataIs(ne.userData, this)) return;
  if (auto it = pending_.find(ne.serialId); it != pending_.end() && it->second.update)
    it->second.update(ne.currentLength);
}

void DownloadComponentResourceDownloader::OnDownloadSuccess(const void*, GameEventArgs& e) {
  auto& ne = static_cast<DownloadSuccessEventArgs&>(e);
  if (!UserDataIs(ne.userData, this)) return;
  auto it = pending_.find(ne.serialId);
  if (it == pending_.end()) return;
  // The callbacks are moved out and the entry erased before the call, because a callback may start
  // another download, which inserts into pending_ and can invalidate the iterator.
  Callbacks callbacks = std::move(it->second);
  pending_.erase(it);
  if (callbacks.success) callbacks.success(ne.currentLength);
}

void DownloadComponentResourceDownloader::OnDownloadFailure(const void*, GameEventArgs& e) {
  auto& ne = static_cast<DownloadFailureEventArgs&>(e);
  if (!UserDataIs(ne.userData, this)) return;
  auto it = pending_.find(ne.serialId);
  if (it == pending_.end()) return;
  // Same order as for success: a callback that retries at once must find its old entry already
  // gone.
  Callbacks callbacks = std::move(it->second);
  pending_.erase(it);
  if (callbacks.failure) callbacks.failure(ne.errorMessage);
}

}  // namespace Corvel::Platform::Framework
