/*
 * Resolves a rewarded offer from the player record or the ad SDK, and builds the placement text
 * that both receive. A page gets the text from Placement, which reads the shop table, and hands it
 * to ShowVideoOrSpendTicket with a callback. The callback may run before that call returns, so the
 * caller must have its own state ready first.
 */
#include "screens/meta/rewards/MetaAdTicketRule.h"

#include <fmt/format.h>

#include "data/modules/DataShop.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "services/sdk/OstraVantorSDK.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;

void MetaAdTicketRule::ShowVideoOrSpendTicket(const std::string& placement, std::function<void(bool)> onResult) {
  auto* player = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  // A missing player record counts as having no ticket, so the offer goes on to the video.
  if (player != nullptr && player->GetSkipAdTicketCount() > 0) {
    player->ViewAd(placement);
    if (onResult) onResult(true);
    return;
  }
  if (OstraVantorSDK::instance == nullptr) {
    Log::Error("No ad wrapper to show the video '{0}'; nothing is granted.", placement);
    if (onResult) onResult(false);
    return;
  }
  // The callback is moved into the SDK call, so onResult must not be used after this line.
  OstraVantorSDK::instance->ShowVideoAd(std::move(onResult), placement, "", "");
}

std::string MetaAdTicketRule::Placement(int shopRowId) {
  auto* shop = GameEntry::Data ? GameEntry::Data->GetData<Data::DataShop>() : nullptr;
  const Data::ShopData* row = shop ? shop->GetShopData(shopRowId) : nullptr;
  if (row == nullptr) {
    Log::Error("Shop row {0} is missing: its video has no placement.", shopRowId);
    return {};
  }
  return row->AdId();
}

// The format comes from a table, so it can only be checked at run time. For example, "level_{0}"
// with 7 gives "level_7", text without a placeholder comes back unchanged, and a malformed one is
// logged and returned as it stands.
std::string MetaAdTicketRule::Placement(int shopRowId, int formatArgument) {
  const std::string format = Placement(shopRowId);
  try {
    return fmt::format(fmt::runtime(format), formatArgument);
  } catch (const fmt::format_error&) {
    Log::Error("Shop row {0}'s placement '{1}' is not a format with one number.", shopRowId, format);
    return format;
  }
}

}  // namespace Corvel
