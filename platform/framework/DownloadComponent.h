// DownloadComponent: stand-in for the framework's file downloader. The game downloads
// nothing in package mode, so every download is refused at once (logged) and none is ever
// under way.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class DownloadComponent : public FrameworkComponent {
 public:
  // Always -1: no download is started.
  int AddDownload(const std::string& downloadPath, const std::string& downloadUri, UserData userData = {});
  int totalAgentCount() const { return 0; }
  int waitingTaskCount() const { return 0; }
};

}  // namespace Corvel::Platform::Framework
