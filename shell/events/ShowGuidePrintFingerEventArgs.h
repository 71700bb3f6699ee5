// ShowGuidePrintFingerEventArgs: point the tutorial finger at the target for this step.
#pragma once
#include "data/player/GuideStep.h"
#include "platform/engine/Transform.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(ShowGuidePrintFingerEventArgs,
                  ((Platform::Transform*, Target), (Data::GuideStep, guideStep)),
                  (Target, guideStep),
                  ())

}  // namespace Corvel
