/*
 * Splits, joins, trims and replaces text, and parses it into numbers and bools. The four numeric
 * parsers share ParseWhole, which drops a leading plus, calls std::from_chars and accepts the
 * result only when the whole text was consumed. No state is kept between calls and no locale is
 * consulted, so results depend on the arguments alone.
 */
#include "platform/core/StringUtility.h"

#include <charconv>
#include <cmath>

namespace Corvel::Platform {
namespace {

// Drops one leading '+', which from_chars does not accept; "+-1" stays invalid.
std::string_view WithoutPlus(std::string_view text) {
  // A lone "+" is left in place for from_chars to reject; "+5" becomes "5".
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') return text.substr(1);
  return text;
}

template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  text = WithoutPlus(text);
  T parsed{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, parsed);
  // from_chars stops at the first character it cannot use: "12a" yields 12 with stop short of end,
  // and fails here.
  if (text.empty() || error != std::errc() || stop != end) {
    value = T{};
    return false;
  }
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan" as valid floating-point text, so they are turned away here.
    if (!std::isfinite(parsed)) {
      value = T{};
      return false;
    }
  }
  value = parsed;
  return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string> StringUtility::Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> StringUtility::Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // find would match an empty separator at start without moving on, and the loop below would never
  // end.
  if (separator.empty()) {
    parts.emplace_back(text);
    return parts;
  }
  size_t start = 0;
  for (size_t found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // The rest after the last separator is a part even when empty: "a," leaves start at 2, the size,
  // which substr accepts and returns as "".
  parts.emplace_back(text.substr(start));
  return parts;
}

std::string StringUtility::Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) text += separator;
    text += parts[i];
  }
  return text;
}

std::string StringUtility::Trim(std::string_view text) {
  constexpr std::string_view spaces = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  // For "  ab " first is 2 and the last match 3, so the length is 3 - 2 + 1 = 2.
  return std::string(text.substr(first, text.find_last_not_of(spaces) - first + 1));
}

std::string StringUtility::ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

std::string StringUtility::Replace(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string result;
  size_t start = 0;
  // The search resumes after the matched text, so "aaa" with "aa" replaced by "b" gives "ba".
  for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, start)) {
    result.append(text.substr(start, found - start));
    result.append(to);
    start = found + from.size();
  }
  result.append(text.substr(start));
  return result;
}

bool StringUtility::TryParseInt(std::string_view text, int& value) { return ParseWhole(text, value); }
bool StringUtility::TryParseInt64(std::string_view text, int64_t& value) { return ParseWhole(text, value); }
bool StringUtility::TryParseFloat(std::string_view text, float& value) { return ParseWhole(text, value); }
bool StringUtility::TryParseDouble(std::string_view text, double& value) { return ParseWhole(text, value); }

bool StringUtility::TryParseBool(std::string_view text, bool& value) {
  const std::string lower = ToLower(text);
  value = lower == "true";
  // value is already false for other text, so only the return value tells "false" from a failed
  // parse.
  return value || lower == "false";
}

}  // namespace Corvel::Platform
