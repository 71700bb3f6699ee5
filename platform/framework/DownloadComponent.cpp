#include "platform/framework/DownloadComponent.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"

namespace Corvel::Platform::Framework {
CORVEL_REGISTER_COMPONENT(DownloadComponent)

int DownloadComponent::AddDownload(const std::string& downloadPath, const std::string& downloadUri, UserData userData) {
  Log::Warning("Downloads are not available: '{0}' is not downloaded to '{1}'.", downloadUri, downloadPath);
  return -1;
}

}  // namespace Corvel::Platform::Framework
