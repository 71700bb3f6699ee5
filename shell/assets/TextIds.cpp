#include "shell/assets/TextIds.h"

#include <string>

#include "platform/services/LocalizationPackage.h"

namespace Corvel {

const std::vector<TextIds::Entry>& TextIds::Entries() {
  static const std::vector<Entry> entries{
      // Consent form shown at the first start.
      {30, "UIAgreementForm_titleBg_title"},
      {31, "UIAgreementForm_popup_bg_des"},
      {32, "UIAgreementForm_TermsService_Text"},
      {33, "UIAgreementForm_PrivacyPolicy_Text"},
      {34, "UIAgreementForm_Accept_Text"},
      // Card-skill page, its popups and the ad-draw count-down (shared with the shop cells).
      {14, "UIShopItemCell_bg_countDownText"},
      {64, "UIBlindboxStierCardSkillForm_claim_text"},
      {68, "UICardSkillDetailPopupForm_upgradeBtn_upgradeBtnText"},
      {69, "UICardSkillDetailPopupForm_equipBtn_equipBtnText"},
      {70, "UICardSkillDetailPopupForm_removeBtn_Text"},
      {71, "UICardSkillDetailPopupForm_fullTipsBg_fullTipsText"},
      {72, "UICardSkillForm_activeBg_titleText"},
      {73, "UICardSkillForm_inventoryBg_titleText"},
      {84, "UICardSkillForm_buyNewCardBgtext"},
      {126, "UIUnlockCardSkillRewardForm_title_bg_title_text"},
      {127, "UIUnlockCardSkillRewardForm_battle_popup_bg_describe"},
      {128, "UIUnlockCardSkillRewardForm_claim_btn_Text"},
      {419, "Bless_Name_Atk"},
      {420, "Bless_Name_Hp"},
      {421, "Bless_Name_Coin"},
  };
  return entries;
}

void TextIds::RegisterAll() {
  auto& package = Platform::LocalizationPackage::Instance();
  for (const auto& entry : Entries()) package.RegisterTextId(entry.id, std::string(entry.key));
}

}  // namespace Corvel
