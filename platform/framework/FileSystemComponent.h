// FileSystemComponent: stand-in for the framework's packed virtual file systems. The
// game's assets are plain files read by the resource component, so no file system is ever
// mounted.
#pragma once
#include <string>

#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"

namespace Corvel::Platform::Framework {

class FileSystemComponent : public FrameworkComponent {
 public:
  int fileSystemCount() const { return 0; }
  bool HasFileSystem(const std::string& fullPath) const { return false; }
};

}  // namespace Corvel::Platform::Framework
