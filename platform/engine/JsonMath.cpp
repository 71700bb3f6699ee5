/*
 * Converts JSON to vectors, colours and plain values, and vectors and colours back to JSON. For
 * vectors and colours the unkeyed readers fill a small array with defaults, let ReadNumbers
 * overwrite it and give up the whole result if the shape is wrong. The keyed readers treat a
 * non-object or an absent key as a missing value, and a key holding the wrong type, null included,
 * as an error to log. The writers produce arrays that the readers accept.
 */
#include "platform/engine/JsonMath.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

// Up to four numbers from [a, b, ...] or {names[0]: a, ...}; false when the shape is wrong.
bool ReadNumbers(const Json& value, const char* const* names, int count, int required, float* out) {
  if (value.is_array()) {
    // The length must lie between required and count. ReadVector3 passes 2 and 3, so [1, 2] is
    // accepted and leaves out[2] as it was, while four numbers are refused.
    if (static_cast<int>(value.size()) < required || static_cast<int>(value.size()) > count) return false;
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      // On a later failure out is already partly overwritten, so callers must use it only when the
      // result is true.
      out[i] = value[i].get<float>();
    }
    return true;
  }
  if (value.is_object()) {
    for (int i = 0; i < count; ++i) {
      auto it = value.find(names[i]);
      if (it == value.end()) {
        // Only the first `required` names must be present; an absent later one keeps the value the
        // caller put in out. Keys not in names are ignored.
        if (i < required) return false;
        continue;
      }
      if (!it->is_number()) return false;
      out[i] = it->get<float>();
    }
    return true;
  }
  return false;
}

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ReadHexColor(const std::string& text, Color& out) {
  // '#' plus three or four digit pairs. The odd length also guarantees that text[i + 1] exists in
  // the loop below.
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // The last entry is alpha, which stays at 255 (opaque) when the text has only three pairs.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "F0" gives 15 * 16 + 0 = 240.
    bytes[b] = hi * 16 + lo;
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

}  // namespace

Vector2 ReadVector2(const Json& value, Vector2 fallback) {
  static const char* const names[] = {"x", "y"};
  float v[2] = {fallback.x, fallback.y};
  if (!ReadNumbers(value, names, 2, 2, v)) {
    Log::Error("Expected a 2D vector ([x, y] or {\"x\", \"y\"}), got {0}", value.dump());
    return fallback;
  }
  return {v[0], v[1]};
}

Vector3 ReadVector3(const Json& value, Vector3 fallback) {
  static const char* const names[] = {"x", "y", "z"};
  // Seeded with the fallback so that a two-number vector takes its z from there.
  float v[3] = {fallback.x, fallback.y, fallback.z};
  if (!ReadNumbers(value, names, 3, 2, v)) {
    Log::Error("Expected a vector ([x, y, z] or {\"x\", \"y\", \"z\"}), got {0}", value.dump());
    return fallback;
  }
  return {v[0], v[1], v[2]};
}

Color ReadColor(const Json& value, Color fallback) {
  static const char* const names[] = {"r", "g", "b", "a"};
  Color parsed;
  if (value.is_string() && ReadHexColor(value.get<std::string>(), parsed)) return parsed;
  // Alpha starts at 1 rather than fallback.a, so [1, 0, 0] is opaque even when the fallback is
  // transparent.
  float v[4] = {fallback.r, fallback.g, fallback.b, 1};
  if (!value.is_string() && ReadNumbers(value, names, 4, 3, v)) return {v[0], v[1], v[2], v[3]};
  // Reached by malformed hex strings as well as by wrong arrays, objects and other types.
  Log::Error("Expected a colour ([r, g, b, a], {\"r\", ..} or \"#RRGGBB\"), got {0}", value.dump());
  return fallback;
}

Vector2 ReadVector2(const Json& object, const std::string& key, Vector2 fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  return ReadVector2(object[key], fallback);
}

Vector3 ReadVector3(const Json& object, const std::string& key, Vector3 fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  return ReadVector3(object[key], fallback);
}

Color ReadColor(const Json& object, const std::string& key, Color fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  return ReadColor(object[key], fallback);
}

float ReadFloat(const Json& object, const std::string& key, float fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  const Json& v = object[key];
  if (v.is_number()) return v.get<float>();
  Log::Error("Field '{0}' should be a number, got {1}", key, v.dump());
  return fallback;
}

int ReadInt(const Json& object, const std::string& key, int fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  const Json& v = object[key];
  if (v.is_number_integer()) return v.get<int>();
  // Accepts a float with no fractional part: 3.0 reads as 3, while 3.5 is logged and gives the
  // fallback.
  if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int>(v.get<double>())))
    return static_cast<int>(v.get<double>());
  Log::Error("Field '{0}' should be an integer, got {1}", key, v.dump());
  return fallback;
}

bool ReadBool(const Json& object, const std::string& key, bool fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  const Json& v = object[key];
  // No conversion from numbers or text: 1 or "true" is logged and gives the fallback.
  if (v.is_boolean()) return v.get<bool>();
  Log::Error("Field '{0}' should be true or false, got {1}", key, v.dump());
  return fallback;
}

std::string ReadString(const Json& object, const std::string& key, const std::string& fallback) {
  if (!object.is_object() || !object.contains(key)) return fallback;
  const Json& v = object[key];
  if (v.is_string()) return v.get<std::string>();
  Log::Error("Field '{0}' should be a string, got {1}", key, v.dump());
  return fallback;
}

Json WriteVector2(Vector2 v) { return Json::array({v.x, v.y}); }
Json WriteVector3(Vector3 v) { return Json::array({v.x, v.y, v.z}); }
// Alpha is written even when it is 1, so reading the array back doesn't depend on the reader's
// default.
Json WriteColor(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace Corvel::Platform
