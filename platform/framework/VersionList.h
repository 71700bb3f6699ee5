// VersionList: what an update package holds: its internal resource version, every resource
// (name, length and hash code of the file, and of its compressed form on the server) and the
// resource groups that name them. Stored as JSON text, compressed with zlib; the lengths and
// hash codes of the list itself travel in the version info.
//
//   {"Format": "CorvelVersionList", "FormatVersion": 1, "InternalResourceVersion": 3,
//    "Resources": [{"Name": "GameMain/Configs/DefaultConfig.txt", "Length": 812, "HashCode": -1234,
//                   "ZipLength": 402, "ZipHashCode": 5678}],
//    "ResourceGroups": [{"Name": "0", "Resources": [0]}]}
//
// Group entries are indices into "Resources". Hash codes are crc32 read as signed 32-bit.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Platform::Framework {

class VersionList {
 public:
  using Bytes = std::vector<std::uint8_t>;

  struct Resource {
    std::string name;  // relative, '/'-separated, e.g. "GameMain/DataTables/Unit.bytes"
    std::int64_t length = 0;
    std::int32_t hashCode = 0;
    std::int64_t zipLength = 0;
    std::int32_t zipHashCode = 0;
  };
  struct Group {
    std::string name;
    std::vector<int> resources;  // indices into resources()
  };

  static constexpr const char* kFormat = "CorvelVersionList";
  static constexpr int kFormatVersion = 1;

  int internalResourceVersion = 0;
  std::vector<Resource> resources;
  std::vector<Group> groups;

  const Group* FindGroup(std::string_view name) const;
  const Resource* FindResource(std::string_view name) const;

  Bytes Serialize() const;
  // None on anything malformed: not JSON, another format, a field of the wrong kind, a negative
  // length, a duplicate or unsafe name, a group index out of range. `error` says which.
  static std::optional<VersionList> Parse(const Bytes& bytes, std::string& error);

  // A name that can only walk down from a folder: relative, '/'-separated, no empty, "." or ".."
  // segment, no backslash, no drive or scheme colon, no control character.
  static bool IsSafeResourceName(std::string_view name);
  // Server file of a list: "CorvelVersion.<hash code as 8 hex digits>.dat".
  static std::string FileName(std::int32_t hashCode);
  // Server file of a resource's compressed form: "<name>.<hash code as 8 hex digits>.z".
  static std::string ResourceFileName(const Resource& resource);
};

}  // namespace Corvel::Platform::Framework
