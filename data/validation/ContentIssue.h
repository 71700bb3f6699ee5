// ContentIssue: one broken content rule found in the data tables: which rule, where, and why.
#pragma once
#include <string>

namespace Corvel::Data {

struct ContentIssue {
  std::string rule;   // the rule's name, e.g. "grids"
  std::string table;  // the table the broken value sits in
  int rowId = 0;      // 0 when the issue is about the table as a whole
  std::string message;
};

}  // namespace Corvel::Data
