/*
 * Holds the daily and per-entry rules of the two events as static functions that work on the
 * player's record they are given. DailyFlip and KeyVideoReset renew what a new day gives back,
 * ChooseEnterButton ranks the ways in, and SpendEntry takes the one chosen. The remaining
 * functions pick the texts, limits and progress fields that belong to a level type.
 */
#include "screens/meta/dungeons/DungeonEventRules.h"

#include <algorithm>

namespace Corvel {

using Data::LevelType;

const DungeonEventRules::Kind& DungeonEventRules::KindOf(LevelType type) {
  static const Kind dungeon{LevelType::Dungeon,
                            10,
                            "{0}/10",
                            "UIDungeonsForm_dungeon_info_dungeon_tier_info",
                            "UIDungonPrepareForm_title_text_title",
                            "dxc_tubiao_1",
                            "UIDungonRewardForm_popup_bg_title_dungeon",
                            "3201"};
  static const Kind boss{LevelType::Boss,
                         7,
                         "{0}/7",
                         "UIDungeonsForm_boss_info_boss_tier_info",
                         "UIDungonRewardForm_popup_bg_title",
                         "dxc_tubiao_2",
                         "UIDungonRewardForm_popup_bg_title",
                         "3202"};
  return type == LevelType::Boss ? boss : dungeon;
}

bool DungeonEventRules::DailyFlip(Data::UserData& user, const Platform::DateTime& now) {
  // Only the day of the month counts: the same day of a later month restores nothing.
  if (now.Day() == user.dungeonBossEventTime.Day()) return false;
  // Switches between 0 and 1 on each flip.
  user.dungeonOrBoss = (user.dungeonOrBoss + 1) % 2;
  user.dungeonBossEventTime = now;
  // Set to 1 and not added to, so unused free entries do not pile up over the days.
  user.dungeonFreeTime = 1;
  user.bossFreeTime = 1;
  return true;
}

std::string DungeonEventRules::KeyVideoReset(Data::UserData& user, const std::string& lastCheckDate,
                                             const Platform::DateTime& now) {
  std::string today = now.ToString("yyyyMMdd");
  // The caller must store the returned date. If it did not, the next call would clear the count
  // again and the video would be open once more the same day.
  if (today == lastCheckDate) return {};
  user.watchAdAwardKeyCount = 0;
  return today;
}

DungeonEventRules::EnterButton DungeonEventRules::ChooseEnterButton(const Data::UserData& user, bool isFreeEnter) {
  // The order is the rule: a free entry goes before a key, and the video is offered only when no
  // key is left.
  if (isFreeEnter) return EnterButton::Free;
  if (user.dungeonKey > 0) return EnterButton::Key;
  if (user.watchAdAwardKeyCount <= 0) return EnterButton::Video;
  return EnterButton::NoWay;
}

int DungeonEventRules::FreeEntries(const Data::UserData& user, LevelType type) {
  return type == LevelType::Boss ? user.bossFreeTime : user.dungeonFreeTime;
}

int DungeonEventRules::ReachedTier(const Data::UserData& user, LevelType type) {
  return type == LevelType::Boss ? user.currentBossEventTier : user.currentDungeonEventTier;
}

int DungeonEventRules::HighestLevel(const Data::UserData& user, LevelType type) {
  return type == LevelType::Boss ? user.currentBossEventHighestLevel : user.currentDungeonEventHighestLevel;
}

void DungeonEventRules::SpendEntry(Data::DataPlayer& player, LevelType type, bool isFreeEnter) {
  Data::UserData& user = player.userData;
  const bool boss = type == LevelType::Boss;
  int& freeEntries = boss ? user.bossFreeTime : user.dungeonFreeTime;
  // isFreeEnter must match the button that was shown. This function does not look at dungeonKey
  // itself, so the caller checks beforehand that there is a key to spend.
  if (isFreeEnter)
    freeEntries = std::max(0, freeEntries - 1);
  else
    player.AddDungeonKey(-1, KindOf(type).keySpendReason, "", true);
  (boss ? user.currentBossEventLevel : user.currentDungeonEventLevel) = 1;
}

int DungeonEventRules::ShownLevel(const Kind& kind, int shownTier, int reachedTier, int highestLevel) {
  // With 10 levels per tier, reached tier 3 and highest level 4, tier 2 shows 10 and tier 3 shows
  // 4. The clamp turns a stored 12 into 10.
  const int level = shownTier < reachedTier ? kind.levelsPerTier : highestLevel;
  return std::clamp(level, 0, kind.levelsPerTier);
}

}  // namespace Corvel
