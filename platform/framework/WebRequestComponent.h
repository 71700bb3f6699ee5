// WebRequestComponent: stand-in for the framework's queued web requests, which only the
// updatable resource mode uses. The game runs in package mode; a request is refused at once
// (logged) and none is ever under way.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class WebRequestComponent : public FrameworkComponent {
 public:
  // Always -1: no request is sent.
  int AddWebRequest(const std::string& webRequestUri, UserData userData = {});
  int totalAgentCount() const { return 0; }
  int waitingTaskCount() const { return 0; }
};

}  // namespace Corvel::Platform::Framework
