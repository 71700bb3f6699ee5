// TextAppearEventArgs: an effect text appears at a world position. Declared for completeness:
// nothing fires or hears it.
#pragma once
#include "data/modules/EnumEffectType.h"
#include "platform/engine/Math.h"
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(TextAppearEventArgs,
                  ((Data::EnumEffectType, EffectType), (Platform::Vector2, Position)),
                  (EffectType, Position),
                  ())

}  // namespace Corvel
