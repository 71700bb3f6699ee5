// UIFormOpenedEventArgs: a form was opened or closed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/forms/EnumUIForm.h"

namespace Corvel {

CORVEL_EVENT_ARGS(UIFormOpenedEventArgs,
                  ((Corvel::EnumUIForm, OpenedUIForm)),
                  (OpenedUIForm),
                  ())

}  // namespace Corvel
