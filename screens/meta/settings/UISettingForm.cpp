/*
 * Shows the sound switches, the language arrows and the store and privacy links, and applies each
 * change at once. OnInit finds the widgets and fixes the two addresses, then each opening connects
 * the buttons and draws the current state, first without animation. A switch tap flips a flag in
 * the player record, moves the knob, sets the volume and saves the record. A language step changes
 * the shared localization package first, then redraws this form, stores the choice and tells the
 * rest of the game.
 */
#include "screens/meta/settings/UISettingForm.h"

#include <algorithm>

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/RuntimePlatform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/prepare/UIBattlePrepareForm.h"
#include "screens/meta/main/UIMainForm.h"
#include "screens/meta/rewards/MetaData.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LanguageDictionaries.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISettingForm)

using Platform::Log;
using Platform::LocalizationPackage;

// The order here is the order in which the arrows walk through the languages.
const std::vector<int>& UISettingForm::LanguageList() {
  static const std::vector<int> languages{LocalizationPackage::English, LocalizationPackage::ChineseSimplified};
  return languages;
}

// Steps around the list in either direction. A current language that is not in the list is
// returned unchanged, so the arrows do nothing for it.
int UISettingForm::StepLanguage(int current, int direction, const std::vector<int>& languages) {
  auto at = std::find(languages.begin(), languages.end(), current);
  if (at == languages.end() || languages.empty()) return current;
  const int count = static_cast<int>(languages.size());
  const int index = static_cast<int>(at - languages.begin());
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With two languages, index 0 and direction -1, -1 % 2 is -1, plus 2 is 1, and the
  // step wraps to the last entry.
  return languages[static_cast<size_t>(((index + direction) % count + count) % count)];
}

void UISettingForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  dataPlayer = MetaData<Data::DataPlayer>();
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  ambinenceSwitichButton = behavior->FindButton("ambinence_switich_btn");
  ambinenceButtonBG = behavior->FindImage("ambinence_btn_bg");
  ambinenceKnobImage = behavior->FindImage("ambinence_btn_img");
  soundEffectSwitichButton = behavior->FindButton("sound_effect_switich_btn");
  soundEffectButtonBG = behavior->FindImage("sound_effect_btn_bg");
  soundEffectKnobImage = behavior->FindImage("sound_effect_btn_img");
  title_text = behavior->FindTextMeshProUGUI("title_text");
  music_text = behavior->FindTextMeshProUGUI("music_text");
  sound_effect_text = behavior->FindTextMeshProUGUI("sound_effect_text");
  language_text = behavior->FindTextMeshProUGUI("language_text");
  rate_us_btn_text = behavior->FindTextMeshProUGUI("rate_us_btn_text");
  privacy_btn_text = behavior->FindTextMeshProUGUI("privacy_btn_text");
  leftBtn = behavior->FindButton("left_btn");
  rightBtn = behavior->FindButton("right_btn");
  rateusButton = behavior->FindButton("rate_us_btn");
  privacyButton = behavior->FindButton("privacy_btn");
  closeButton = behavior->FindButton("close_btn");
  // A missing widget is only logged. The rest of the form checks for null before using one, so it
  // still opens with the parts it has.
  if (!ambinenceSwitichButton || !soundEffectSwitichButton || !ambinenceKnobImage || !soundEffectKnobImage || !leftBtn ||
      !rightBtn || !rateusButton || !privacyButton || !closeButton)
    Log::Error("UISettingForm lacks a switch, a knob or a button of its layout.");
  // Both addresses are read once here, so a later change to the build info or the setting shows up
  // only when the form is initialised again.
  RateUSurl = StoreAddress();
  Privacyurl = GameEntry::Setting ? GameEntry::Setting->GetString(PrivacyAddressSetting, DefaultPrivacyAddress)
                                  : DefaultPrivacyAddress;
}

std::string UISettingForm::StoreAddress() {
  const BuildInfo* info = GameEntry::BuiltinData ? GameEntry::BuiltinData->GetBuildInfo() : nullptr;
  // Without build info there is no store address to offer, and the caller gets an empty string.
  if (info == nullptr) return {};
  switch (Platform::CurrentRuntimePlatform()) {
    case Platform::RuntimePlatform::WindowsPlayer:
    case Platform::RuntimePlatform::WindowsEditor: return info->WindowsAppUrl;
    case Platform::RuntimePlatform::OSXPlayer:
    case Platform::RuntimePlatform::OSXEditor: return info->MacOSAppUrl;
    case Platform::RuntimePlatform::IPhonePlayer: return info->IOSAppUrl;
    // Every platform not named above, not just Android, gets the Android address.
    default: return info->AndroidAppUrl;
  }
}

void UISettingForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  listeners_.clear();
  // Pairs each button with its handler, so one loop can connect them all. A new button needs only
  // a row here, and OnClose will disconnect it as well.
  const std::pair<Platform::Button*, void (UISettingForm::*)()> buttons[] = {
      {ambinenceSwitichButton.Get(), &UISettingForm::OnAmbinenceSwitichClick},
      {soundEffectSwitichButton.Get(), &UISettingForm::OnSoundEffectClick},
      {leftBtn.Get(), &UISettingForm::OnLeftBtnClick},
      {rightBtn.Get(), &UISettingForm::OnRightBtnClick},
      {rateusButton.Get(), &UISettingForm::OnRateusBtnClick},
      {privacyButton.Get(), &UISettingForm::OnPrivacyBtnClick},
      {closeButton.Get(), &UISettingForm::OnCloseBtnClick},
  };
  // The id returned by AddListener is kept with its button, so that closing can remove exactly
  // these listeners and leave others on the same button alone. The handler is captured by value
  // because the array is gone when the click comes.
  for (const auto& [button, handler] : buttons)
    if (button != nullptr) listeners_.emplace_back(button, button->onClick().AddListener([this, handler] { (this->*handler)(); }));
  // Must be cleared before RefreshUI, so the knobs jump to their saved positions on opening
  // instead of sliding there.
  isAnimeActive = false;
  RefreshUI();
  RefreshText();
}

void UISettingForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  for (const auto& [button, id] : listeners_) button->onClick().RemoveListener(id);
  // Emptied so that ids already removed are not used again at a later close.
  listeners_.clear();
}

// Null when the image is missing, which ChangeSwitchState accepts by doing nothing.
Platform::RectTransform* UISettingForm::ambinenceKnob() const {
  Platform::Image* knob = ambinenceKnobImage.Get();
  return knob ? knob->gameObject().rectTransform() : nullptr;
}

Platform::RectTransform* UISettingForm::soundEffectKnob() const {
  Platform::Image* knob = soundEffectKnobImage.Get();
  return knob ? knob->gameObject().rectTransform() : nullptr;
}

void UISettingForm::RefreshUI() {
  if (dataPlayer != nullptr) {
    ChangeSwitchState(dataPlayer->userData.isOpenAmbinence, ambinenceButtonBG.Get(), ambinenceKnob());
    ChangeSwitchState(dataPlayer->userData.isOpenSoundEffect, soundEffectButtonBG.Get(), soundEffectKnob());
  }
  // Set after the first drawing, so from now on a tap on a switch slides its knob.
  isAnimeActive = true;
}

// Reads every word from the package's current language, so it has to run after a language change
// and not before.
void UISettingForm::RefreshText() {
  const auto& package = LocalizationPackage::Instance();
  const std::pair<Platform::Text*, int> texts[] = {
      {title_text.Get(), TitleWord},       {music_text.Get(), MusicWord},         {sound_effect_text.Get(), SoundEffectWord},
      {language_text.Get(), LanguageWord}, {rate_us_btn_text.Get(), RateUsWord}, {privacy_btn_text.Get(), PrivacyWord},
  };
  for (const auto& [text, word] : texts)
    if (text != nullptr) text->SetText(package.GetText(word));
  for (const auto& [text, word] : texts)
    if (text != nullptr) LocalizationText::UpdateLocalTextUI(text);
}

// Draws one switch in either of two ways. Before the opening state is drawn it places the knob and
// swaps the sprites at once. Later it slides the knob and swaps the sprites when the slide ends.
void UISettingForm::ChangeSwitchState(bool isOpen, Platform::Image* BG, Platform::RectTransform* btnImage) {
  if (btnImage == nullptr) return;
  // The knob rests at x = 0 when on and one knob width to the left when off, so a knob 60 wide
  // moves to -60.
  const float x = isOpen ? 0.0f : -btnImage->rect().width;
  auto* knob = btnImage->gameObject().GetComponent<Platform::Image>();
  if (!isAnimeActive) {
    btnImage->SetLocalPosition({x, 0, 0});
    ChangeBGImage(isOpen, BG, knob);
    return;
  }
  // The completion runs later, so it holds component references rather than raw pointers and looks
  // the images up again at that time. ChangeBGImage skips either one if it comes back null.
  Platform::ComponentRef<Platform::Image> track(BG), knobRef(knob);
  auto slide = Platform::Tweens::LocalMoveX(*btnImage, x, SwitchSlideSeconds);
  slide->SetEase(Platform::Ease::InOutQuart);
  auto sequence = Platform::Tweens::Sequence();
  sequence->Append(slide);
  // Ties the animation to the knob's own object, since the slide works directly on that object's
  // transform.
  sequence->SetLink(btnImage->gameObject());
  sequence->OnComplete([isOpen, track, knobRef] { ChangeBGImage(isOpen, track.Get(), knobRef.Get()); });
}

// Track and knob are handled separately, so a layout that lacks one of them still updates the
// other.
void UISettingForm::ChangeBGImage(bool isOpen, Platform::Image* BG, Platform::Image* btnImage) {
  if (BG != nullptr) BG->SetSprite(SpriteLoadManage::Sprite("Community", isOpen ? "sz_huagui" : "ui_shengji_zong"));
  if (btnImage != nullptr) btnImage->SetSprite(SpriteLoadManage::Sprite("Community", isOpen ? "sz_anniu_2" : "sz_anniu_1"));
}

void UISettingForm::PlayButtonSound() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
}

// The click sound is requested before anything changes. The flag is then flipped in the player
// record, and the switch and the volume both follow the new value.
void UISettingForm::OnAmbinenceSwitichClick() {
  PlayButtonSound();
  if (dataPlayer == nullptr) return;
  // A reference into the player record, so the flip below changes the stored flag itself and
  // SaveData writes the new value.
  bool& on = dataPlayer->userData.isOpenAmbinence;
  on = !on;
  ChangeSwitchState(on, ambinenceButtonBG.Get(), ambinenceKnob());
  // Only the volume changes: 1 for on, 0 for off. The flag is flipped and saved even when there is
  // no sound component.
  if (GameEntry::Sound != nullptr) SoundExtension::SetVolume(*GameEntry::Sound, "Music", on ? 1.0f : 0.0f);
  dataPlayer->SaveData();
}

// Works like the music switch but drives two sound groups. The click sound is asked for first,
// while the old volume still applies, so the tap that turns effects off is not muted beforehand.
void UISettingForm::OnSoundEffectClick() {
  PlayButtonSound();
  if (dataPlayer == nullptr) return;
  bool& on = dataPlayer->userData.isOpenSoundEffect;
  on = !on;
  ChangeSwitchState(on, soundEffectButtonBG.Get(), soundEffectKnob());
  if (GameEntry::Sound != nullptr)
    for (const char* group : {"SFX", "SFX/UI"}) SoundExtension::SetVolume(*GameEntry::Sound, group, on ? 1.0f : 0.0f);
  dataPlayer->SaveData();
}

// The direction is the number of places to move in the list, with its sign choosing the way.
void UISettingForm::OnLanguageStep(int direction) {
  PlayButtonSound();
  const int current = LocalizationPackage::Instance().currentLanguage();
  LanguageDictionaries::ChangeLanguage(StepLanguage(current, direction, LanguageList()));
  RefreshText();
  if (GameEntry::Setting != nullptr) {
    // Reads the language back from the package instead of storing the requested one, so the
    // setting matches what is really in use after the change.
    GameEntry::Setting->SetInt("Setting.Language", LocalizationPackage::Instance().currentLanguage());
    GameEntry::Setting->Save();
  }
  // Sent after the package has changed and the choice is stored, so listeners that read either one
  // find the new language.
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, LanguageChangeEventArgs::Create());
  RefreshStandingForms();
}

// Calls the battle preparation form and the main form directly to redraw their texts. The cast
// also gives null for a form of another type, which is skipped in the same way.
void UISettingForm::RefreshStandingForms() {
  if (GameEntry::UI == nullptr) return;
  // A form that is not open is skipped.
  if (auto* prepare = dynamic_cast<UIBattlePrepareForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIBattlePrepareForm)))
    prepare->SetLanguage();
  if (auto* main = dynamic_cast<UIMainForm*>(UIExtension::GetUIForm(*GameEntry::UI, EnumUIForm::UIMainForm)))
    main->SetLanguage();
}

// Both link buttons pass through here, so text taken from the build info or the settings reaches
// OpenURL only if it counts as a web address.
void UISettingForm::OpenAddress(const std::string& address) {
  if (!Platform::Application::IsWebAddress(address)) {
    Log::Warning("UISettingForm: '{0}' is not an http or https address; it is not opened.", address);
    return;
  }
  Platform::Application::Current().OpenURL(address);
}

void UISettingForm::OnRateusBtnClick() {
  PlayButtonSound();
  OpenAddress(RateUSurl);
}

void UISettingForm::OnPrivacyBtnClick() {
  PlayButtonSound();
  OpenAddress(Privacyurl);
}

void UISettingForm::OnCloseBtnClick() {
  PlayButtonSound();
  Close();
}

}  // namespace Corvel
