// GuideStepName: the names of the tutorial steps as the analytics guide events spell them
// ("Battle", "SummonUnit", ...), and the event's step text: the name, "_" and the number.
#pragma once
#include <string>

#include "data/player/GuideStep.h"

namespace Corvel::Data {

class GuideStepName {
 public:
  // The enumerator's name; "" for a value outside the enumeration.
  static std::string Of(GuideStep step);
  // "Battle_1", "UpgradeUnlock_3", ...
  static std::string LogName(GuideStep step);
};

}  // namespace Corvel::Data
