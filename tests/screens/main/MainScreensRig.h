// MainScreensRig: the booted game of BattleScreensRig (consent accepted, level procedure
// running, main form and battle page open) with what the main-form, battle-page and
// online-reward tests read: widgets of an open form by child name, the sprite an image shows,
// and forms closed and opened again (a form reads the record when it opens).
#pragma once
#include <string>

#include "data/player/DataPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/battle/prepare/UIBattlePrepareForm.h"
#include "screens/battle/prepare/UIOnlineRewardForm.h"
#include "screens/meta/main/UIMainForm.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIMainParam.h"
#include "tests/screens/battle/BattleScreensRig.h"

namespace Corvel::Testing {

class MainScreensRig : public BattleScreensRig {
 public:
  explicit MainScreensRig(BattleRig::Options options = {}) : BattleScreensRig(std::move(options)) {
    // The start-up progress bar stays until the main form has opened; it would take every tap.
    RunFrames(2);
  }

  static UIMainForm* Main() { return Form<UIMainForm>(EnumUIForm::UIMainForm); }
  static UIBattlePrepareForm* Prepare() { return Form<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm); }
  static UIOnlineRewardForm* OnlineReward() { return Form<UIOnlineRewardForm>(EnumUIForm::UIOnlineRewardForm); }

  // Closes the form (at once) and opens it again, so it reads the record anew.
  template <typename T>
  T* Reopen(EnumUIForm id, Platform::UserData userData = {}) {
    if (UGuiForm* form = UIExtension::GetUIForm(*GameEntry::UI, id)) form->Close(true);
    RunFrames(1);
    return Open<T>(id, std::move(userData));
  }
  UIMainForm* ReopenMain() {
    return Reopen<UIMainForm>(EnumUIForm::UIMainForm, Platform::UserData(UIMainParam::Create(&rig.control())));
  }
  UIBattlePrepareForm* ReopenPrepare() { return Reopen<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm); }

  // A child of an open form by its name (UIBehavior lookup, first in hierarchy order).
  static Platform::GameObject* Child(UGuiForm* form, const std::string& name) {
    if (form == nullptr) return nullptr;
    auto* behavior = form->gameObject().GetComponent<UIBehavior>();
    return behavior ? behavior->FindGameObject(name) : nullptr;
  }
  static std::string TextOf(UGuiForm* form, const std::string& name) {
    Platform::GameObject* child = Child(form, name);
    auto* text = child ? child->GetComponent<Platform::Text>() : nullptr;
    return text ? text->text() : "<no text '" + name + "'>";
  }
  static std::string SpriteOf(const Platform::GameObject* object) {
    auto* image = object ? object->GetComponent<Platform::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->fullName() : "<none>";
  }
  static std::string SpriteOf(UGuiForm* form, const std::string& name) { return SpriteOf(Child(form, name)); }
  static bool Shown(UGuiForm* form, const std::string& name) {
    Platform::GameObject* child = Child(form, name);
    return child != nullptr && child->activeSelf();
  }
  using BattleScreensRig::Click;
  bool Click(Platform::Toggle* toggle) { return toggle != nullptr && rig.game().Click(toggle->gameObject()); }
  bool ClickChild(UGuiForm* form, const std::string& name) {
    Platform::GameObject* child = Child(form, name);
    return child != nullptr && rig.game().Click(*child);
  }
  Platform::LogCapture& log() { return rig.game().log(); }
};

}  // namespace Corvel::Testing
