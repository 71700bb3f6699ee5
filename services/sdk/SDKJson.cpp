/*
 * Wraps the JSON library for the SDK: text comes in through Deserialize, goes out through
 * Serialize, and goes to logs through ForLog, which hides the denied members in a copy first.
 */
#include "services/sdk/SDKJson.h"

namespace VantorSDKNS {

using Corvel::Platform::Json;

// Writes one compact line with non-ASCII text left as it is; the replace handler swaps invalid
// UTF-8 for U+FFFD where the default would throw.
std::string SDKJson::Serialize(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json SDKJson::FromTextMap(const TextMap& map) {
  Json object = Json::object();
  for (const auto& [key, value] : map) object[key] = value;
  return object;
}

std::optional<Json> SDKJson::Deserialize(std::string_view text) {
  Json value;
  if (!Corvel::Platform::JsonRecord::Parse(text, value)) return std::nullopt;
  return value;
}

const std::vector<std::string>& SDKJson::DeniedMembers() {
  // Adding a name here hides that member in ForLog's text at any depth.
  static const std::vector<std::string> denied = {"sessionToken", "transferCode"};
  return denied;
}

namespace {

void Hide(Json& value) {
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      bool denied = false;
      for (const std::string& name : SDKJson::DeniedMembers()) denied = denied || key == name;
      // The whole member is replaced, even an object or array, so its contents need no walk.
      if (denied) member = SDKJson::Hidden;
      else Hide(member);
    }
  } else if (value.is_array()) {
    for (Json& item : value) Hide(item);
  }
}

}  // namespace

std::string SDKJson::ForLog(const Json& value) {
  Json copy = value;
  Hide(copy);
  return Serialize(copy);
}

}  // namespace VantorSDKNS
