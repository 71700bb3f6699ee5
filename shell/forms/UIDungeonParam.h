// UIDungeonParam: what the dungeon-prepare form opens with: dungeon or boss event, and whether
// entering costs nothing.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UIDungeonParam,
                  ((Data::LevelType, DungeonType, Data::LevelType::MainLine), (bool, IsFreeEnter)),
                  (DungeonType, IsFreeEnter),
                  ())

}  // namespace Corvel
