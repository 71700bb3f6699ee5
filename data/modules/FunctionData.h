// FunctionData: one feature unlock rule (a Function row; the id is an EnumFunction value):
// what is checked (Type 1 battles fought, 2 highest episode), the threshold, and the one-time
// reward of the unlock.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/RowRecord.h"
#include "data/rows/DRFunction.h"

namespace Corvel::Data {

class FunctionData : public RowRecord<DRFunction> {
 public:
  using RowRecord::RowRecord;

  std::string_view Function() const { return row().Function(); }
  int Type() const { return row().Type(); }
  int Value() const { return row().Value(); }
  int RewardType() const { return row().RewardType(); }
  int RewardValue() const { return row().RewardValue(); }
};

}  // namespace Corvel::Data
