/*
 * Shows the coin gift and pays it out once per opening. Opening clears the claimed mark, attaches
 * the claim handler and fills the texts. A claim adds the coins, marks the gift as taken in the
 * player's record, saves and closes, and closing detaches the handler again. The amount shown and
 * the amount granted both come from GiftAmount.
 */
#include "screens/meta/workshop/UIUnlockUIBattleUpgradeRewardForm.h"

#include <string>

#include "data/modules/DataFunction.h"
#include "data/modules/EnumFunction.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/pagekit/PageCounterFly.h"
#include "screens/meta/pagekit/PageKit.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIUnlockUIBattleUpgradeRewardForm)

using Platform::Log;

void UIUnlockUIBattleUpgradeRewardForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  claimBtn = behavior->FindButton("claim_btn");
}

void UIUnlockUIBattleUpgradeRewardForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  // Cleared on each opening, not in OnInit, because a form opened again would otherwise ignore its
  // claim button.
  claimed = false;
  // Paired with the removal in OnClose; without it, a second opening would add a second handler.
  if (claimBtn != nullptr) claimBtn->onClick().AddListener([this] { OnClaimBtnClick(); });
  if (auto* behavior = gameObject().GetComponent<UIBehavior>()) {
    PageKit::SetText(behavior->FindTextMeshProUGUI("title_text"),
                     PageKit::Word("UIUnlockUIBattleUpgradeRewardForm_title_bg_title_text"));
    PageKit::SetText(behavior->FindTextMeshProUGUI("describe"),
                     PageKit::Word("UIUnlockUIBattleUpgradeRewardForm_battle_popup_bg_describe"));
    PageKit::SetText(behavior->FindTextMeshProUGUI("claim_text"),
                     PageKit::Word("UIUnlockUIBattleUpgradeRewardForm_claim_btn_Text"));
    // A reward of 500 reads "x500"; a missing function row reads "x0".
    PageKit::SetText(behavior->FindTextMeshProUGUI("reward_num"), "x" + std::to_string(GiftAmount()));
  }
}

int UIUnlockUIBattleUpgradeRewardForm::GiftAmount() {
  auto* functions = PageKit::Module<Data::DataFunction>();
  const Data::FunctionData* row = functions != nullptr ? functions->GetFunctionData(Data::EnumFunction::Upgrade_Unlock) : nullptr;
  if (row == nullptr) {
    Log::Error("Function row 1 is missing: the workshop gift grants no coins.");
    return 0;
  }
  return row->RewardValue();
}

void UIUnlockUIBattleUpgradeRewardForm::OnClaimBtnClick() {
  Data::DataPlayer* player = PageKit::Player();
  // A second tap during the close's fade takes nothing more.
  if (claimed || player == nullptr) return;
  // Set before anything is granted, so a later tap stops at the check above. Without a player the
  // mark stays false and the form stays open.
  claimed = true;
  PageKit::PlayClick();
  const int amount = GiftAmount();
  player->AddCoin(BIorF(amount), "WorkShop", "Upgrade_Unlock", true);
  player->userData.unlockRewardInfo[Data::EnumFunction::Upgrade_Unlock] = true;
  // Saved after both the coins and the taken mark, so one save covers the two.
  player->SaveData();
  if (amount > 0) PageCounterFly::Play(ItemType::COIN, amount, player->userData.coinNum);
  Close();
}

void UIUnlockUIBattleUpgradeRewardForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Clears every listener of the button, including one added from elsewhere.
  if (claimBtn != nullptr) claimBtn->onClick().RemoveAllListeners();
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
