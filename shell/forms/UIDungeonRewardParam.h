// UIDungeonRewardParam: what the dungeon reward form opens with: the event kind and its tier.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UIDungeonRewardParam,
                  ((Data::LevelType, DungeonType, Data::LevelType::MainLine), (int, Tier)),
                  (DungeonType, Tier),
                  ())

}  // namespace Corvel
