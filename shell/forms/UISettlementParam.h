// UISettlementParam: what the settlement form opens with: the outcome, the level and the
// rewards to grant.
#pragma once
#include "data/modules/LevelType.h"
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UISettlementParam,
                  ((bool, IsBattleSuccess, false), (Data::LevelType, SettlementLevelType, Data::LevelType::MainLine),
                   (int, RewardNum, 0), (int, RewardGemNum), (int, RewardPotionNum), (int, CurrentEpisode),
                   (int, CurrentEpisodeLevel)),
                  (IsBattleSuccess, SettlementLevelType, CurrentEpisode, CurrentEpisodeLevel, RewardNum, RewardGemNum,
                   RewardPotionNum),
                  ((IsBattleSuccess, false), (SettlementLevelType, Data::LevelType::MainLine), (RewardNum, 0)))

}  // namespace Corvel
