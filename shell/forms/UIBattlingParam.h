// UIBattlingParam: what the battling HUD opens with: the outcome so far and which level runs.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UIBattlingParam,
                  ((bool, IsWin), (Data::LevelType, BattleType, Data::LevelType::MainLine), (int, CurrentEpisode),
                   (int, CurrentLevel), (int, CurrentBossMainLineLevel)),
                  (IsWin, BattleType, CurrentEpisode, CurrentLevel, CurrentBossMainLineLevel),
                  ())

}  // namespace Corvel
