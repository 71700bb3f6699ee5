// UIMainParam: what the main form opens with: the battle controller of the level procedure.
#pragma once
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

class LevelControl;

CORVEL_FORM_PARAM(UIMainParam,
                  ((Corvel::LevelControl*, LevelControl, nullptr)),
                  (LevelControl),
                  ())

}  // namespace Corvel
