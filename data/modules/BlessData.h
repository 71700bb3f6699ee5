// BlessData: one bless level (a Bless row; the id is the level): the experience needed to
// leave it and the three multiples it gives.
#pragma once
#include "data/modules/EnumBlessType.h"
#include "data/modules/RowRecord.h"
#include "data/rows/DRBless.h"

namespace Corvel::Data {

class BlessData : public RowRecord<DRBless> {
 public:
  using RowRecord::RowRecord;

  int EXP() const { return row().EXP(); }
  float AtkMultiple() const { return row().AtkMultiple(); }
  float HpMultiple() const { return row().HpMultiple(); }
  float CoinMultiple() const { return row().CoinMultiple(); }

  // Attack, Health, Income -> their multiple; any other value -> 0.
  float GetMultipleByType(EnumBlessType blessType) const {
    switch (blessType) {
      case EnumBlessType::Attack: return AtkMultiple();
      case EnumBlessType::Health: return HpMultiple();
      case EnumBlessType::Income: return CoinMultiple();
    }
    return 0.0f;
  }
};

}  // namespace Corvel::Data
