// UIUnlockCardSkillRewardForm: the card feature's one-time gem reward (form 127), offered when the
// card page first opens. Its one button claims the gems of the Card_Unlock function row, marks
// the reward taken and saves, tells the card page (which may point the guide at the one-draw
// button), flies the gems to the counter and closes.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Text;
}  // namespace Corvel::Platform

namespace Corvel {

class UIUnlockCardSkillRewardForm : public UGuiFormEx {
 public:
  static constexpr int TitleWord = 126;
  static constexpr int DescribeWord = 127;
  static constexpr int ClaimWord = 128;
  static constexpr int FlyPieces = 6;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnClaimBtnClick();
  // Gems of the reward: RewardValue of the Card_Unlock row; 0 (logged) without the row.
  static int RewardGems();

 private:
  Platform::Button* claimBtn_ = nullptr;
  Platform::Text* titleText_ = nullptr;
  Platform::Text* describe_ = nullptr;
  Platform::Text* claimText_ = nullptr;
  Platform::Text* rewardNum_ = nullptr;
  bool claimed_ = false;
};

}  // namespace Corvel
