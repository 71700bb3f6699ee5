// LanguageChangeEventArgs: the language changed.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(LanguageChangeEventArgs,
                  (),
                  (),
                  ())

}  // namespace Corvel
