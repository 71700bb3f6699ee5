// FunctionCheckType: what a feature unlock rule (the Type of a Function row) measures: battles
// started, or the highest main-line episode reached.
#pragma once

namespace Corvel::Data {

enum class FunctionCheckType : int {
  BattleNum = 1,
  Episode = 2,
};

}  // namespace Corvel::Data
