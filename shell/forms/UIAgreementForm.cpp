/*
 * Fills the consent screen's texts and handles its buttons and link taps. Linking resolves the
 * text references, and RefreshLocalization then writes through them, skipping those left empty.
 * The buttons either record the answer in the settings, quit, or open a web address that has first
 * passed the http(s) check.
 */
#include "shell/forms/UIAgreementForm.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/TemplateReference.h"
#include "platform/ui/Text.h"
#include "shell/assets/LocalizationText.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIAgreementForm)
CORVEL_REGISTER_METHOD(UIAgreementForm, OnYesButtonClick)
CORVEL_REGISTER_METHOD(UIAgreementForm, OnCancelButtonClick)
CORVEL_REGISTER_METHOD(UIAgreementForm, OnTermsService)
CORVEL_REGISTER_METHOD(UIAgreementForm, OnPrivacyPolicy)

using Platform::Log;

void UIAgreementForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  // Pairs each template key with the member it fills, so a new text needs a row here and another
  // in RefreshLocalization.
  std::pair<const char*, Platform::ComponentRef<Platform::Text>*> texts[] = {
      {"title", &title_},
      {"des", &des_},
      {"TermsServiceText", &termsServiceText_},
      {"PrivacyPolicyText", &privacyPolicyText_},
      {"AcceptText", &acceptText_},
  };
  for (auto& [key, slot] : texts) {
    *slot = Platform::TemplateReference::ReadComponent<Platform::Text>(*this, fields, key);
    // A missing text is only logged; the remaining ones are still linked and filled.
    if (!*slot) Log::Error("UIAgreementForm '{0}': text '{1}' is not set.", name(), key);
  }
  // Filled at once, so the first frame that shows the form shows its real texts.
  RefreshLocalization();
}

// Fills the texts again on start, so a language set since linking is picked up.
void UIAgreementForm::Start() { RefreshLocalization(); }

void UIAgreementForm::RefreshLocalization() {
  const Platform::LocalizationPackage& package = Platform::LocalizationPackage::Instance();
  const std::pair<Platform::Text*, int> texts[] = {
      {title(), TitleTextId},
      {des(), DesTextId},
      {TermsServiceText(), TermsServiceTextId},
      {PrivacyPolicyText(), PrivacyPolicyTextId},
      {AcceptText(), AcceptTextId},
  };
  for (const auto& [text, textId] : texts)
    if (text != nullptr) text->SetText(package.GetText(textId));
  for (const auto& [text, textId] : texts)
    if (text != nullptr) LocalizationText::UpdateLocalTextUI(text);
}

// Only records the answer; the form does not hide or close itself here. Without a setting
// component nothing is stored.
void UIAgreementForm::OnYesButtonClick() {
  if (GameEntry::Setting == nullptr) {
    Log::Error("UIAgreementForm: there is no setting component to store the agreement.");
    return;
  }
  GameEntry::Setting->SetBool(AgreementSetting, true);
  // Saved at once, so the answer survives a close before the next save.
  GameEntry::Setting->Save();
}

// Nothing is stored on declining, so the agreement setting keeps its earlier value.
void UIAgreementForm::OnCancelButtonClick() { Platform::Application::Current().Quit(); }

void UIAgreementForm::OnTermsService() { OpenWebPage(TermsAddress()); }

void UIAgreementForm::OnPrivacyPolicy() { OpenWebPage(TermsAddress()); }

// Read at each click, so a changed setting takes effect without rebuilding the form. With no
// setting component the default address is used.
std::string UIAgreementForm::TermsAddress() {
  if (GameEntry::Setting == nullptr) return DefaultTermsAddress;
  return GameEntry::Setting->GetString(TermsAddressSetting, DefaultTermsAddress);
}

void UIAgreementForm::OpenWebPage(const std::string& address) {
  if (!Platform::Application::IsWebAddress(address)) {
    Log::Warning("UIAgreementForm: '{0}' is not an http or https address; it is not opened.", address);
    return;
  }
  Platform::Application::Current().OpenURL(address);
}

// An empty link means that the tap missed every link. A link that is not a web address is dropped
// without the warning that OpenWebPage gives.
void UIAgreementForm::OnPointerClick(Platform::PointerEventData& eventData) {
  Platform::Text* text = des();
  if (text == nullptr) return;
  const std::string link = text->FindLinkAtScreenPoint(eventData.position);
  if (link.empty() || !Platform::Application::IsWebAddress(link)) return;
  Platform::Application::Current().OpenURL(link);
}

}  // namespace Corvel
