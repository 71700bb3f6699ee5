// MetaAdTicketRule: how the pages between battles take a rewarded video. With an ad ticket in
// hand the ticket is spent in its place (DataPlayer::ViewAd, which logs the placement) and the
// result is true at once; otherwise the SDK shows the video and the result comes when it ends
// (true: the reward is earned). Without an SDK the result is false at once (logged).
#pragma once
#include <functional>
#include <string>

namespace Corvel {

class MetaAdTicketRule {
 public:
  static void ShowVideoOrSpendTicket(const std::string& placement, std::function<void(bool)> onResult);
  // The placement of a shop row's video offer: its AdId, with "{0}" filled when given.
  static std::string Placement(int shopRowId);
  static std::string Placement(int shopRowId, int formatArgument);
};

}  // namespace Corvel
