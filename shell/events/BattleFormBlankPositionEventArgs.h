// BattleFormBlankPositionEventArgs: the two panels that bound the free battle area.
#pragma once
#include "platform/engine/Transform.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BattleFormBlankPositionEventArgs,
                  ((Platform::Transform*, TopInfo), (Platform::Transform*, BottomInfo)),
                  (TopInfo, BottomInfo),
                  ())

}  // namespace Corvel
