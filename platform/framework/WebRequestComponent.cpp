/*
 * Turns web requests into HTTP client calls and their outcomes into events. Both AddWebRequest
 * overloads end in Send, which hands the client a callback and then fires the start event; the
 * callback later fires success or failure. The client's serial id ties the three events together
 * and is what RemoveWebRequest takes.
 */
#include "platform/framework/WebRequestComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/WebRequestFailureEventArgs.h"
#include "platform/framework/WebRequestStartEventArgs.h"
#include "platform/framework/WebRequestSuccessEventArgs.h"
#include "platform/net/HttpClient.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(WebRequestComponent)

WebRequestComponent::WebRequestComponent() : client_(std::make_unique<Net::HttpClient>()) {}
// Defined here because the header only forward-declares HttpClient, and unique_ptr needs the
// complete type to delete it.
WebRequestComponent::~WebRequestComponent() = default;

// Looked up at each use, so a result goes to the bus in force when it arrives, not the one at
// sending.
EventComponent* WebRequestComponent::events() const {
  return events_ ? events_ : FrameworkHost::Instance().Get<EventComponent>();
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, UserData userData) {
  return Send(webRequestUri, "GET", {}, std::move(userData));
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, const std::vector<std::uint8_t>& postData,
                                       UserData userData) {
  return Send(webRequestUri, "POST", std::string(postData.begin(), postData.end()), std::move(userData));
}

int WebRequestComponent::Send(const std::string& uri, const std::string& method, std::string body, UserData userData) {
  Net::HttpRequest request;
  request.method = method;
  request.url = uri;
  request.body = std::move(body);
  if (method == "POST") request.headers.emplace_back("Content-Type", "application/octet-stream");
  // Copied per request; a later SetTimeout affects only requests sent after it.
  request.timeoutSeconds = timeout_;
  // The callback holds its own copies of the address and user data, so the move into the start
  // event below leaves them intact. It also uses `this`, so the component must still exist when it
  // runs.
  int serialId = client_->Send(std::move(request), [this, uri, userData](const Net::HttpResponse& response) {
    EventComponent* bus = events();
    if (!bus || response.result == Net::HttpResult::Cancelled) return;
    if (response.ok())
      bus->Fire(this, WebRequestSuccessEventArgs::Create(response.serialId, uri, {response.body.begin(), response.body.end()}, userData));
    else
      bus->Fire(this, WebRequestFailureEventArgs::Create(response.serialId, uri, response.error, userData));
  });
  if (EventComponent* bus = events()) bus->Fire(this, WebRequestStartEventArgs::Create(serialId, uri, std::move(userData)));
  return serialId;
}

bool WebRequestComponent::RemoveWebRequest(int serialId) { return client_->Cancel(serialId); }
void WebRequestComponent::RemoveAllWebRequests() { client_->CancelAll(); }
int WebRequestComponent::totalAgentCount() const { return client_->workerCount(); }
int WebRequestComponent::waitingTaskCount() const { return client_->waitingCount(); }

// Swaps in a fresh client instead of leaving null, so the other methods can still use the pointer
// afterwards.
void WebRequestComponent::Shutdown() { client_ = std::make_unique<Net::HttpClient>(); }

}  // namespace Corvel::Platform::Framework
