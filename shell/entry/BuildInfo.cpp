/*
 * Reads build-description JSON field by field into a BuildInfo, and gives up only when the text as
 * a whole is not an object.
 */
#include "shell/entry/BuildInfo.h"

#include "platform/core/Json.h"
#include "platform/core/JsonText.h"

namespace Corvel {

std::optional<BuildInfo> BuildInfo::Parse(const std::string& text) {
  Platform::Json json = Platform::JsonText::Parse(text);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  BuildInfo info;
  auto readString = [&](const char* key, std::string& out) {
    // A value of the wrong type counts as absent: "GameVersion": 3 leaves the string empty.
    if (auto it = json.find(key); it != json.end() && it->is_string()) out = it->get<std::string>();
  };
  readString("GameVersion", info.GameVersion);
  // Only a JSON integer is taken, so 12 is read, while 12.0 or "12" leaves 0.
  if (auto it = json.find("InternalGameVersion"); it != json.end() && it->is_number_integer())
    info.InternalGameVersion = it->get<int>();
  readString("CheckVersionUrl", info.CheckVersionUrl);
  readString("WindowsAppUrl", info.WindowsAppUrl);
  readString("MacOSAppUrl", info.MacOSAppUrl);
  readString("IOSAppUrl", info.IOSAppUrl);
  readString("AndroidAppUrl", info.AndroidAppUrl);
  return info;
}

}  // namespace Corvel
