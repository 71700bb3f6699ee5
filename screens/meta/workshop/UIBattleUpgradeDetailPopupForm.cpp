/*
 * Fills a popup with the stored and maximum level of one workshop attribute. OnInit finds the
 * widgets once, and each OnOpen reads the id from the user data and looks up the row and the
 * player's level again. The close listener is added in OnOpen and removed in OnClose, so the two
 * must stay paired.
 */
#include "screens/meta/workshop/UIBattleUpgradeDetailPopupForm.h"

#include <string>

#include "data/modules/DataWorkshop.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/meta/pagekit/PageKit.h"
#include "screens/meta/workshop/WorkshopRules.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattleUpgradeDetailPopupForm)

using Platform::Log;

void UIBattleUpgradeDetailPopupForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  auto* behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  titleText = behavior->FindTextMeshProUGUI("titleText");
  attributeDesc = behavior->FindTextMeshProUGUI("attributeDesc");
  currentLevelNum = behavior->FindTextMeshProUGUI("currentLevelNum");
  maxLevelNum = behavior->FindTextMeshProUGUI("maxLevelNum");
  currentLevelText = behavior->FindTextMeshProUGUI("currentLevelText");
  maxLevelText = behavior->FindTextMeshProUGUI("maxLevelText");
  closeBtn = behavior->FindButton("closeBtn");
}

void UIBattleUpgradeDetailPopupForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  // Attached before the parameter is checked, so a popup opened with bad data can still be closed
  // by its button.
  if (closeBtn != nullptr) closeBtn->onClick().AddListener([this] { OnCloseBtnClick(); });
  // The pointer form of any_cast gives null for an empty value or another type instead of
  // throwing. The match is exact: a long holding 7 is refused, an int holding 7 is accepted.
  const int* id = std::any_cast<int>(&userData);
  if (id == nullptr) {
    Log::Error("UIBattleUpgradeDetailPopupForm opened param is null");
    return;
  }
  auto* workshop = PageKit::Module<Data::DataWorkshop>();
  const Data::WorkshopData* row = workshop != nullptr ? workshop->GetWorkshopData(*id) : nullptr;
  Data::UserData* user = PageKit::User();
  if (row == nullptr || user == nullptr) {
    Log::Error("UIBattleUpgradeDetailPopupForm: workshop attribute {0} has no row; the popup is left as laid out.", *id);
    return;
  }
  PageKit::SetText(titleText, row->Title());
  PageKit::SetText(attributeDesc, row->Description());
  PageKit::SetText(currentLevelNum, std::to_string(WorkshopRules::Level(*user, *id)));
  PageKit::SetText(maxLevelNum, std::to_string(row->ValueMaxLevel()));
  PageKit::SetText(currentLevelText, PageKit::Word("UIBattleUpgradeDetailPopupForm_currentLevel_currentLevelText"));
  PageKit::SetText(maxLevelText, PageKit::Word("UIBattleUpgradeDetailPopupForm_maxLevel_maxLevelText"));
}

// Plays no sound itself, since OnClose plays the click and a second one here would double it.
void UIBattleUpgradeDetailPopupForm::OnCloseBtnClick() { Close(); }

void UIBattleUpgradeDetailPopupForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  if (!isShutdown) PageKit::PlayClick();
  // Without this, each reopening would add one more close listener to the same button.
  if (closeBtn != nullptr) closeBtn->onClick().RemoveAllListeners();
  UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Corvel
