/*
 * Pays the one-time gem reward on a tap and shuts the popup. OnInit finds the widgets, OnOpen
 * clears the claim guard, attaches the button and shows the amount, and OnClose detaches the
 * button. Two guards keep the payment single: claimed_ covers the current opening, and the
 * Card_Unlock flag in the player's record covers later ones.
 */
#include "screens/meta/cards/UIUnlockCardSkillRewardForm.h"

#include <fmt/format.h>

#include "data/modules/DataFunction.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/cards/CardSkillGemFly.h"
#include "screens/meta/cards/CardSkillScreenKit.h"
#include "shell/events/UIUnlockCardSkillRewardFormCloseEventArgs.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIUnlockCardSkillRewardForm)

using Platform::Log;
using Kit = CardSkillScreenKit;

void UIUnlockCardSkillRewardForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetOrAddComponent<UIBehavior>();
  ui->Build();
  claimBtn_ = ui->FindButton("claim_btn");
  titleText_ = ui->FindTextMeshProUGUI("title_text");
  describe_ = ui->FindTextMeshProUGUI("describe");
  claimText_ = ui->FindTextMeshProUGUI("claim_text");
  rewardNum_ = ui->FindTextMeshProUGUI("reward_num");
  if (claimBtn_ == nullptr) Log::Error("UIUnlockCardSkillRewardForm '{0}' has no \"claim_btn\".", name());
}

int UIUnlockCardSkillRewardForm::RewardGems() {
  const Data::DataFunction* functions = Kit::Functions();
  const Data::FunctionData* row = functions != nullptr ? functions->GetFunctionData(Data::EnumFunction::Card_Unlock) : nullptr;
  if (row == nullptr) {
    Log::Error("UIUnlockCardSkillRewardForm: there is no Card_Unlock function row; the reward is 0 gems.");
    return 0;
  }
  return row->RewardValue();
}

void UIUnlockCardSkillRewardForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Each opening starts unclaimed; the flag in the player's record still stops a second payment.
  claimed_ = false;
  if (claimBtn_ != nullptr) {
    // Clearing first leaves exactly one listener, so a tap runs the claim once.
    claimBtn_->onClick().RemoveAllListeners();
    claimBtn_->onClick().AddListener([this] { OnClaimBtnClick(); });
  }
  Kit::SetWord(titleText_, TitleWord);
  Kit::SetWord(describe_, DescribeWord);
  Kit::SetWord(claimText_, ClaimWord);
  Kit::SetText(rewardNum_, fmt::format("x{0}", RewardGems()));
}

void UIUnlockCardSkillRewardForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  if (claimBtn_ != nullptr) claimBtn_->onClick().RemoveAllListeners();
}

void UIUnlockCardSkillRewardForm::OnClaimBtnClick() {
  Kit::PlayClick();
  Data::DataPlayer* player = Kit::Player();
  // A second tap while the popup fades out must not pay twice.
  if (player == nullptr || claimed_) return;
  auto& rewards = player->userData.unlockRewardInfo;
  // An entry stored as false counts as not taken. The search uses find because operator[] would
  // add an entry to the record.
  if (auto taken = rewards.find(Data::EnumFunction::Card_Unlock); taken != rewards.end() && taken->second) {
    Log::Warning("UIUnlockCardSkillRewardForm: the card reward was already taken; nothing is paid.");
    Close();
    return;
  }
  // Set before the payment, so a further tap during this opening returns at the check above.
  claimed_ = true;
  const int reward = RewardGems();
  player->AddGem(reward, "Card", "Card_Unlock", false);
  rewards[Data::EnumFunction::Card_Unlock] = true;
  // Saving after both changes stores the gems and the taken flag together. The close event
  // follows, so its listeners see the reward as taken.
  player->SaveData();
  Kit::Fire(this, UIUnlockCardSkillRewardFormCloseEventArgs::Create());
  // The gem count is read after AddGem, so it includes the reward: 100 gems and a reward of 20
  // pass 120 here.
  CardSkillGemFly::Play(reward, FlyPieces, player->userData.gem);
  Close();
}

}  // namespace Corvel
