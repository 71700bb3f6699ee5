// PlayerTicketSkipAdChangeEventArgs: skip-ad tickets changed; UserData is never set.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(PlayerTicketSkipAdChangeEventArgs,
                  ((Platform::UserData, UserData)),
                  (),
                  ())

}  // namespace Corvel
