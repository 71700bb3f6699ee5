/*
 * Answers a video offer either at once or when its video ends, with one pending request shared by
 * all callers. Watch turns a shop row into a placement, and WatchPlacement tries the immediate
 * answers before it stores the callback under a new serial, mutes the music and shows the video.
 * Settle then closes the request that has that serial.
 */
#include "screens/battle/RewardedVideoOffer.h"

#include <fmt/format.h>

#include "data/modules/DataShop.h"
#include "data/modules/ShopData.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "screens/battle/BattleScreenKit.h"
#include "services/sdk/OstraVantorSDK.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

std::string RewardedVideoOffer::PlacementOf(Data::EnumShop row) {
  Data::DataShop* shop = BattleScreenKit::Shop();
  const Data::ShopData* data = shop != nullptr ? shop->GetShopData(row) : nullptr;
  if (data == nullptr) {
    Log::Error("Shop row {0} is missing; its video offer is not available.", static_cast<int>(row));
    return {};
  }
  return std::string(data->AdId());
}

std::string RewardedVideoOffer::PlacementOf(Data::EnumShop row, int formatArgument) {
  // A missing row gives an empty string, which formats to an empty string, so WatchPlacement still
  // answers false for it.
  const std::string format = PlacementOf(row);
  try {
    return fmt::format(fmt::runtime(format), formatArgument);
  } catch (const fmt::format_error&) {
    Log::Error("Shop row {0}'s placement '{1}' is not a format with one number.", static_cast<int>(row), format);
    return format;
  }
}

void RewardedVideoOffer::Watch(Data::EnumShop row, Result onResult) { WatchPlacement(PlacementOf(row), std::move(onResult)); }

void RewardedVideoOffer::WatchPlacement(const std::string& placement, Result onResult) {
  // Holds onResult by reference, so it may only be used before onResult is moved into pending_
  // below.
  auto answer = [&onResult](bool earned) {
    if (onResult) onResult(earned);
  };
  Data::DataPlayer* player = BattleScreenKit::Player();
  if (placement.empty() || player == nullptr) {
    answer(false);
    return;
  }
  // Tested before the ad wrapper, so a ticket works without one. A video already pending is left
  // as it is.
  if (player->GetSkipAdTicketCount() > 0) {
    player->ViewAd(placement);
    answer(true);
    return;
  }
  if (OstraVantorSDK::instance == nullptr) {
    Log::Error("No ad wrapper to show the video '{0}'.", placement);
    answer(false);
    return;
  }
  // Settling the earlier request also restores the music, so MuteMusic below records the real
  // volume. In the other order it would record 0 and the music would stay silent.
  if (pending_) Settle(pending_->serial, false);
  const std::uint64_t serial = ++nextSerial_;
  pending_ = Pending{serial, std::move(onResult), MuteMusic()};
  // pending_ is filled before this call, so an answer given inside ShowVideoAd already finds its
  // request.
  OstraVantorSDK::instance->ShowVideoAd([serial](bool earned) { Settle(serial, earned); }, placement, "", "");
}

void RewardedVideoOffer::Settle(std::uint64_t serial, bool earned) {
  // A late answer to a request already settled changes nothing.
  if (!pending_ || pending_->serial != serial) return;
  // Moved out and cleared before the callback runs, so a callback that starts another video does
  // not have its new request wiped.
  Pending done = std::move(*pending_);
  pending_.reset();
  RestoreMusic(done.musicVolume);
  if (done.onResult) done.onResult(earned);
}

// No value means there was no group to mute, and RestoreMusic then does nothing. A volume of 0 is
// a real value and is put back as 0.
std::optional<float> RewardedVideoOffer::MuteMusic() {
  Platform::Framework::SoundGroup* group =
      GameEntry::Sound != nullptr ? GameEntry::Sound->GetSoundGroup(MusicGroup) : nullptr;
  if (group == nullptr) return std::nullopt;
  const float volume = group->Volume();
  group->SetVolume(0);
  return volume;
}

void RewardedVideoOffer::RestoreMusic(std::optional<float> volume) {
  if (!volume) return;
  if (Platform::Framework::SoundGroup* group =
          GameEntry::Sound != nullptr ? GameEntry::Sound->GetSoundGroup(MusicGroup) : nullptr)
    group->SetVolume(*volume);
}

}  // namespace Corvel
