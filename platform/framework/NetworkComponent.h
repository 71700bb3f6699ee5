// NetworkComponent: stand-in for the framework's socket channels. The game opens no
// network channel (its HTTP calls go through web requests), so there are none.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class NetworkComponent : public FrameworkComponent {
 public:
  int networkChannelCount() const { return 0; }
  bool HasNetworkChannel(const std::string& name) const { return false; }
};

}  // namespace Corvel::Platform::Framework
