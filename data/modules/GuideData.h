// GuideData: one tutorial step (a Guide row), run by the guide forms: its group and the group
// that must be finished first, the step kind (1 a dialog, otherwise the guide form's handler
// FuncId), the hint text and the highlighted rectangle.
#pragma once
#include <string_view>
#include <string>

#include "data/modules/RowRecord.h"
#include "data/rows/DRGuide.h"

namespace Corvel::Data {

class GuideData : public RowRecord<DRGuide> {
 public:
  using RowRecord::RowRecord;

  int Group() const { return row().Group(); }
  int PrevGroup() const { return row().PrevGroup(); }
  int GuideType() const { return row().GuideType(); }
  int ToNext() const { return row().ToNext(); }
  // 1: finishing this step finishes the group.
  int FinishMark() const { return row().FinishMark(); }
  int DialogId() const { return row().DialogId(); }
  std::string_view GuideDes() const { return row().GuideDes(); }
  int GuideDesPositionY() const { return row().GuideDesPositionY(); }
  int RectWidth() const { return row().RectWidth(); }
  int RectHeight() const { return row().RectHeight(); }
  // Name of the component the step needs.
  std::string_view Form() const { return row().Form(); }
  int FuncId() const { return row().FuncId(); }
  float DelayTime() const { return row().DelayTime(); }
  int Skip() const { return row().Skip(); }
  int FigerOffsetX() const { return row().FigerOffsetX(); }
};

}  // namespace Corvel::Data
