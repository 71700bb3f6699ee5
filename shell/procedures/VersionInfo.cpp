#include "shell/procedures/VersionInfo.h"

#include <limits>

#include "platform/core/Json.h"

namespace Corvel {

namespace {

using Platform::Json;

// One key: absent is fine unless required; present must be of the field's kind.
class Reader {
 public:
  explicit Reader(const Json& json) : json_(json) {}
  bool ok() const { return ok_; }

  void Read(const char* key, bool& out, bool required = false) {
    if (const Json* value = Find(key, required)) {
      if (value->is_boolean()) out = value->get<bool>();
      else ok_ = false;
    }
  }
  void Read(const char* key, int& out, bool required = false) {
    if (const Json* value = Find(key, required)) {
      if (!value->is_number_integer()) {
        ok_ = false;
        return;
      }
      if (value->is_number_unsigned() ? value->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                      : (value->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                         value->get<std::int64_t>() > std::numeric_limits<int>::max())) {
        ok_ = false;
        return;
      }
      out = value->get<int>();
    }
  }
  void Read(const char* key, std::string& out, bool required = false) {
    if (const Json* value = Find(key, required)) {
      if (value->is_string()) out = value->get<std::string>();
      else ok_ = false;
    }
  }

 private:
  const Json* Find(const char* key, bool required) {
    auto it = json_.find(key);
    if (it == json_.end()) {
      if (required) ok_ = false;
      return nullptr;
    }
    return &*it;
  }
  const Json& json_;
  bool ok_ = true;
};

}  // namespace

std::optional<VersionInfo> VersionInfo::Parse(const std::vector<std::uint8_t>& bytes) {
  // The parser reads UTF-8 (a leading byte-order mark is skipped) and rejects invalid sequences.
  Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  VersionInfo info;
  Reader reader(json);
  reader.Read("ForceUpdateGame", info.ForceUpdateGame);
  reader.Read("LatestGameVersion", info.LatestGameVersion);
  reader.Read("InternalGameVersion", info.InternalGameVersion);
  reader.Read("InternalResourceVersion", info.InternalResourceVersion, true);
  reader.Read("UpdatePrefixUri", info.UpdatePrefixUri, true);
  reader.Read("VersionListLength", info.VersionListLength, true);
  reader.Read("VersionListHashCode", info.VersionListHashCode, true);
  reader.Read("VersionListZipLength", info.VersionListZipLength, true);
  reader.Read("VersionListZipHashCode", info.VersionListZipHashCode, true);
  if (!reader.ok()) return std::nullopt;
  return info;
}

std::string VersionInfo::ToJson() const {
  Json json = Json::object();
  json["ForceUpdateGame"] = ForceUpdateGame;
  json["LatestGameVersion"] = LatestGameVersion;
  json["InternalGameVersion"] = InternalGameVersion;
  json["InternalResourceVersion"] = InternalResourceVersion;
  json["UpdatePrefixUri"] = UpdatePrefixUri;
  json["VersionListLength"] = VersionListLength;
  json["VersionListHashCode"] = VersionListHashCode;
  json["VersionListZipLength"] = VersionListZipLength;
  json["VersionListZipHashCode"] = VersionListZipHashCode;
  return json.dump(2);
}

}  // namespace Corvel
