// RefreshMainFormRedPointEventArgs: a main-form red point to open, close or set from data.
#pragma once
#include "shell/events/EventArgsDeclaration.h"
#include "shell/events/RedPointTypeEnum.h"
#include "shell/events/RefreshRedPointRule.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshMainFormRedPointEventArgs,
                  ((Corvel::RedPointTypeEnum, RedPointType), (Corvel::RefreshRedPointRule, Rule)),
                  (RedPointType, Rule),
                  ())

}  // namespace Corvel
