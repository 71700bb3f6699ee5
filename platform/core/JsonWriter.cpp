#include "platform/core/JsonWriter.h"

#include <cmath>

namespace Corvel::Platform {
namespace {

// Length of the well-formed UTF-8 sequence at `at` (the lead byte is >= 0x80), or 0.
std::size_t MultiByteLength(const unsigned char* at, const unsigned char* end) {
  const unsigned char lead = at[0];
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - at) < length) return 0;
  if (at[1] < low || at[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (at[i] < 0x80 || at[i] > 0xBF) return 0;
  return length;
}

// What nlohmann writes for a byte below 0x80 that needs escaping; null when it needs none.
const char* ShortEscape(unsigned char c) {
  switch (c) {
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return nullptr;
  }
}

}  // namespace

bool JsonWriter::IsUtf8(std::string_view text) {
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = at + text.size();
  while (at < end) {
    if (*at < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = MultiByteLength(at, end);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void JsonWriter::Spill(const char* data, std::size_t size) {
  Flush();
  if (size <= kBufferSize) {
    std::memcpy(buffer_, data, size);
    used_ = size;
  } else {
    out_.append(data, size);
  }
}

void JsonWriter::DeepLineBreak(bool comma, std::size_t spaces) {
  Put(",\n" + (comma ? 0 : 1), comma ? 2 : 1);
  for (std::size_t i = 0; i < spaces; ++i) Put(' ');
}

void JsonWriter::Double(double value) {
  BeforeValue();
  if (!std::isfinite(value)) return Put("null", 4);
  // nlohmann's own shortest-digits conversion, so numbers match what its dump writes.
  char* at = Room(64);
  used_ = static_cast<std::size_t>(nlohmann::detail::to_chars(at, at + 64, value) - buffer_);
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  Escaped(text);
}

void JsonWriter::Escaped(std::string_view text) {
  const auto* at = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = at + text.size();
  // A first pass finds whether anything needs care; most texts are copied in one go.
  const auto* scan = at;
  while (scan < end && *scan >= 0x20 && *scan < 0x80 && *scan != '"' && *scan != '\\') ++scan;
  if (scan == end) {
    Put('"');
    Put(text.data(), text.size());
    Put('"');
    return;
  }
  if (!IsUtf8(text)) {
    // Not UTF-8: nlohmann's replacing dump decides where each U+FFFD goes.
    const std::string replaced = Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Put(replaced.data(), replaced.size());
  }
  Put('"');
  const auto* run = at;  // bytes copied as they are
  for (; at < end; ++at) {
    const unsigned char c = *at;
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    Put(reinterpret_cast<const char*>(run), static_cast<std::size_t>(at - run));
    if (const char* escape = ShortEscape(c)) {
      Put(escape, 2);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      const char unicode[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      Put(unicode, sizeof unicode);
    }
    run = at + 1;
  }
  Put(reinterpret_cast<const char*>(run), static_cast<std::size_t>(end - run));
  Put('"');
}

void JsonWriter::Raw(std::string_view written) {
  BeforeValue();
  Put(written.data(), written.size());
}

void JsonWriter::Value(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object:
      BeginObject();
      for (auto it = value.begin(); it != value.end(); ++it) {
        Key(it.key());
        Value(it.value());
      }
      EndObject();
      return;
    case Json::value_t::array:
      BeginArray();
      for (const Json& element : value) Value(element);
      EndArray();
      return;
    case Json::value_t::string: String(value.get_ref<const std::string&>()); return;
    case Json::value_t::boolean: Bool(value.get<bool>()); return;
    case Json::value_t::number_integer: Int(value.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: Unsigned(value.get<std::uint64_t>()); return;
    case Json::value_t::number_float: Double(value.get<double>()); return;
    case Json::value_t::null: Null(); return;
    default: {
      // Binary and discarded values never reach a store; print them as nlohmann would.
      BeforeValue();
      const std::string text = value.dump();
      return Put(text.data(), text.size());
    }
  }
}

}  // namespace Corvel::Platform
