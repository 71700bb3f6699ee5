// JsonRecord: plain records to and from JSON by member name, for records that list their members:
//   struct State {
//     int code = 0; std::string msg;
//     static constexpr auto JsonMembers() { return std::tuple{JsonMember("code", &State::code),
//                                                              JsonMember("msg", &State::msg)}; }
//   };
// Members are written in that order. Reading is lenient: a member that is missing, null or of
// another kind keeps the record's value (its name goes to `mismatched` when one is given, null
// and missing excepted); unknown members are ignored. Member kinds: text, bool, 32- and 64-bit
// ints, float, double, nested records and lists of them.
// Parse is the one entry that turns outside text into JSON here: it refuses nesting deeper than
// MaxDepth, so a hostile text cannot exhaust the stack, and its error never quotes the text.
#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/Json.h"

namespace Corvel::Platform {

template <typename Record, typename Value>
struct JsonMemberRef {
  const char* name;
  Value Record::*field;
};

template <typename Record, typename Value>
constexpr JsonMemberRef<Record, Value> JsonMember(const char* name, Value Record::*field) {
  return {name, field};
}

template <typename T>
concept JsonRecordType = requires { T::JsonMembers(); };

class JsonRecord {
 public:
  static constexpr int MaxDepth = 64;

  // False (with the reason in `error`) for text that is not JSON or nests deeper than MaxDepth.
  static bool Parse(std::string_view text, Json& out, std::string* error = nullptr);

  template <JsonRecordType T>
  static Json ToJsonValue(const T& record) {
    Json json = Json::object();
    std::apply([&](const auto&... member) { (Write(json, member.name, record.*(member.field)), ...); },
               T::JsonMembers());
    return json;
  }
  template <JsonRecordType T>
  static std::string ToJson(const T& record) {
    return ToJsonValue(record).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  // False when the value is not a JSON object; the record is then left as it was.
  template <JsonRecordType T>
  static bool FromJsonValue(const Json& json, T& record, std::vector<std::string>* mismatched = nullptr) {
    if (!json.is_object()) return false;
    std::apply([&](const auto&... member) { (ReadMember(json, member.name, record.*(member.field), mismatched), ...); },
               T::JsonMembers());
    return true;
  }
  // False when the text is not JSON (see Parse) or not a JSON object.
  template <JsonRecordType T>
  static bool FromJson(std::string_view text, T& record, std::vector<std::string>* mismatched = nullptr,
                       std::string* error = nullptr) {
    Json json;
    if (!Parse(text, json, error)) return false;
    if (!json.is_object()) {
      if (error) *error = "not a JSON object";
      return false;
    }
    return FromJsonValue(json, record, mismatched);
  }

 private:
  template <typename V>
  static Json ToValue(const V& value) {
    if constexpr (JsonRecordType<V>) {
      return ToJsonValue(value);
    } else if constexpr (requires { typename V::value_type; } && !std::is_same_v<V, std::string>) {
      Json array = Json::array();
      for (const auto& item : value) array.push_back(ToValue(item));
      return array;
    } else {
      return Json(value);
    }
  }
  template <typename V>
  static void Write(Json& json, const char* name, const V& value) {
    json[name] = ToValue(value);
  }

  template <typename V>
  static bool ReadValue(const Json& json, V& value) {
    if constexpr (std::is_same_v<V, std::string>) {
      if (!json.is_string()) return false;
      value = json.get<std::string>();
    } else if constexpr (std::is_same_v<V, bool>) {
      if (!json.is_boolean()) return false;
      value = json.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
      if (!json.is_number_integer()) return false;
      if (json.is_number_unsigned()) {
        auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<V>::max())) return false;
        value = static_cast<V>(number);
      } else {
        auto number = json.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(std::numeric_limits<V>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<V>::max()))
          return false;
        value = static_cast<V>(number);
      }
    } else if constexpr (std::is_floating_point_v<V>) {
      if (!json.is_number()) return false;
      value = json.get<V>();
    } else if constexpr (JsonRecordType<V>) {
      if (!json.is_object()) return false;
      FromJsonValue(json, value, nullptr);
    } else {
      // A list of records or values: items of another kind are skipped, the rest kept in order.
      if (!json.is_array()) return false;
      V items;
      for (const Json& element : json) {
        typename V::value_type item{};
        if (ReadValue(element, item)) items.push_back(std::move(item));
      }
      value = std::move(items);
    }
    return true;
  }
  template <typename V>
  static void ReadMember(const Json& json, const char* name, V& value, std::vector<std::string>* mismatched) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return;
    if (!ReadValue(*it, value) && mismatched) mismatched->emplace_back(name);
  }
};

}  // namespace Corvel::Platform
