// FontRef: names the font file a text is drawn with, by file name ("DejaVuSans-Bold.ttf",
// "wqy-microhei.ttc") looked up in the standard font folders, or by a path. An empty name means
// the default font. A font that is not found falls back to the default, with one warning.
// Backends open the file once per pixel size; the reference itself is a cheap value.
#pragma once
#include <string>
#include <vector>

namespace Corvel::Platform {

class FontRef {
 public:
  static constexpr const char* kDefaultName = "DejaVuSans.ttf";

  FontRef() = default;
  explicit FontRef(std::string name) : path_(std::move(name)) {}
  static FontRef Default() { return FontRef(); }

  // The name or path as given (may be empty or missing on disk).
  const std::string& path() const { return path_; }
  // The file to open: the named font when it is found, else the default font's file (empty
  // when not even that is installed).
  std::string ResolvedPath() const;
  // The default font's file, found like any other name.
  static std::string DefaultFile();
  // The file of a font name: an existing path as it is; a bare file name searched (first match)
  // in `folders`, by default $XDG_DATA_HOME/fonts, ~/.local/share/fonts, ~/.fonts,
  // /usr/local/share/fonts and /usr/share/fonts with their subfolders. Empty when not found.
  static std::string Find(const std::string& name);
  static std::string Find(const std::string& name, const std::vector<std::string>& folders);
  static std::vector<std::string> StandardFontFolders();

  bool operator==(const FontRef&) const = default;
  bool operator<(const FontRef& o) const { return path_ < o.path_; }

 private:
  std::string path_;
};

// The name game code and templates use for a font asset.
using FontAsset = FontRef;

}  // namespace Corvel::Platform
