/*
 * Builds an upgrade's display text by copying its format piece by piece around each placeholder.
 */
#include "data/modules/WorkshopData.h"

namespace Corvel::Data {

std::string WorkshopData::ValueFormat(std::string_view value) const {
  static constexpr std::string_view kPlaceholder = "(v)";
  const std::string_view format = row().ValueFormat();
  std::string text;
  text.reserve(format.size() + value.size());
  std::size_t start = 0;
  for (std::size_t at = format.find(kPlaceholder); at != std::string::npos;
       at = format.find(kPlaceholder, start)) {
    text.append(format, start, at - start);
    text.append(value);
    // Searching resumes in the format, not in the result, so a "(v)" inside `value` is not
    // expanded.
    start = at + kPlaceholder.size();
  }
  text.append(format, start, std::string::npos);
  return text;
}

}  // namespace Corvel::Data
