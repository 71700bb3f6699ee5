// VersionInfo: the version server's answer for one platform, JSON whose keys are the field
// names. The server's bytes are read as UTF-8.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvel {

struct VersionInfo {
  bool ForceUpdateGame = false;  // not acted on
  std::string LatestGameVersion;
  int InternalGameVersion = 0;
  int InternalResourceVersion = 0;
  std::string UpdatePrefixUri;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;

  // None when the bytes are not a UTF-8 JSON object, a key holds the wrong kind of value or an
  // integer out of the 32-bit range, or a key the update needs is absent (InternalResourceVersion,
  // UpdatePrefixUri and the four version-list values).
  static std::optional<VersionInfo> Parse(const std::vector<std::uint8_t>& bytes);
  std::string ToJson() const;
};

}  // namespace Corvel
