// DungeonEventRules: the dungeon and boss events' decisions, apart from the forms: what differs
// between the two kinds, the daily flip that gives each kind its free entry again, the daily
// reset of the key video, which enter button the entry popup shows, and a kind's progress fields
// in the player's record.
#pragma once
#include <string>

#include "data/modules/LevelType.h"
#include "data/player/DataPlayer.h"
#include "data/player/UserData.h"
#include "platform/core/DateTime.h"

namespace Corvel {

class DungeonEventRules {
 public:
  // What differs between the dungeon event and the boss event.
  struct Kind {
    Data::LevelType type;
    int levelsPerTier;
    const char* progressFormat;  // the card's "{0}/10"
    const char* cardTierKey;     // the card's tier text
    const char* popupTitleKey;
    const char* popupIcon;  // in atlas "DungeonForm"
    const char* rewardTitleKey;
    const char* keySpendReason;
  };
  // Boss for Boss; the dungeon event for any other type.
  static const Kind& KindOf(Data::LevelType type);

  // The key video can be watched once a day.
  static constexpr int MaxAdsPerDay = 1;
  static constexpr const char* LastCheckDateKey = "LastCheckDate";
  static constexpr int KeysPerVideo = 2;

  // When the day of the month of `now` differs from the stored event time's: toggles
  // dungeonOrBoss, stores `now` and gives each kind one free entry. Nothing is saved here.
  static bool DailyFlip(Data::UserData& user, const Platform::DateTime& now);
  // When `lastCheckDate` ("yyyyMMdd") is not the date of `now`: the key video is available
  // again. Returns the date text to store, or empty when nothing changed.
  static std::string KeyVideoReset(Data::UserData& user, const std::string& lastCheckDate,
                                   const Platform::DateTime& now);

  // A card's enter button takes taps with a free entry, a key, or the day's key video unused.
  static bool CardEnterable(const Data::UserData& user, bool isFreeEnter) {
    return isFreeEnter || user.dungeonKey > 0 || user.watchAdAwardKeyCount <= 0;
  }

  enum class EnterButton { Free, Key, Video, NoWay };
  // Which enter button the popup shows: the normal one with its free label or its key info, the
  // video one, or (nothing left today) the normal one with its key info, disabled.
  static EnterButton ChooseEnterButton(const Data::UserData& user, bool isFreeEnter);

  // The kind's fields of the record.
  static int FreeEntries(const Data::UserData& user, Data::LevelType type);
  static int ReachedTier(const Data::UserData& user, Data::LevelType type);
  static int HighestLevel(const Data::UserData& user, Data::LevelType type);
  // Uses a free entry (never below 0) or spends a key (with its change event), and puts the
  // kind's level back to 1.
  static void SpendEntry(Data::DataPlayer& player, Data::LevelType type, bool isFreeEnter);

  // The level count shown for a tier: the reached level on the reached tier, the full count on
  // an earlier one (each is within 0 and the count).
  static int ShownLevel(const Kind& kind, int shownTier, int reachedTier, int highestLevel);
};

}  // namespace Corvel
