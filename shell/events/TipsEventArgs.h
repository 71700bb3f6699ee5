// TipsEventArgs: show a floating tip text.
#pragma once
#include <string>

#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(TipsEventArgs,
                  ((std::string, tipsText)),
                  (tipsText),
                  ())

}  // namespace Corvel
