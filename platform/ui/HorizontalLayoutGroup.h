// HorizontalLayoutGroup: lays its children out in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Corvel::Platform {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Corvel::Platform
