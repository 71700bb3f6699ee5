#include "platform/render/FontRef.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace Corvel::Platform {

std::string FontRef::ResolvedPath() const {
  if (path_.empty()) return kDefaultPath;
  std::error_code error;
  if (std::filesystem::is_regular_file(path_, error)) return path_;

  // Warn once per path: text is drawn every frame and the log would drown otherwise.
  static std::mutex mutex;
  static std::set<std::string> warned;
  std::lock_guard lock(mutex);
  if (warned.insert(path_).second)
    Log::Warning("Font file '{0}' not found; drawing with the default font '{1}'.", path_, kDefaultPath);
  return kDefaultPath;
}

}  // namespace Corvel::Platform
