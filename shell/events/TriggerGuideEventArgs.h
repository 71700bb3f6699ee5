// TriggerGuideEventArgs: start a guide group. Declared for completeness: nothing fires or hears
// it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(TriggerGuideEventArgs,
                  ((int, GuideGroupId), (Platform::UserData, UserData)),
                  (GuideGroupId),
                  ())

}  // namespace Corvel
