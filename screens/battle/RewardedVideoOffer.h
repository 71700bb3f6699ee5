// RewardedVideoOffer: the ad-ticket rule every rewarded-video offer of the battle screens
// follows. With an ad ticket, one is spent (DataPlayer::ViewAd) and the result is true at once,
// inside the call. Otherwise the ad wrapper shows a video for the offer's placement (the AdId of
// its shop row) and the result comes later, exactly once. While a video plays the "Music" group
// is silent; when it ends the group gets back the volume it had, and the settings never see the
// temporary mute, so a player who turned the music down or off keeps it that way.
// One video is outstanding at a time: asking again while one plays settles the earlier request
// as not earned first (the ad wrapper would drop its callback), so no screen waits for good.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/modules/EnumShop.h"

namespace Corvel {

class RewardedVideoOffer {
 public:
  using Result = std::function<void(bool earned)>;

  static constexpr const char* MusicGroup = "Music";

  // The AdId of the shop row; empty (and logged) when the row is missing.
  static std::string PlacementOf(Data::EnumShop row);
  // A row whose AdId is a format: "{0}" receives `formatArgument` (the day of a daily offer).
  // An AdId that is not such a format is logged and used as it is.
  static std::string PlacementOf(Data::EnumShop row, int formatArgument);
  // Applies the rule for the offer of `row`. A missing row, or no ad wrapper to show a video,
  // is logged and answers false at once.
  static void Watch(Data::EnumShop row, Result onResult);
  // The same for a placement built from a row's AdId (for example one per pass level). An empty
  // placement answers false at once.
  static void WatchPlacement(const std::string& placement, Result onResult);
  static bool IsVideoPending() { return pending_.has_value(); }
  // Drops a pending request unanswered, as a new run of the game starts with none.
  static void Reset() { pending_.reset(); }

 private:
  struct Pending {
    std::uint64_t serial = 0;
    Result onResult;
    std::optional<float> musicVolume;  // the group's volume before the mute
  };
  static void Settle(std::uint64_t serial, bool earned);
  static std::optional<float> MuteMusic();
  static void RestoreMusic(std::optional<float> volume);

  static inline std::optional<Pending> pending_;
  static inline std::uint64_t nextSerial_ = 0;
};

}  // namespace Corvel
