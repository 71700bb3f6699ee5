// ContentValidator: the cross-table rules that the game relies on without checking them while it
// plays: ids that one table names in another, ids that lookups expect to run without gaps,
// flags and enumerations inside their ranges, compound texts (grids, rewards, cooldowns) that
// parse, and balance inputs inside the ranges the formulas are finite in. The tests run it on the
// shipped tables; a start-up check can run it on loaded ones.
#pragma once
#include <string>
#include <vector>

#include "data/validation/ContentIssue.h"
#include "data/validation/ContentSettings.h"
#include "data/validation/ContentTables.h"

namespace Corvel::Data {

class ContentValidator {
 public:
  struct RuleInfo {
    std::string name;
    std::string description;
  };

  // Every rule, in the order Check runs them.
  static std::vector<RuleInfo> Rules();

  // All issues of all rules; empty when the content is consistent.
  static std::vector<ContentIssue> Check(const ContentTables& tables, const ContentSettings& settings);

  // Writes each issue to the error log; true when there is none.
  static bool LogIssues(const std::vector<ContentIssue>& issues);

  static std::string Describe(const ContentIssue& issue);
};

}  // namespace Corvel::Data
