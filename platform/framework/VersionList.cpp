/*
 * Converts a version list to and from JSON text and builds the server file names derived from hash
 * codes. Parse is all or nothing: it checks the header, then the resources, then the groups, and
 * the first problem fills the error text and ends it without a list. Resources have to come before
 * groups, because group entries are positions in the resource array. Compression is not done here;
 * both directions handle plain text bytes.
 */
#include "platform/framework/VersionList.h"

#include <fmt/format.h>

#include <limits>
#include <set>

#include "platform/core/Json.h"

namespace Corvel::Platform::Framework {

namespace {

bool ReadInt64(const Json& object, const char* key, std::int64_t& out) {
  auto it = object.find(key);
  // Fractional numbers such as 3.0 are refused too, since they are not stored as integers. On
  // failure `out` keeps its old value.
  if (it == object.end() || !it->is_number_integer()) return false;
  // A larger unsigned value would turn negative in the conversion below.
  if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
  out = it->get<std::int64_t>();
  return true;
}

bool ReadInt32(const Json& object, const char* key, std::int32_t& out) {
  std::int64_t value = 0;
  if (!ReadInt64(object, key, value)) return false;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool ReadString(const Json& object, const char* key, std::string& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

// Linear search. The pointer goes into the groups vector, so it is good only while that vector is
// unchanged.
const VersionList::Group* VersionList::FindGroup(std::string_view name) const {
  for (const auto& group : groups)
    if (group.name == name) return &group;
  return nullptr;
}

const VersionList::Resource* VersionList::FindResource(std::string_view name) const {
  for (const auto& resource : resources)
    if (resource.name == name) return &resource;
  return nullptr;
}

VersionList::Bytes VersionList::Serialize() const {
  Json json = Json::object();
  json["Format"] = kFormat;
  json["FormatVersion"] = kFormatVersion;
  json["InternalResourceVersion"] = internalResourceVersion;
  Json list = Json::array();
  // Array order matters: the group indices written below refer to these positions.
  for (const auto& r : resources)
    list.push_back(Json{{"Name", r.name}, {"Length", r.length}, {"HashCode", r.hashCode}, {"ZipLength", r.zipLength},
                        {"ZipHashCode", r.zipHashCode}});
  json["Resources"] = std::move(list);
  Json groupList = Json::array();
  for (const auto& g : groups) groupList.push_back(Json{{"Name", g.name}, {"Resources", g.resources}});
  json["ResourceGroups"] = std::move(groupList);
  std::string text = json.dump();
  return Bytes(text.begin(), text.end());
}

std::optional<VersionList> VersionList::Parse(const Bytes& bytes, std::string& error) {
  // The last argument turns exceptions off, so broken text yields a discarded value that the next
  // line tests.
  Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "the version list is not a JSON object";
    return std::nullopt;
  }
  std::string format;
  std::int64_t formatVersion = 0;
  if (!ReadString(json, "Format", format) || format != kFormat || !ReadInt64(json, "FormatVersion", formatVersion)) {
    error = "the version list is not in the Corvel format";
    return std::nullopt;
  }
  // Only an exact match passes; older and newer versions are both refused.
  if (formatVersion != kFormatVersion) {
    error = fmt::format("the version list has format version {} (this game reads {})", formatVersion, kFormatVersion);
    return std::nullopt;
  }
  VersionList list;
  std::int32_t version = 0;
  if (!ReadInt32(json, "InternalResourceVersion", version)) {
    error = "the version list has no internal resource version";
    return std::nullopt;
  }
  list.internalResourceVersion = version;

  auto resources = json.find("Resources");
  if (resources == json.end() || !resources->is_array()) {
    error = "the version list has no resource array";
    return std::nullopt;
  }
  std::set<std::string, std::less<>> names;
  for (std::size_t i = 0; i < resources->size(); ++i) {
    const Json& item = (*resources)[i];
    Resource r;
    if (!item.is_object() || !ReadString(item, "Name", r.name) || !ReadInt64(item, "Length", r.length) ||
        !ReadInt32(item, "HashCode", r.hashCode) || !ReadInt64(item, "ZipLength", r.zipLength) ||
        !ReadInt32(item, "ZipHashCode", r.zipHashCode)) {
      error = fmt::format("resource {} of the version list is malformed", i);
      return std::nullopt;
    }
    if (!IsSafeResourceName(r.name)) {
      error = fmt::format("resource name '{}' is not a safe relative path", r.name);
      return std::nullopt;
    }
    if (r.length < 0 || r.zipLength < 0) {
      error = fmt::format("resource '{}' has a negative length", r.name);
      return std::nullopt;
    }
    if (!names.insert(r.name).second) {
      error = fmt::format("resource '{}' is listed twice", r.name);
      return std::nullopt;
    }
    // Every item is either stored or ends the parse, so positions here equal those in the file and
    // group indices need no translation.
    list.resources.push_back(std::move(r));
  }

  auto groups = json.find("ResourceGroups");
  if (groups == json.end() || !groups->is_array()) {
    error = "the version list has no resource group array";
    return std::nullopt;
  }
  std::set<std::string, std::less<>> groupNames;
  for (std::size_t i = 0; i < groups->size(); ++i) {
    const Json& item = (*groups)[i];
    Group g;
    // An item that is not an object gets end() as a placeholder; the next test rejects it before
    // the iterator is used.
    auto members = item.is_object() ? item.find("Resources") : item.end();
    if (!item.is_object() || !ReadString(item, "Name", g.name) || members == item.end() || !members->is_array()) {
      error = fmt::format("resource group {} of the version list is malformed", i);
      return std::nullopt;
    }
    if (!groupNames.insert(g.name).second) {
      error = fmt::format("resource group '{}' is listed twice", g.name);
      return std::nullopt;
    }
    std::set<int> seen;
    for (const Json& index : *members) {
      // The upper bound is the number of resources read above: with 3 resources, 0 to 2 are
      // accepted. In an empty list no index is valid.
      if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
          index.get<std::int64_t>() >= static_cast<std::int64_t>(list.resources.size())) {
        error = fmt::format("resource group '{}' names a resource that is not listed", g.name);
        return std::nullopt;
      }
      int at = index.get<int>();
      // A repeated index is dropped, not treated as an error: [2, 0, 2] becomes [2, 0].
      if (seen.insert(at).second) g.resources.push_back(at);
    }
    list.groups.push_back(std::move(g));
  }
  return list;
}

bool VersionList::IsSafeResourceName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // The unsigned type matters: with a signed char, UTF-8 bytes from 0x80 up would be negative and
  // fail the control character test.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  std::size_t start = 0;
  // The `<=` allows one more pass after a trailing slash. For "a/" the second pass starts at 2,
  // the size, finds an empty segment and rejects the name; "a/b" ends with start at 4 and passes.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view segment = name.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string VersionList::FileName(std::int32_t hashCode) {
  // The cast makes a negative code print as its bit pattern without a minus sign: -1234 gives
  // "CorvelVersion.fffffb2e.dat".
  return fmt::format("CorvelVersion.{:08x}.dat", static_cast<std::uint32_t>(hashCode));
}

// Uses the hash of the uncompressed file, not zipHashCode, although the name is that of the
// compressed form.
std::string VersionList::ResourceFileName(const Resource& resource) {
  return fmt::format("{}.{:08x}.z", resource.name, static_cast<std::uint32_t>(resource.hashCode));
}

}  // namespace Corvel::Platform::Framework
