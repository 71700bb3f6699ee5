// RecordCodec: the typed JSON form of the player record and of everything inside it. Writing and
// reading are driven by each record's VisitFields list, so a field added there is saved and
// loaded with no other change.
//
//   bool, integers, enums     JSON booleans and integers (an enum as its number)
//   float                     a JSON number that reads back to the same float; a non-finite one
//                             as the text "NaN", "Infinity" or "-Infinity"
//   string                    a JSON string; one that is not valid UTF-8 (JSON cannot hold it) as
//                             {"bytes": "<its bytes in lowercase hex>"}, so every byte reads back
//   DateTime                  {"ticks": <100 ns ticks since 0001-01-01>, "kind": "Local" | "Utc" | "Unspecified"}
//   BIorF                     {"bi": "<decimal integer text>", "f": <float as above>}
//   list                      a JSON array, in order
//   map                       a JSON array of [key, value] pairs, in insertion order
//   pair, triple              {"Item1": ..., "Item2": ...[, "Item3": ...]}
//   record                    a JSON object of its fields by name, in declaration order
//
// Reading is strict about kinds (a string where an integer belongs, an integer beyond its type's
// range, a float where an integer belongs) and throws RecordFormatError naming the place. A
// record field absent from the JSON keeps the value the record was made with; unknown members
// are ignored. A map pair repeating a key replaces the earlier value in place.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "data/player/RecordFormatError.h"
#include "data/player/RecordTraits.h"
#include "data/player/ValueTuple.h"
#include "platform/core/BigInteger.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/core/JsonConverters.h"
#include "platform/core/JsonWriter.h"
#include "platform/core/OrderedMap.h"
#include "shell/util/BIorF.h"

namespace Corvel::Data {

class RecordCodec {
 public:
  using Json = Platform::Json;

  // Writes `value` straight as JSON text, with no JSON tree in between.
  template <typename T>
  static void Write(Platform::JsonWriter& out, const T& value);

  // Reads `json` into `value`, which holds the defaults for whatever the JSON leaves out.
  template <typename T>
  static void Read(const Json& json, T& value);

 private:
  template <typename T>
  using IsVector = RecordTraits::IsVector<T>;
  template <typename T>
  using IsOrderedMap = RecordTraits::IsOrderedMap<T>;
  template <typename T>
  using IsValueTuple = RecordTraits::IsValueTuple<T>;

  template <typename T>
  static constexpr bool IsRecord = requires(T& record) { T::VisitFields(record, [](const char*, auto&) {}); };

  [[noreturn]] static void Fail(const Json& json, const char* expected) {
    throw RecordFormatError(std::string("expected ") + expected + ", found " + json.type_name());
  }

  static constexpr const char* BytesMember = "bytes";

  static void WriteFloat(Platform::JsonWriter& out, float value);
  static float ReadFloat(const Json& json);
  static void WriteString(Platform::JsonWriter& out, const std::string& value);
  static std::string ReadString(const Json& json);
  static std::string ToHex(const std::string& bytes);
  template <typename I>
  static I ReadInteger(const Json& json);

  // Reads one member of an object into `value`, naming the member in any error.
  template <typename T>
  static void ReadMember(const Json& object, const char* name, T& value);
  template <typename T>
  static void ReadElement(const Json& element, std::size_t index, T& value);
};

inline void RecordCodec::WriteFloat(Platform::JsonWriter& out, float value) {
  if (std::isnan(value)) return out.String("NaN");
  if (std::isinf(value)) return out.String(value > 0 ? "Infinity" : "-Infinity");
  out.Double(static_cast<double>(value));  // exact; written as the shortest text that reads back to it
}

inline void RecordCodec::WriteString(Platform::JsonWriter& out, const std::string& value) {
  if (Platform::JsonWriter::IsUtf8(value)) return out.String(value);
  out.BeginObject();
  out.Key(BytesMember);
  out.String(ToHex(value));
  out.EndObject();
}

inline float RecordCodec::ReadFloat(const Json& json) {
  if (json.is_string()) {
    const std::string& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<float>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
    Fail(json, "a number");
  }
  if (!json.is_number()) Fail(json, "a number");
  const double value = json.get<double>();
  if (std::fabs(value) > std::numeric_limits<float>::max()) throw RecordFormatError("the number does not fit a float");
  return static_cast<float>(value);
}

inline std::string RecordCodec::ReadString(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (!json.is_object()) Fail(json, "a string");
  const auto bytes = json.find(BytesMember);
  if (bytes == json.end() || !bytes->is_string() || json.size() != 1)
    throw RecordFormatError("expected a string or {\"bytes\": <hex>}");
  const std::string& hex = bytes->get_ref<const std::string&>();
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string text;
  text.reserve(hex.size() / 2);
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    const int high = digit(hex[i]), low = digit(hex[i + 1]);
    if (high < 0 || low < 0) break;
    text += static_cast<char>(high << 4 | low);
  }
  if (text.size() * 2 != hex.size()) throw RecordFormatError("the \"bytes\" text is not lowercase hex digit pairs");
  return text;
}

inline std::string RecordCodec::ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 0xF];
  }
  return hex;
}

template <typename I>
I RecordCodec::ReadInteger(const Json& json) {
  if (!json.is_number_integer()) Fail(json, "an integer");
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
      throw RecordFormatError("the integer " + std::to_string(value) + " is out of range");
    return static_cast<I>(value);
  }
  const auto value = json.get<std::int64_t>();
  if constexpr (std::is_signed_v<I>) {
    if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
      throw RecordFormatError("the integer " + std::to_string(value) + " is out of range");
  } else if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<I>::max()) {
    throw RecordFormatError("the integer " + std::to_string(value) + " is out of range");
  }
  return static_cast<I>(value);
}

template <typename T>
void RecordCodec::Write(Platform::JsonWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out.Int(value);
  } else if constexpr (std::is_integral_v<T>) {
    out.Unsigned(value);
  } else if constexpr (std::is_enum_v<T>) {
    Write(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    WriteString(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    WriteFloat(out, value);
  } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
    out.BeginObject();
    out.Key("ticks");
    out.Int(value.Ticks());
    out.Key("kind");
    out.String(Platform::DateTimeKindName(value.Kind()));
    out.EndObject();
  } else if constexpr (std::is_same_v<T, BIorF>) {
    out.BeginObject();
    out.Key("bi");
    out.String(value.bi.ToString());
    out.Key("f");
    WriteFloat(out, value.f);
    out.EndObject();
  } else if constexpr (IsVector<T>::value) {
    out.BeginArray();
    for (const auto& element : value) Write(out, element);
    out.EndArray();
  } else if constexpr (IsOrderedMap<T>::value) {
    out.BeginArray();
    for (const auto& [key, element] : value) {
      out.BeginArray();
      Write(out, key);
      Write(out, element);
      out.EndArray();
    }
    out.EndArray();
  } else if constexpr (IsValueTuple<T>::value) {
    out.BeginObject();
    out.Key("Item1");
    Write(out, value.Item1);
    out.Key("Item2");
    Write(out, value.Item2);
    if constexpr (IsValueTuple<T>::HasThird) {
      out.Key("Item3");
      Write(out, value.Item3);
    }
    out.EndObject();
  } else if constexpr (IsRecord<T>) {
    out.BeginObject();
    T::VisitFields(value, [&out](const char* name, const auto& field) {
      out.Key(name);
      Write(out, field);
    });
    out.EndObject();
  } else {
    static_assert(sizeof(T) == 0, "RecordCodec cannot write this type");
  }
}

template <typename T>
void RecordCodec::Read(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) Fail(json, "a boolean");
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    value = ReadInteger<T>(json);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_same_v<T, float>) {
    value = ReadFloat(json);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = ReadString(json);
  } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
    try {
      Platform::from_json(json, value);
    } catch (const Json::exception& error) {
      throw RecordFormatError(std::string("not a date-time (") + error.what() + ")");
    }
  } else if constexpr (std::is_same_v<T, BIorF>) {
    if (!json.is_object()) Fail(json, "an object with \"bi\" and \"f\"");
    const auto bi = json.find("bi");
    const auto f = json.find("f");
    if (bi == json.end() || f == json.end()) throw RecordFormatError("expected both \"bi\" and \"f\"");
    Platform::BigInteger big;
    if (!bi->is_string() || !Platform::BigInteger::TryParse(bi->get_ref<const std::string&>(), big)) {
      RecordFormatError error(bi->is_string() ? "the text is not a decimal integer" : "expected a decimal integer text");
      error.PrependField("bi");
      throw error;
    }
    float small = 0.0f;
    ReadMember(json, "f", small);
    value = BIorF(big, small);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) Fail(json, "an array");
    T list;
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) ReadElement(json[i], i, list.emplace_back());
    value = std::move(list);
  } else if constexpr (IsOrderedMap<T>::value) {
    if (!json.is_array()) Fail(json, "an array of [key, value] pairs");
    T map;
    map.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
      const Json& pair = json[i];
      try {
        if (!pair.is_array() || pair.size() != 2) Fail(pair, "a [key, value] pair");
      } catch (RecordFormatError& error) {
        error.PrependIndex(i);
        throw;
      }
      typename T::key_type key{};
      typename T::mapped_type element{};
      std::size_t part = 0;
      try {
        Read(pair[0], key);
        part = 1;
        Read(pair[1], element);
      } catch (RecordFormatError& error) {
        error.PrependIndex(part);
        error.PrependIndex(i);
        throw;
      }
      map.insert_or_assign(std::move(key), std::move(element));
    }
    value = std::move(map);
  } else if constexpr (IsValueTuple<T>::value) {
    if (!json.is_object()) Fail(json, "an object with Item1, Item2");
    ReadMember(json, "Item1", value.Item1);
    ReadMember(json, "Item2", value.Item2);
    if constexpr (IsValueTuple<T>::HasThird) ReadMember(json, "Item3", value.Item3);
  } else if constexpr (IsRecord<T>) {
    if (!json.is_object()) Fail(json, "an object");
    T::VisitFields(value, [&json](const char* name, auto& field) { ReadMember(json, name, field); });
  } else {
    static_assert(sizeof(T) == 0, "RecordCodec cannot read this type");
  }
}

template <typename T>
void RecordCodec::ReadMember(const Json& object, const char* name, T& value) {
  const auto member = object.find(name);
  if (member == object.end()) return;
  try {
    Read(*member, value);
  } catch (RecordFormatError& error) {
    error.PrependField(name);
    throw;
  }
}

template <typename T>
void RecordCodec::ReadElement(const Json& element, std::size_t index, T& value) {
  try {
    Read(element, value);
  } catch (RecordFormatError& error) {
    error.PrependIndex(index);
    throw;
  }
}

}  // namespace Corvel::Data
