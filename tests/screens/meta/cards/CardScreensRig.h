// CardScreensRig: the game booted headless past consent onto the game scene (its standing
// overlays closed, so nothing takes the taps), with helpers to set the player's record, open the
// card forms by id, tap their children and count the events they fire.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/UIForm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIAgreementForm.h"
#include "shell/forms/UIExtension.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedurePreload.h"
#include "tests/support/GameHarness.h"

namespace Corvel::Testing {

class CardScreensRig {
 public:
  CardScreensRig() {
    auto preload = [] { return GameEntry::Procedure->GetProcedure<ProcedurePreload>(); };
    booted = game.RunUntil([&] { return preload() && preload()->m_UIAgreementForm != nullptr; }, 600);
    if (!booted) return;
    auto* accept = preload()->m_UIAgreementForm->transform().Find("popup_bg/Accept");
    booted = accept != nullptr && game.Click(accept->gameObject()) &&
             game.RunUntil([] { return GameEntry::Scene->SceneIsLoaded("Assets/GameMain/Scenes/Main/Main.scene"); }, 400);
    if (!booted) return;
    game.RunFrames(2);
    if (auto* bar = game.engine().world().FindObjectOfType<UIUpdateResourceForm>(true)) bar->gameObject().SetActive(false);
    for (EnumUIForm standing : {EnumUIForm::UIMaskForm, EnumUIForm::UIGuideForm, EnumUIForm::UITipsForm,
                                EnumUIForm::UIScreenAdaptMaskForm})
      if (UGuiForm* open = UIExtension::GetUIForm(*GameEntry::UI, standing)) UIExtension::CloseUIForm(*GameEntry::UI, open);
    game.RunFrames(1);
    // Most tests start after the card feature's reward was taken.
    user().unlockRewardInfo[Data::EnumFunction::Card_Unlock] = true;
    game.log().ClearLines();
  }
  ~CardScreensRig() {
    if (GameEntry::Event != nullptr)
      for (auto& [id, handler] : listened_) GameEntry::Event->Unsubscribe(id, handler);
  }

  Data::DataPlayer& player() { return *GameEntry::Data->GetData<Data::DataPlayer>(); }
  Data::UserData& user() { return player().userData; }

  // The form logic of an open form; null when it is not open.
  template <typename T>
  static T* Form(EnumUIForm id) {
    return dynamic_cast<T*>(UIExtension::GetUIForm(*GameEntry::UI, id));
  }
  template <typename T>
  T* Open(EnumUIForm id, Platform::UserData userData = {}) {
    if (!UIExtension::OpenUIForm(*GameEntry::UI, id, std::move(userData))) return nullptr;
    game.RunFrames(1);
    return Form<T>(id);
  }
  static Platform::GameObject* Child(const Platform::Component& under, const std::string& path) {
    Platform::Transform* found = under.transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static std::string TextOf(const Platform::Component& under, const std::string& path) {
    Platform::GameObject* object = Child(under, path);
    auto* text = object != nullptr ? object->GetComponent<Platform::Text>() : nullptr;
    return text != nullptr ? text->text() : "<no text at " + path + ">";
  }
  static bool Interactable(const Platform::Component& under, const std::string& path) {
    Platform::GameObject* object = Child(under, path);
    auto* button = object != nullptr ? object->GetComponent<Platform::Button>() : nullptr;
    return button != nullptr && button->IsInteractable();
  }
  static bool Shown(const Platform::Component& under, const std::string& path) {
    Platform::GameObject* object = Child(under, path);
    return object != nullptr && object->activeInHierarchy();
  }
  // Taps the object and lets the queued events run.
  bool Tap(Platform::GameObject* object, int frames = 2) {
    if (object == nullptr) return false;
    const bool clicked = game.Click(*object);
    game.RunFrames(frames);
    return clicked;
  }
  bool Tap(const Platform::Component& under, const std::string& path, int frames = 2) {
    return Tap(Child(under, path), frames);
  }
  void Seconds(float seconds) { game.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

  // Counts every event of that id from now on, with a hook to look into each.
  template <typename T>
  int& Count(std::function<void(T&)> look = {}) {
    int& counter = counts_[T::EventId()];
    Platform::Framework::EventHandler handler(&counter, [&counter, look](const void*, Platform::Framework::GameEventArgs& e) {
      ++counter;
      if (auto* typed = dynamic_cast<T*>(&e); typed != nullptr && look) look(*typed);
    });
    GameEntry::Event->Subscribe(T::EventId(), handler);
    listened_.emplace_back(T::EventId(), handler);
    return counter;
  }

  // The record as saved in player.es3 (null when there is no save).
  Platform::Json SavedRecord() const {
    std::ifstream file(std::filesystem::path(game.userDir()) / "player.es3");
    if (!file) return nullptr;
    Platform::Json saved = Platform::Json::parse(file, nullptr, false);
    return saved.is_discarded() ? Platform::Json() : saved["userData"]["value"];
  }

  GameHarness game;
  bool booted = false;

 private:
  std::map<int, int> counts_;
  std::vector<std::pair<int, Platform::Framework::EventHandler>> listened_;
};

}  // namespace Corvel::Testing
