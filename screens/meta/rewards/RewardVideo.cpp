/*
 * Decides how a rewarded offer is paid for and reports the outcome through one callback. Show
 * looks for a player record, then a ticket, then the ad wrapper, and the first of these checks to
 * settle the matter ends the call. HasTicket reads the same count as Show, so a page can draw the
 * ticket or video icon that matches what a tap will do.
 */
#include "screens/meta/rewards/RewardVideo.h"

#include "data/modules/DataShop.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "services/sdk/OstraVantorSDK.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

namespace {

Data::DataPlayer* Player() { return GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr; }

}  // namespace

bool RewardVideo::HasTicket() {
  Data::DataPlayer* player = Player();
  return player != nullptr && player->GetSkipAdTicketCount() > 0;
}

void RewardVideo::Show(const std::string& placement, Callback callback) {
  Data::DataPlayer* player = Player();
  // This check comes before the video, so no video starts while there is no player record to read.
  if (player == nullptr) {
    Log::Error("RewardVideo: no player record; the offer '{0}' is not granted.", placement);
    if (callback) callback(false);
    return;
  }
  if (player->GetSkipAdTicketCount() > 0) {
    player->ViewAd(placement);
    if (callback) callback(true);
    return;
  }
  if (OstraVantorSDK::instance == nullptr) {
    Log::Error("RewardVideo: no ad wrapper; the video '{0}' can not be shown.", placement);
    if (callback) callback(false);
    return;
  }
  // The callback now belongs to the SDK call and must not be run or tested here afterwards.
  OstraVantorSDK::instance->ShowVideoAd(std::move(callback), placement, "", "");
}

std::string RewardVideo::Placement(Data::EnumShop shopRow) {
  const Data::DataShop* dataShop = GameEntry::Data ? GameEntry::Data->GetData<Data::DataShop>() : nullptr;
  const Data::ShopData* row = dataShop ? dataShop->GetShopData(shopRow) : nullptr;
  // Covers a missing data component, a missing shop table and a missing row alike, as each leaves
  // row null.
  if (row == nullptr) {
    Log::Error("RewardVideo: shop row {0} is missing; its video has no placement.", static_cast<int>(shopRow));
    return {};
  }
  return row->AdId();
}

}  // namespace Corvel
