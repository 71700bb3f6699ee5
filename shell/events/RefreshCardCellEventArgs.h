// RefreshCardCellEventArgs: redraw the inventory cell of this card.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(RefreshCardCellEventArgs,
                  ((int, CardId)),
                  (CardId),
                  ())

}  // namespace Corvel
