// ReadableParamName: a gtest name generator for table-driven cases. It names each case
// "<index>_<printed value>" with everything but letters and digits folded to '_', so ctest
// lists cases legibly (not as a raw byte dump) and names stay unique even when two printed
// values fold to the same text.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace Corvel::Platform::Testing {

inline std::string FoldToIdentifier(const std::string& text, std::size_t maxLength = 40) {
  std::string folded;
  for (unsigned char c : text) {
    if (folded.size() >= maxLength) break;
    if (std::isalnum(c)) {
      folded += static_cast<char>(c);
    } else if (!folded.empty() && folded.back() != '_') {
      folded += '_';
    }
  }
  while (!folded.empty() && folded.back() == '_') folded.pop_back();
  return folded.empty() ? "Empty" : folded;
}

template <typename Param>
std::string ReadableParamName(const ::testing::TestParamInfo<Param>& info) {
  return std::to_string(info.index) + "_" + FoldToIdentifier(::testing::PrintToString(info.param));
}

}  // namespace Corvel::Platform::Testing
