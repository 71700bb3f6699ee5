// DownloadComponent: the framework's file downloader over HTTP(S), off the main thread. A
// download streams into "<path>.download" and is renamed to the path only when complete, so a
// failed one never leaves a broken file there; a partial file left by a cut connection is
// continued by the next download to the same path where the server allows ranges. Events on
// the event component, on the main thread: DownloadStartEventArgs when queued, at most one
// DownloadUpdateEventArgs a frame while bytes arrive, then DownloadSuccessEventArgs or
// DownloadFailureEventArgs. A removed download fires nothing more.
#pragma once
#include <memory>
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Net {
class HttpClient;
}

namespace Corvel::Platform::Framework {

class EventComponent;

class DownloadComponent : public FrameworkComponent {
 public:
  DownloadComponent();
  ~DownloadComponent() override;

  // Default: the event component registered on FrameworkHost.
  void SetEventComponent(EventComponent* events) { events_ = events; }

  // Returns the download's serial id.
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, UserData userData = {});
  bool RemoveDownload(int serialId);
  void RemoveAllDownloads();

  // Seconds without any byte arriving before a download gives up.
  float timeout() const { return timeout_; }
  void SetTimeout(float seconds) { timeout_ = seconds; }
  int totalAgentCount() const;
  int waitingTaskCount() const;

  void Shutdown() override;

 private:
  EventComponent* events() const;

  std::unique_ptr<Net::HttpClient> client_;
  EventComponent* events_ = nullptr;
  float timeout_ = 30;
};

}  // namespace Corvel::Platform::Framework
