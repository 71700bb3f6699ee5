/*
 * Turns a shop row into a video placement and settles whether a request for that placement is
 * answered at once or handed to the ad wrapper.
 */
#include "screens/meta/pagekit/VideoReward.h"

#include "data/modules/DataShop.h"
#include "data/modules/ShopData.h"
#include "platform/core/Log.h"
#include "screens/meta/pagekit/PageKit.h"
#include "services/sdk/OstraVantorSDK.h"

namespace Corvel {

using Platform::Log;

std::string VideoReward::PlacementOf(Data::EnumShop row) {
  auto* shop = PageKit::Module<Data::DataShop>();
  const Data::ShopData* data = shop != nullptr ? shop->GetShopData(row) : nullptr;
  if (data == nullptr) {
    Log::Error("Shop row {0} is missing; its video placement is empty.", static_cast<int>(row));
    return {};
  }
  return data->AdId();
}

void VideoReward::Show(const std::string& placement, Answer answer) {
  // Tolerates an empty answer. It holds the parameter by reference, so it may only be used inside
  // this call and before the answer is moved away below.
  auto reply = [&answer](bool earned) {
    if (answer) answer(earned);
  };
  Data::DataPlayer* player = PageKit::Player();
  if (player == nullptr) {
    Log::Error("No player record: the video '{0}' grants nothing.", placement);
    reply(false);
    return;
  }
  if (player->GetSkipAdTicketCount() > 0) {
    // The ticket is used up before the answer runs, so a callback that reads the ticket count sees
    // the new one.
    player->ViewAd(placement);
    reply(true);
    return;
  }
  if (OstraVantorSDK::instance == nullptr) {
    Log::Error("No ad wrapper to show the video '{0}'.", placement);
    reply(false);
    return;
  }
  OstraVantorSDK::instance->ShowVideoAd(std::move(answer), placement, "", "");
}

}  // namespace Corvel
