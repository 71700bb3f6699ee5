/*
 * Opens the seven-day login popup, brings the player's login record up to date and builds one cell
 * per day from a template read out of the form's serialized fields. The record is initialised and
 * saved before the cells are built, because each cell draws its state from it. The cells are made
 * anew on each open, so none carries over an old state. Opening and closing each end by firing an
 * event for the rest of the game.
 */
#include "screens/meta/sevendays/UISevenDaysLoginForm.h"

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/rewards/MetaData.h"
#include "screens/meta/sevendays/UISevenDaysCell.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SoundExtension.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/TempHideGuideEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UISevenDaysLoginParam.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UISevenDaysLoginForm)

using Platform::Log;

void UISevenDaysLoginForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  auto node = fields.find("dayCellTemplate");
  // A field that is absent or not an object leaves the template unset. OnInit then logs it, and
  // BuildCells clears the row without filling it.
  if (node != fields.end() && node->is_object())
    dayCellTemplate = std::make_shared<Platform::ObjectTemplate>("UISevenDaysCell", *node);
}

void UISevenDaysLoginForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  titleText = behavior->FindTextMeshProUGUI("seven_days_title_text");
  sevenDays = behavior->FindTransForm("seven_days");
  closeBtn = behavior->FindButton("close_btn");
  if (!titleText || sevenDays == nullptr || !closeBtn)
    Log::Error("UISevenDaysLoginForm lacks seven_days_title_text, seven_days or close_btn.");
  if (dayCellTemplate == nullptr) Log::Error("UISevenDaysLoginForm has no day cell template (dayCellTemplate).");
}

void UISevenDaysLoginForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  auto* param = Platform::UserDataAs<UISevenDaysLoginParam>(userData);
  if (param == nullptr) {
    Log::Error("UISevenDaysLoginParam is null");
    return;
  }
  // Both flags are copied out because the parameter goes back to the pool just below and must not
  // be read after that.
  isGameStartAutoPopup = param->IsGameStartAutoPopup;
  isAutoPopup = param->IsAutoPopup;
  Platform::Framework::ReferencePool::Release(param);

  if (auto* player = MetaData<Data::DataPlayer>()) {
    player->InitSevenDaysLogin();
    // Set before SaveData, so one save stores both the initialised days and the mark that the
    // popup has been shown.
    player->userData.hasDailyLoginPopup = true;
    player->SaveData();
  }
  if (Platform::Text* title = titleText.Get()) {
    if (GameEntry::Localization != nullptr)
      title->SetText(GameEntry::Localization->GetString("UISevenDaysLoginForm_seven_days_title_text"));
    LocalizationText::UpdateLocalTextUI(title);
  }
  BuildCells();
  if (Platform::Button* close = closeBtn.Get()) {
    // Removing the old listener first keeps one click from closing the form twice if it is opened
    // again.
    close->onClick().RemoveListener(closeListener_);
    closeListener_ = close->onClick().AddListener([this] { OnCloseBtnClick(); });
  }
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, TempHideGuideEventArgs::Create());
}

void UISevenDaysLoginForm::BuildCells() {
  if (sevenDays == nullptr) return;
  Platform::World& world = gameObject().world();
  const auto children = sevenDays->children();
  // The children are destroyed at once, not at the end of the frame, so the new cells never stand
  // beside the old ones and Cells() finds only the current set. The list is taken before the loop
  // because destroying a child changes the parent's own.
  for (auto it = children.rbegin(); it != children.rend(); ++it) world.DestroyImmediate(&(*it)->gameObject());
  if (dayCellTemplate == nullptr) return;
  for (int day = 1; day <= Days; ++day) {
    Platform::GameObject* object = dayCellTemplate->Instantiate(world, sevenDays);
    auto* cell = object ? object->GetComponent<UISevenDaysCell>() : nullptr;
    if (cell == nullptr) {
      Log::Error("UISevenDaysLoginForm: the day cell template has no UISevenDaysCell.");
      // Skips only this day: the object stays under the row without being configured, and the next
      // day is still tried.
      continue;
    }
    cell->ConfigureCell(day);
  }
}

std::vector<UISevenDaysCell*> UISevenDaysLoginForm::Cells() const {
  std::vector<UISevenDaysCell*> cells;
  if (sevenDays == nullptr) return cells;
  // Reads the live children instead of a stored list, so the result stays right after a rebuild.
  // Children without the component are left out.
  for (Platform::Transform* child : sevenDays->children())
    if (auto* cell = child->gameObject().GetComponent<UISevenDaysCell>()) cells.push_back(cell);
  return cells;
}

void UISevenDaysLoginForm::OnCloseBtnClick() {
  if (GameEntry::Sound != nullptr) SoundExtension::PlaySound(*GameEntry::Sound, EnumSound::button);
  // Only asks for the close. Dropping the listener and firing the red-point event belong to
  // OnClose, so they also happen when the form is closed some other way.
  Close();
}

void UISevenDaysLoginForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  if (Platform::Button* close = closeBtn.Get()) close->onClick().RemoveListener(closeListener_);
  closeListener_ = 0;
  // Fired on each close, whether or not a reward was claimed, since the form does not track claims
  // itself.
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, RefreshBattlePrepareFormRedPointEventArgs::Create());
}

}  // namespace Corvel
