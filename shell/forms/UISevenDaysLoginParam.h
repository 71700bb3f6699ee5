// UISevenDaysLoginParam: how the seven-day login form was opened: by the game start, or as an
// automatic popup.
#pragma once
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UISevenDaysLoginParam,
                  ((bool, IsGameStartAutoPopup), (bool, IsAutoPopup)),
                  (IsGameStartAutoPopup, IsAutoPopup),
                  ())

}  // namespace Corvel
