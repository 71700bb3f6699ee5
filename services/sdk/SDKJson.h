// SDKJson: the SDK's JSON reader and writer for its maps and generic values, over the game's one
// ordered JSON library, and the form of records and values that log lines may show.
// TextMap is a text-to-text map, ValueMap a JSON object (text to any value); both keep their
// insertion order when written.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/OrderedMap.h"

namespace VantorSDKNS {

using TextMap = Corvel::Platform::OrderedMap<std::string, std::string>;
using ValueMap = Corvel::Platform::Json;

class SDKJson {
 public:
  // Compact JSON text.
  static std::string Serialize(const Corvel::Platform::Json& value);
  static Corvel::Platform::Json FromTextMap(const TextMap& map);
  // None for a text that is not JSON.
  static std::optional<Corvel::Platform::Json> Deserialize(std::string_view text);

  // Members whose values never reach a log line.
  static const std::vector<std::string>& DeniedMembers();
  // The value as JSON text with every denied member's value, at any depth, replaced by Hidden.
  static std::string ForLog(const Corvel::Platform::Json& value);
  template <Corvel::Platform::JsonRecordType T>
  static std::string ForLog(const T& record) {
    return ForLog(Corvel::Platform::JsonRecord::ToJsonValue(record));
  }
  static constexpr const char* Hidden = "<hidden>";
};

}  // namespace VantorSDKNS
