// SkillData: one boss skill (a Skill row). The table keeps milliseconds; Interval and BuffTime
// are whole seconds (truncated) on every read.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/RowRecord.h"
#include "data/rows/DRSkill.h"

namespace Corvel::Data {

class SkillData : public RowRecord<DRSkill> {
 public:
  using RowRecord::RowRecord;

  std::string_view Desc() const { return row().Desc(); }
  int Interval() const { return row().Interval() / 1000; }
  std::string_view BuffType() const { return row().BuffType(); }
  int BuffTime() const { return row().BuffTime() / 1000; }
  float Range() const { return row().Range(); }
  float DamageMultiple() const { return row().DamageMultiple(); }
};

}  // namespace Corvel::Data
