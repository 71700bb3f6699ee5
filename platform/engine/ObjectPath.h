// ObjectPath: the steps of an object path ("Canvas/Panel/Button"); empty steps (a leading,
// trailing or doubled '/') are dropped.
#pragma once
#include <string_view>
#include <vector>

namespace Corvel::Platform {

inline std::vector<std::string_view> SplitObjectPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

}  // namespace Corvel::Platform
