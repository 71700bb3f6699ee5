/*
 * Turns a font name into a file path by searching the standard folders, falling back to the
 * default font. Lookups by name alone go through a cache shared by all references, while the
 * overload that takes folders searches the disk on each call.
 */
#include "platform/render/FontRef.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "platform/core/Log.h"

namespace Corvel::Platform {

namespace fs = std::filesystem;

// The order is the priority, since Find returns the first match: the user's folders come before
// the system's. Unset or empty environment variables add no folder.
std::vector<std::string> FontRef::StandardFontFolders() {
  std::vector<std::string> folders;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) folders.push_back(std::string(xdg) + "/fonts");
  if (const char* home = std::getenv("HOME"); home && *home) {
    folders.push_back(std::string(home) + "/.local/share/fonts");
    folders.push_back(std::string(home) + "/.fonts");
  }
  folders.push_back("/usr/local/share/fonts");
  folders.push_back("/usr/share/fonts");
  return folders;
}

std::string FontRef::Find(const std::string& name, const std::vector<std::string>& folders) {
  if (name.empty()) return {};
  std::error_code error;
  // A name with a slash is taken as a path and is not searched for in the folders.
  if (name.find('/') != std::string::npos) return fs::is_regular_file(name, error) ? name : std::string();
  for (const auto& folder : folders) {
    if (!fs::is_directory(folder, error)) continue;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
      if (it->path().filename() == name && it->is_regular_file(error)) return it->path().string();
    }
    // An error ends the walk of this folder only; it is cleared so that the next folder starts
    // afresh.
    error.clear();
  }
  return {};
}

std::string FontRef::Find(const std::string& name) {
  // Font folders are walked once per name: texts resolve their font every time they are drawn.
  static std::mutex mutex;
  static std::map<std::string, std::string> found;
  std::lock_guard lock(mutex);
  if (auto it = found.find(name); it != found.end()) return it->second;
  // A miss is stored as well, as an empty path, so a font that is not installed does not cause a
  // new walk on each draw.
  return found[name] = Find(name, StandardFontFolders());
}

std::string FontRef::DefaultFile() { return Find(kDefaultName); }

std::string FontRef::ResolvedPath() const {
  if (path_.empty()) return DefaultFile();
  if (std::string file = Find(path_); !file.empty()) return file;

  // Warn once per name: text is drawn every frame and the log would drown otherwise.
  static std::mutex mutex;
  static std::set<std::string> warned;
  std::lock_guard lock(mutex);
  // DefaultFile takes the mutex inside Find, which is a different one from the mutex held here, so
  // the two locks do not block each other.
  const std::string fallback = DefaultFile();
  if (warned.insert(path_).second)
    Log::Warning("Font '{0}' not found in the font folders; drawing with the default font '{1}'.", path_,
                 fallback.empty() ? std::string(kDefaultName) + " (not installed either)" : fallback);
  return fallback;
}

}  // namespace Corvel::Platform
