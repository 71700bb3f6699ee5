// StringUtility: text helpers for data files and user input. Parsers never throw; they accept the
// whole string or nothing (no surrounding spaces; an optional leading '+' or '-'), use the
// invariant culture ('.' as the decimal point), and set the output to 0/false on failure.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Platform {

class StringUtility {
 public:
  // Every part is kept, empty ones included: "a,,b" gives "a", "", "b"; "" gives one empty part.
  static std::vector<std::string> Split(std::string_view text, char separator);
  // An empty separator gives the whole text as one part.
  static std::vector<std::string> Split(std::string_view text, std::string_view separator);
  static std::string Join(const std::vector<std::string>& parts, std::string_view separator);

  // Removes spaces, tabs, carriage returns, new lines, vertical tabs and form feeds at both ends.
  static std::string Trim(std::string_view text);
  static bool StartsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
  static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }
  // ASCII only; other bytes (UTF-8 included) are kept as they are.
  static std::string ToLower(std::string_view text);
  // Every occurrence, left to right, without rescanning replaced text; an empty `from` changes nothing.
  static std::string Replace(std::string_view text, std::string_view from, std::string_view to);

  // Decimal integers; false on overflow.
  static bool TryParseInt(std::string_view text, int& value);
  static bool TryParseInt64(std::string_view text, int64_t& value);
  // Decimal or exponent notation ("1.5", ".5", "2e3"); false for infinities, NaN and values out of range.
  static bool TryParseFloat(std::string_view text, float& value);
  static bool TryParseDouble(std::string_view text, double& value);
  // "true" or "false" in any letter case.
  static bool TryParseBool(std::string_view text, bool& value);
};

}  // namespace Corvel::Platform
