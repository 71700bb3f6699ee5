// FontRef: names the TTF file a text is drawn with. An empty path means the default font.
// A missing file falls back to the default font, with one warning per missing path.
// Backends open the file once per pixel size; the reference itself is a cheap value.
#pragma once
#include <string>

namespace Corvel::Platform {

class FontRef {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  FontRef() = default;
  explicit FontRef(std::string path) : path_(std::move(path)) {}
  static FontRef Default() { return FontRef(); }

  // The path as given (may be empty or missing on disk).
  const std::string& path() const { return path_; }
  // The file to open: the given path when it exists, else the default font.
  std::string ResolvedPath() const;

  bool operator==(const FontRef&) const = default;
  bool operator<(const FontRef& o) const { return path_ < o.path_; }

 private:
  std::string path_;
};

// The name game code and templates use for a font asset.
using FontAsset = FontRef;

}  // namespace Corvel::Platform
