// RedPointTypeEnum: the red points the main form and its pages can show.
#pragma once

namespace Corvel {

enum class RedPointTypeEnum : int {
  MainFormShop = 1,
  MainFormCardSkill = 2,
  MainFormUBattlePrepare = 3,
  MainFormDungeon = 4,
  DungeonFormEvents = 5,
  DungeonFormResearch = 6,
  SevenDaysLogin = 7,
  ShareRedPoint = 8,
  OnlineRedPoint = 9,
  PassRedPoint = 10,
  BlessRedPoint = 11,
};

}  // namespace Corvel
