// WebRequestComponent: the framework's queued web requests, sent over HTTP(S) off the main
// thread. Each request fires WebRequestStartEventArgs when queued, then exactly one of
// WebRequestSuccessEventArgs (status 2xx, with the answer's bytes) or WebRequestFailureEventArgs
// (no connection, a timeout, or a status of 400 or more), all on the event component, so the
// handlers run on the main thread at its dispatch. A removed request fires nothing more.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Net {
class HttpClient;
}

namespace Corvel::Platform::Framework {

class EventComponent;

class WebRequestComponent : public FrameworkComponent {
 public:
  WebRequestComponent();
  ~WebRequestComponent() override;

  // Default: the event component registered on FrameworkHost.
  void SetEventComponent(EventComponent* events) { events_ = events; }

  // A GET; returns its serial id.
  int AddWebRequest(const std::string& webRequestUri, UserData userData = {});
  // A POST of the bytes as they are ("application/octet-stream").
  int AddWebRequest(const std::string& webRequestUri, const std::vector<std::uint8_t>& postData,
                    UserData userData = {});
  bool RemoveWebRequest(int serialId);
  void RemoveAllWebRequests();

  // Seconds a whole request may take.
  float timeout() const { return timeout_; }
  void SetTimeout(float seconds) { timeout_ = seconds; }
  int totalAgentCount() const;
  int waitingTaskCount() const;

  void Shutdown() override;

 private:
  int Send(const std::string& uri, const std::string& method, std::string body, UserData userData);
  EventComponent* events() const;

  std::unique_ptr<Net::HttpClient> client_;
  EventComponent* events_ = nullptr;
  float timeout_ = 30;
};

}  // namespace Corvel::Platform::Framework
