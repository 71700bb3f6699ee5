/*
 * Runs the star rating popup, from the first lit star to the review request. OnInit finds the
 * widgets once, and each opening adds listeners that OnClose removes, so a reused form does not
 * react twice to one tap. The stars feed SetEveryToggle, which keeps clickToggleIndex as the
 * highest star chosen, and the submit button reads that index to pick the review call.
 */
#include "screens/meta/settings/UIRatingForm.h"

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalizationPackage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/rewards/MetaData.h"
#include "services/review/GoogleManager.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIRatingForm)

using Platform::Log;

namespace {

// Star indices start at 0, so five stars is index 4 and four stars is index 3.
constexpr int kFiveStars = 4;
constexpr int kFourStars = 3;

void PlayButtonSound() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
}

}  // namespace

void UIRatingForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  dataPlayer = MetaData<Data::DataPlayer>();
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  ratingText = behavior->FindTextMeshProUGUI("ratingText");
  submitText = behavior->FindTextMeshProUGUI("submitText");
  submitBtn = behavior->FindButton("submitBtn");
  closeBtn = behavior->FindButton("close_btn");
  // A star's place in this list becomes its index, so the list has to run from the first star to
  // the last. Passing true also takes in inactive children.
  toggles = gameObject().GetComponentsInChildren<Platform::Toggle>(true);
  if (!submitBtn || !closeBtn || toggles.empty()) Log::Error("UIRatingForm lacks submitBtn, close_btn or its stars.");
}

void UIRatingForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  if (Platform::Button* close = closeBtn.Get()) close->onClick().AddListener([this] { OnCloseBtnClick(); });
  if (Platform::Button* submit = submitBtn.Get()) {
    submit->onClick().AddListener([this] { OnSubmitBtnClick(); });
    // Submit stays disabled until a star changes, because clickToggleIndex starts at 0 and would
    // otherwise pass for a choice of one star.
    submit->SetInteractable(false);
  }
  const auto& package = Platform::LocalizationPackage::Instance();
  for (auto [text, word] : {std::pair{ratingText.Get(), RatingTipsWord}, std::pair{submitText.Get(), SubmitWord}}) {
    if (text == nullptr) continue;
    text->SetText(package.GetText(word));
    LocalizationText::UpdateLocalTextUI(text);
  }
  AddToggleEvent();
  clickToggleIndex = 0;
  if (dataPlayer != nullptr) dataPlayer->userData.isRating = true;
}

void UIRatingForm::AddToggleEvent() {
  // The index is captured by value, so each listener keeps the position of its own star after the
  // loop ends.
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
    toggles[static_cast<size_t>(i)]->onValueChanged().AddListener([this, i](bool isOn) { SetEveryToggle(i, isOn); });
}

void UIRatingForm::SetEveryToggle(int index, bool isOn) {
  const int count = static_cast<int>(toggles.size());
  if (isOn) {
    // The choice is only ever raised here. Lighting the lower stars below can call this method
    // again with smaller indices, and those calls must not pull the choice down.
    if (clickToggleIndex < index) clickToggleIndex = index;
    for (int i = 0; i < count; ++i) toggles[static_cast<size_t>(i)]->SetIsOn(i <= index);
  } else {
    // Tapping a lit star lowers the rating to that star instead of clearing it. With index 3
    // chosen, a tap on index 1 turns that star off, so the choice becomes 1, the star is lit again
    // and indices 2 to 4 go dark.
    if (clickToggleIndex >= index) {
      clickToggleIndex = index;
      if (index >= 0 && index < count) toggles[static_cast<size_t>(index)]->SetIsOn(true);
    }
    for (int i = index + 1; i < count; ++i) toggles[static_cast<size_t>(i)]->SetIsOn(false);
  }
  if (Platform::Button* submit = submitBtn.Get()) submit->SetInteractable(true);
}

void UIRatingForm::OnSubmitBtnClick() {
  PlayButtonSound();
  // Lower ratings skip the review call, but every submit goes on to close the form.
  if (clickToggleIndex == kFiveStars || clickToggleIndex == kFourStars) {
    if (GoogleManager::Instance == nullptr) Log::Error("UIRatingForm: there is no GoogleManager to ask for a review.");
    else if (clickToggleIndex == kFiveStars) GoogleManager::Instance->OpenReview();
    else GoogleManager::Instance->RequireRate();
  }
  Log::Info("clickToggleIndex:{0}", clickToggleIndex);
  Close();
}

void UIRatingForm::OnCloseBtnClick() {
  PlayButtonSound();
  Close();
}

void UIRatingForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  if (Platform::Button* close = closeBtn.Get()) close->onClick().RemoveAllListeners();
  if (Platform::Button* submit = submitBtn.Get()) submit->onClick().RemoveAllListeners();
  for (Platform::Toggle* toggle : toggles) {
    // The listener goes before the star is reset. In the other order the reset could reach
    // SetEveryToggle, which would light stars again and enable submit on a closing form.
    toggle->onValueChanged().RemoveAllListeners();
    toggle->SetIsOn(false);
  }
}

}  // namespace Corvel
