#include "shell/assets/TextIds.h"

#include <string>

#include "platform/services/LocalizationPackage.h"

namespace Corvel {

const std::vector<TextIds::Entry>& TextIds::Entries() {
  static const std::vector<Entry> entries{
      // Shop page.
      {10, "UIShopGameSpeed_Content_titleText"},
      {11, "UIShopGameSpeed_Content_foreverText"},
      {13, "UIShopItemCell_freeBtn_freeText"},
      {14, "UIShopItemCell_bg_countDownText"},
      {15, "UIShopPacks_starter_titleText"},
      // Consent form shown at the first start.
      {30, "UIAgreementForm_titleBg_title"},
      {31, "UIAgreementForm_popup_bg_des"},
      {32, "UIAgreementForm_TermsService_Text"},
      {33, "UIAgreementForm_PrivacyPolicy_Text"},
      {34, "UIAgreementForm_Accept_Text"},
      // Shop page: section titles and the purchase popup.
      {119, "UIShopForm_offerTitle_tltleText"},
      {120, "UIShopForm_offerTitle_stringText"},
      {121, "UIShopForm_ticketTitle_tltleText"},
      {122, "UIShopForm_gemTitle_tltleText"},
      {123, "UIShopForm_adTicketTitle_tltleText"},
      {124, "UIShopSuccessfulPurchaseForm_popupBg_title"},
      {125, "UIShopSuccessfulPurchaseForm_confirmBtn_btnText"},
      {353, "UIShopPacks_epic_titleText"},
      // Share, rating and settings popups.
      {390, "UIShareForm_Title_TitleText"},
      {391, "UIShareForm_ShareBtn_Share_ShareText"},
      {392, "UIShareForm_ShareDailyText"},
      {403, "UIRatingForm_RatingTips"},
      {404, "UIRatingForm_Submit"},
      {411, "UISettingForm_popup_bg_title_text"},
      {412, "UISettingForm_ambinence_switch_text"},
      {413, "UISettingForm_sound_effect_switich_text"},
      {414, "UISettingForm_rate_us_btn_text"},
      {415, "UISettingForm_privacy_btn_text"},
      {416, "UISettingForm_language_text"},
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
