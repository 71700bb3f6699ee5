// Small text helpers the tests share: a whole file as text, and how often a part occurs in it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Corvel::TestSupport {

// Empty when the file can not be read.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Occurrences that do not overlap.
inline int CountOf(const std::string& text, const std::string& part) {
  if (part.empty()) return 0;
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace Corvel::TestSupport
