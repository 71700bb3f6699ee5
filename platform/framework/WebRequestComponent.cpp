#include "platform/framework/WebRequestComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(WebRequestComponent)

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, UserData userData) {
  Log::Warning("Web requests are not available in package mode: '{0}' is not sent.", webRequestUri);
  return -1;
}

}  // namespace Corvel::Platform::Framework
