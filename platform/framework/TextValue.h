// TextValue: the small text readers the framework's text formats share: lines (ending at CR,
// LF or CR LF, a leading UTF-8 byte-order mark dropped), TAB columns, and strict conversions
// of a whole string to bool, int or float (surrounding spaces allowed, nothing else).
#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvel::Platform::Framework {

class TextValue {
 public:
  // Calls `line(text, lineNumber)` for every line, numbered from 1; empty lines included.
  static void ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& line);
  // Empty parts count: "a\t\tb" is three columns.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  static std::string_view Trim(std::string_view text);
  static bool IsBlank(std::string_view text) { return Trim(text).empty(); }

  // "true"/"false" in any letter case.
  static std::optional<bool> ToBool(std::string_view text);
  // Decimal with an optional sign; out-of-range values are refused.
  static std::optional<int> ToInt(std::string_view text);
  // Decimal with '.' as the point, optional exponent; not locale-dependent.
  static std::optional<float> ToFloat(std::string_view text);
};

}  // namespace Corvel::Platform::Framework
