/*
 * Turns each requested download into an HTTP client request and the client's callbacks into
 * events. AddDownload sends the request with a completion and a progress callback, then fires the
 * start event under the id the client gave. The other calls pass straight to the client, which
 * keeps the queue and the workers.
 */
#include "platform/framework/DownloadComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/DownloadFailureEventArgs.h"
#include "platform/framework/DownloadStartEventArgs.h"
#include "platform/framework/DownloadSuccessEventArgs.h"
#include "platform/framework/DownloadUpdateEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/net/HttpClient.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(DownloadComponent)

DownloadComponent::DownloadComponent() : client_(std::make_unique<Net::HttpClient>()) {}
DownloadComponent::~DownloadComponent() = default;

EventComponent* DownloadComponent::events() const {
  // Looked up on each use, so without an explicit component the events go to whichever one the
  // host holds at that moment.
  return events_ ? events_ : FrameworkHost::Instance().Get<EventComponent>();
}

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, UserData userData) {
  Net::HttpRequest request = Net::HttpRequest::Download(downloadUri, downloadPath);
  // Copied into the request here, so a later SetTimeout affects only downloads added after it.
  request.idleTimeoutSeconds = timeout_;
  // The progress callback is built before Send returns the id, so it reads the id through this
  // shared box. The completion callback needs no box, as the response carries its own id.
  auto serialId = std::make_shared<int>(0);
  int id = client_->Send(
      std::move(request),
      [this, downloadPath, downloadUri, userData](const Net::HttpResponse& response) {
        EventComponent* bus = events();
        // A cancelled download ends here, without a success or failure event.
        if (!bus || response.result == Net::HttpResult::Cancelled) return;
        // The success length is the whole file, not just this transfer: 600 bytes resumed plus 400
        // received reports 1000.
        if (response.ok())
          bus->Fire(this, DownloadSuccessEventArgs::Create(response.serialId, downloadPath, downloadUri,
                                                           response.resumedFrom + response.bytesReceived, userData));
        else
          bus->Fire(this, DownloadFailureEventArgs::Create(response.serialId, downloadPath, downloadUri, response.error,
                                                           userData));
      },
      [this, serialId, downloadPath, downloadUri, userData](std::int64_t received, std::int64_t) {
        if (EventComponent* bus = events())
          bus->Fire(this, DownloadUpdateEventArgs::Create(*serialId, downloadPath, downloadUri, received, userData));
      });
  *serialId = id;
  if (EventComponent* bus = events())
    bus->Fire(this, DownloadStartEventArgs::Create(id, downloadPath, downloadUri, 0, std::move(userData)));
  return id;
}

bool DownloadComponent::RemoveDownload(int serialId) { return client_->Cancel(serialId); }
void DownloadComponent::RemoveAllDownloads() { client_->CancelAll(); }
int DownloadComponent::totalAgentCount() const { return client_->workerCount(); }
int DownloadComponent::waitingTaskCount() const { return client_->waitingCount(); }

// A new client replaces the old one instead of a reset to null, because the other methods use
// client_ unchecked.
void DownloadComponent::Shutdown() { client_ = std::make_unique<Net::HttpClient>(); }

}  // namespace Corvel::Platform::Framework
