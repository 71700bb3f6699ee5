// BuildInfo: the game's build description, read from JSON whose keys are the field names.
#pragma once
#include <optional>
#include <string>

namespace Corvel {

struct BuildInfo {
  std::string GameVersion;
  int InternalGameVersion = 0;
  std::string CheckVersionUrl;  // "{0}" receives the platform name
  std::string WindowsAppUrl;
  std::string MacOSAppUrl;
  std::string IOSAppUrl;
  std::string AndroidAppUrl;

  // None when the text is not a JSON object; absent keys keep their defaults.
  static std::optional<BuildInfo> Parse(const std::string& text);
};

}  // namespace Corvel
