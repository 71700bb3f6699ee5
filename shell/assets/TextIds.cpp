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
      {418, "UIBlessCell_countdownText"},
      {419, "Bless_Name_Atk"},
      {420, "Bless_Name_Hp"},
      {421, "Bless_Name_Coin"},
      // Bless popup.
      {425, "UIBlessForm_titleText"},
      {426, "UIBlessCell_FreeBtnText"},
      {427, "UIBlessCell_AdBtnText"},
  };
  return entries;
}

void TextIds::RegisterAll() {
  auto& package = Platform::LocalizationPackage::Instance();
  for (const auto& entry : Entries()) package.RegisterTextId(entry.id, std::string(entry.key));
}

}  // namespace Corvel
