// UISevenDaysCell: one day of the seven-day login popup: the day's number, its free reward and
// its video reward (an ad ticket in place of the video when the player holds one), each with a
// claim button that is live while that half is claimable (state 1) and a mask once claimed (2).
// The cell follows the ad-ticket count while it is enabled.
#pragma once
#include <string>

#include "data/modules/RewardTriple.h"
#include "platform/engine/Component.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class EventSubscriber;

class UISevenDaysCell : public Platform::Component {
 public:
  static constexpr int Locked = 0;
  static constexpr int Claimable = 1;
  static constexpr int Claimed = 2;

  // Binds the cell to day 1 to 7 and shows it; the popup calls it once per new cell.
  void ConfigureCell(int dayIndex);
  void RefreshCell();

  void OnFreeRewardClick();
  void OnAdRewardClick();

  // Grants one reward triple for `day` (the reason text), with its counter or card fly. Cards
  // add copies to the collection; kind 1 grants coins (1000) or gems (1001); anything else
  // grants nothing (logged).
  static void GrantReward(const Data::RewardTriple& reward, int day);

  int dayIndex() const { return dayIndex_; }
  Platform::Button* normalRewardBtn() const { return normal_reward_btn.Get(); }
  Platform::Button* adRewardBtn() const { return ad_reward_btn.Get(); }
  Platform::GameObject* dayMask() const { return dayMask_.Get(); }
  Platform::GameObject* normalMask() const { return normalMask_.Get(); }
  Platform::GameObject* adMask() const { return adMask_.Get(); }
  Platform::GameObject* bgFrame() const { return bg_frame.Get(); }
  Platform::GameObject* adTicketIcon() const { return ad_ticket_icon.Get(); }
  Platform::GameObject* adIcon() const { return ad_icon.Get(); }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Bind();
  void ConfigureRewards(const char* halfName, const Data::RewardTriple& reward);
  void OnTicketChange(const void* sender, Platform::Framework::GameEventArgs& e);
  // Grants the video half of `day` when it is still claimable (a second video in flight, or a
  // ticket spent meanwhile, must not grant it twice), then refreshes the cells of that day.
  static void GrantAdReward(int day);

  int dayIndex_ = 0;
  bool bound_ = false;
  EventSubscriber* eventSubscriber = nullptr;
  Platform::ComponentRef<Platform::Text> day_index_text;
  Platform::ComponentRef<Platform::Button> normal_reward_btn, ad_reward_btn;
  Platform::GameObjectRef dayMask_, normalMask_, adMask_, bg_frame, ad_ticket_icon, ad_icon;
  int freeListener_ = 0, adListener_ = 0;
};

}  // namespace Corvel
