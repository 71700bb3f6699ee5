// UIAgreementForm: the first-launch consent screen, shown by the preload until the setting
// "Agreement" is true. Accepting stores and saves the answer; declining quits. The terms and
// privacy buttons, and a tap on a link's own words in the description, open web pages (http and
// https only). The five texts come from the localization package and take the language's font;
// they are filled as soon as the form is built, so it never shows its template's texts.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/IPointerClickHandler.h"

namespace Corvel::Platform {
class Text;
}

namespace Corvel {

class UIAgreementForm : public Platform::Component, public Platform::IPointerClickHandler {
 public:
  static constexpr const char* AgreementSetting = "Agreement";
  // The terms-and-privacy page is a setting, so it can change without a new build.
  static constexpr const char* TermsAddressSetting = "Setting.TermsAddress";
  static constexpr const char* DefaultTermsAddress = "https://corvel.invalid/terms";

  // Text ids of the five texts, in field order.
  static constexpr int TitleTextId = 30;
  static constexpr int DesTextId = 31;
  static constexpr int TermsServiceTextId = 32;
  static constexpr int PrivacyPolicyTextId = 33;
  static constexpr int AcceptTextId = 34;

  void OnYesButtonClick();
  void OnCancelButtonClick();
  void OnTermsService();
  void OnPrivacyPolicy();
  void OnPointerClick(Platform::PointerEventData& eventData) override;

  // Fills the five texts in the current language and gives them its font.
  void RefreshLocalization();
  // The address the terms and privacy buttons open.
  static std::string TermsAddress();

  Platform::Text* title() const { return title_.Get(); }
  Platform::Text* des() const { return des_.Get(); }
  Platform::Text* TermsServiceText() const { return termsServiceText_.Get(); }
  Platform::Text* PrivacyPolicyText() const { return privacyPolicyText_.Get(); }
  Platform::Text* AcceptText() const { return acceptText_.Get(); }

  // Template fields "title", "des", "TermsServiceText", "PrivacyPolicyText", "AcceptText":
  // object paths of the texts.
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;
  void Start() override;

 private:
  // Opens an http(s) address in the browser; anything else is refused with a warning.
  static void OpenWebPage(const std::string& address);

  Platform::ComponentRef<Platform::Text> title_;
  Platform::ComponentRef<Platform::Text> des_;
  Platform::ComponentRef<Platform::Text> termsServiceText_;
  Platform::ComponentRef<Platform::Text> privacyPolicyText_;
  Platform::ComponentRef<Platform::Text> acceptText_;
};

}  // namespace Corvel
