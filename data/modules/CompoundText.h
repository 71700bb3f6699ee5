// CompoundText: the small texts packed inside string columns ("1_1001_50", "1_2_1|3_4_3",
// "2|3"): splitting at a separator and parsing the parts without throwing, so the records
// can log a malformed text and fall back to a safe value.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace Corvel::Data {

class CompoundText {
 public:
  // Every part between separators, empty ones included ("" gives one empty part).
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // Null for a part that is not a whole 32-bit number (surrounding spaces are allowed).
  static std::optional<int> ParseInt(std::string_view part);
  // Null for a part that is not a number.
  static std::optional<float> ParseFloat(std::string_view part);
};

}  // namespace Corvel::Data
