// UIUnlockUIBattleUpgradeRewardForm: the workshop's first-visit coin gift (form 126). Its only
// way out is the claim button, which grants the coins of function row 1, stores the gift as
// taken, saves and flies the granted amount to the coin counter.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
}

namespace Corvel {

class UIUnlockUIBattleUpgradeRewardForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void OnClaimBtnClick();
  // RewardValue of function row 1 (Upgrade_Unlock); 0 (logged) without the row.
  static int GiftAmount();

 private:
  Platform::Button* claimBtn = nullptr;
  bool claimed = false;
};

}  // namespace Corvel
