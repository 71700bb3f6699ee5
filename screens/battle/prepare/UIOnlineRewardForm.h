// UIOnlineRewardForm: the popup behind the battle page's online button. One cell per online
// reward row (cell i shows reward i + 1): the minutes of online play it needs, the reward (gems,
// coins or a card) and a claim button that is usable once the battle controller has marked the
// reward reached. A claim grants the reward, flies it to its counter, marks it claimed and
// saves at once.
#pragma once
#include <cstdint>
#include <string>

#include "data/modules/RewardTriple.h"
#include "platform/framework/GameEventArgs.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class ScrollRect;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataCard;
class DataOnlineReward;
class DataPlayer;
}  // namespace Corvel::Data

namespace Corvel {

class UIBehavior;

class UIOnlineRewardForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 393;
  static constexpr int RewardTipWord = 386;
  static constexpr int ClaimWord = 394;
  static constexpr int ClaimedWord = 395;
  // The English texts of the three cell words; what is shown is always the localized word.
  static constexpr const char* OnlineRewardTipText = "Claim online in {0} minutes";
  static constexpr const char* OnlineRewardClaimText = "Claim";
  static constexpr const char* OnlineRewardClaimedText = "Claimed";
  static constexpr int FlyPieces = 6;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // The cell of a reward id (child id - 1 of "Content"); null when the layout has no such cell.
  Platform::Transform* CellOf(int rewardId) const;
  // A claim of the cell's reward, as its button does it.
  void Claim(int rewardId);

  // The counter events of a gem grant of `delta` ending at `balanceAfter`: one per landing icon,
  // no first event (ItemUIChangeEventArgs, 64-bit counts).
  static void PlayGemCount(std::int64_t delta, std::int64_t balanceAfter);

 private:
  void FillCell(int rewardId);
  void RefreshClaimButton(int rewardId);
  void FillRewardView(Platform::Transform& cell, const Data::RewardTriple& reward);
  void Grant(int rewardId, const Data::RewardTriple& reward);
  void OnOnlineReward(const void* sender, Platform::Framework::GameEventArgs& e);

  UIBehavior* uiBehavior = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataOnlineReward* dataOnlineReward = nullptr;
  Data::DataCard* dataCard = nullptr;
  Platform::Button* closeBtn = nullptr;
  Platform::Transform* onlineRewardContent = nullptr;
  Platform::Text* titleText = nullptr;
  Platform::ScrollRect* onlineRewardScrollRect = nullptr;
  Platform::Transform* popupBg = nullptr;
};

}  // namespace Corvel
