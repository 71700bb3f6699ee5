// UISettingForm (form 106): the settings popup: a music and a sound-effect switch with sliding
// knobs (saved at once, the volumes stored as settings), a language chooser whose two arrows
// step through the supported languages and redraw every text in the chosen one, a rate-us and a
// privacy button that open the store page and the privacy page, and a close button.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/ComponentRef.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataPlayer;
}

namespace Corvel {

class UISettingForm : public UGuiFormEx {
 public:
  // Word ids of the six texts.
  static constexpr int TitleWord = 411, MusicWord = 412, SoundEffectWord = 413, LanguageWord = 416, RateUsWord = 414,
                       PrivacyWord = 415;
  static constexpr float SwitchSlideSeconds = 0.2f;
  static constexpr const char* PrivacyAddressSetting = "Setting.PrivacyAddress";
  static constexpr const char* DefaultPrivacyAddress = "https://corvel.invalid/privacy";

  // The language list of this build, in order (localization package codes).
  static const std::vector<int>& LanguageList();
  // The language one step from `current` (+1 next, -1 previous), wrapping at both ends; a
  // language outside the list stays as it is.
  static int StepLanguage(int current, int direction, const std::vector<int>& languages);

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  void RefreshUI();
  void RefreshText();
  // Shows a switch on or off: slides the knob in 0.2 s (changing the pictures at the end) once
  // the form has shown its first state, snaps it before.
  void ChangeSwitchState(bool isOpen, Platform::Image* BG, Platform::RectTransform* btnImage);
  static void ChangeBGImage(bool isOpen, Platform::Image* BG, Platform::Image* btnImage);

  void OnAmbinenceSwitichClick();
  void OnSoundEffectClick();
  void OnLeftBtnClick() { OnLanguageStep(-1); }
  void OnRightBtnClick() { OnLanguageStep(+1); }
  void OnRateusBtnClick();
  void OnPrivacyBtnClick();
  void OnCloseBtnClick();

  std::string RateUSurl;
  std::string Privacyurl;
  bool isAnimeActive = false;

  Platform::RectTransform* ambinenceKnob() const;
  Platform::Image* ambinenceTrack() const { return ambinenceButtonBG.Get(); }
  Platform::RectTransform* soundEffectKnob() const;
  Platform::Image* soundEffectTrack() const { return soundEffectButtonBG.Get(); }

 private:
  void OnLanguageStep(int direction);
  // The open main form and battle-prepare page re-write their texts.
  static void RefreshStandingForms();
  static void PlayButtonSound();
  static void OpenAddress(const std::string& address);
  // The game's page in the store of this platform, from the build info.
  static std::string StoreAddress();

  Data::DataPlayer* dataPlayer = nullptr;
  Platform::ComponentRef<Platform::Button> ambinenceSwitichButton, soundEffectSwitichButton, leftBtn, rightBtn,
      rateusButton, privacyButton, closeButton;
  Platform::ComponentRef<Platform::Image> ambinenceButtonBG, soundEffectButtonBG, ambinenceKnobImage, soundEffectKnobImage;
  Platform::ComponentRef<Platform::Text> title_text, music_text, sound_effect_text, language_text, rate_us_btn_text,
      privacy_btn_text;
  std::vector<std::pair<Platform::Button*, int>> listeners_;
};

}  // namespace Corvel
