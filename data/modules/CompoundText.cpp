/*
 * Cuts packed column text into pieces and converts single pieces to numbers, turning the number
 * parsers' exceptions into null.
 */
#include "data/modules/CompoundText.h"

#include <exception>

#include "data/rows/DataTableExtension.h"

namespace Corvel::Data {

// The parts are views into the given text, so its buffer must outlive them.
std::vector<std::string_view> CompoundText::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t cut = text.find(separator, start);
    if (cut == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, cut - start));
    // After a trailing separator start equals the text's length, which find and substr accept:
    // "2|" gives "2" and "".
    start = cut + 1;
  }
}

std::optional<int> CompoundText::ParseInt(std::string_view part) {
  try {
    return DataTableExtension::ParseInt32(part);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<float> CompoundText::ParseFloat(std::string_view part) {
  try {
    return DataTableExtension::ParseSingle(part);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Corvel::Data
