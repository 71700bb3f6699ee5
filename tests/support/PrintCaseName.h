// PrintCaseName: table cases that carry a `name` print as that name in gtest output.
#pragma once
#include <ostream>
#include <string>

namespace Corvel::Testing {

template <typename Case>
  requires requires(const Case& c) { std::string(c.name); }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

}  // namespace Corvel::Testing
