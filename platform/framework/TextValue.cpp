/*
 * Reads text without copying it: lines, parts and trimmed text are views into the caller's buffer
 * and must not outlive it. The converters trim first, then give nullopt unless the whole remainder
 * was consumed.
 */
#include "platform/framework/TextValue.h"

#include <cctype>
#include <charconv>
#include <string>

namespace Corvel::Platform::Framework {

void TextValue::ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& line) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    line(text.substr(start, end - start), ++number);
    // CR LF is skipped as one break, so "a\r\n\nb" gives "a", "" and "b". A break at the very end
    // adds no empty line, and empty text makes no call.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

std::vector<std::string_view> TextValue::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    // The rest after the last separator is always added, so the result has at least one part, even
    // for empty text.
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string_view TextValue::Trim(std::string_view text) {
  const char* spaces = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(spaces);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(spaces);
  return text.substr(first, last - first + 1);
}

std::optional<bool> TextValue::ToBool(std::string_view text) {
  text = Trim(text);
  // Only the text is lowered, so `word` must be lower case.
  auto equalsNoCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equalsNoCase("true")) return true;
  if (equalsNoCase("false")) return false;
  return std::nullopt;
}

std::optional<int> TextValue::ToInt(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand; without this check
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12px" is refused by the end check
  // and "99999999999" by the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> TextValue::ToFloat(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1e3" gives 1000, while "1,5" stops at the comma and is refused.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Corvel::Platform::Framework
