// HidePayMoneyEventArgs: hide the payment view of a room (-1 after Clear). Declared for
// completeness: nothing fires or hears it.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(HidePayMoneyEventArgs,
                  ((int, RoomSid)),
                  (RoomSid),
                  ((RoomSid, -1)))

}  // namespace Corvel
