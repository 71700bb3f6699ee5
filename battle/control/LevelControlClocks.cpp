// LevelControl: the card-skill attack counters and the battle clocks (day change, online-time
// rewards, battle-pass missions). The frame step and the one-second tick already call these;
// their rules are not built yet, so each does nothing for now.
#include "battle/control/LevelControl.h"

namespace Corvel {

using Platform::Framework::GameEventArgs;

void LevelControl::CheckAndFireDayChangeEvent() {}

void LevelControl::CheckAndFireMinuteChangeEvent() {}

void LevelControl::InitUserExpDic() {}

void LevelControl::InitPassMission() {}

void LevelControl::OnPassMissionValueChange(const void*, GameEventArgs&) {}

void LevelControl::OnWatchAdSucceed(const void*, GameEventArgs&) {}

}  // namespace Corvel
