// OldSaveWriter: the save writer the game used before it wrote records straight to text: the
// record built as a JSON tree, then each entry printed with nlohmann's dump(2) (bad UTF-8
// replaced) and moved in four spaces. Kept only as the oracle the new writer is checked against.
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/player/RecordTraits.h"
#include "platform/core/Json.h"
#include "platform/core/JsonConverters.h"
#include "shell/util/BIorF.h"

namespace Corvel::Data::Testing {

class OldSaveWriter {
 public:
  using Json = Platform::Json;

  template <typename T>
  static Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, float>) {
      return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
      return Json(value);
    } else if constexpr (std::is_same_v<T, BIorF>) {
      Json json = Json::object();
      json["bi"] = value.bi.ToString();
      json["f"] = WriteFloat(value.f);
      return json;
    } else if constexpr (RecordTraits::IsVector<T>::value) {
      Json json = Json::array();
      for (const auto& element : value) json.push_back(Write(element));
      return json;
    } else if constexpr (RecordTraits::IsOrderedMap<T>::value) {
      Json json = Json::array();
      for (const auto& [key, element] : value) {
        Json pair = Json::array();
        pair.push_back(Write(key));
        pair.push_back(Write(element));
        json.push_back(std::move(pair));
      }
      return json;
    } else if constexpr (RecordTraits::IsValueTuple<T>::value) {
      Json json = Json::object();
      json["Item1"] = Write(value.Item1);
      json["Item2"] = Write(value.Item2);
      if constexpr (RecordTraits::IsValueTuple<T>::HasThird) json["Item3"] = Write(value.Item3);
      return json;
    } else {
      Json json = Json::object();
      T::VisitFields(value, [&json](const char* name, const auto& field) { json[name] = Write(field); });
      return json;
    }
  }

  // The whole file for entries (key, type name, value), as the old save file printed it.
  static std::string File(const std::vector<std::pair<std::string, std::pair<std::string, Json>>>& entries) {
    const auto dump = [](const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); };
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, entry] : entries) {
      const std::string raw = dump(entry.second);
      std::string value;
      for (char c : raw) {
        value += c;
        if (c == '\n') value += "    ";
      }
      text += separator;
      text += "  " + dump(Json(key)) + ": {\n    \"__type\": " + dump(Json(entry.first)) + ",\n    \"value\": " + value +
              "\n  }";
      separator = ",\n";
    }
    text += entries.empty() ? "}" : "\n}";
    return text;
  }

 private:
  static Json WriteFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
  }
};

}  // namespace Corvel::Data::Testing
