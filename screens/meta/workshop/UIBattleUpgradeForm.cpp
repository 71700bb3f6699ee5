/*
 * Builds the workshop page for one category at a time and sells the next locked group of
 * attributes. OnOpen restores the last chosen tab, attaches the handlers and calls RefreshUI,
 * which destroys the rows and creates them anew from the cell template. A tab change or a group
 * purchase goes through RefreshUI again, while a coin change only retests the unlock button, as
 * the rows follow the balance themselves. currentCategory and nextUnlockGroup carry the state
 * between these steps.
 */
#include "screens/meta/workshop/UIBattleUpgradeForm.h"

#include <string>

#include "data/modules/DataWorkshop.h"
#include "data/modules/EnumFunction.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/pagekit/PageKit.h"
#include "screens/meta/workshop/UIBattleUpgradeAttrCell.h"
#include "screens/meta/workshop/WorkshopRules.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIExtension.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/UIUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattleUpgradeForm)
CORVEL_REGISTER_METHOD(UIBattleUpgradeForm, OnAddCrownBtnClick)

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Log;

namespace {

// Category of each tab, in child-name order.
constexpr const char* ToggleNames[3] = {"attack_toggle", "defense_toggle", "income_toggle"};
// The three arrays share one index, and the category is that index plus one: index 2 is the income
// tab, category 3. Reordering one array means reordering all of them.
constexpr const char* ToggleLabels[3] = {"Attack_Text", "Defense_Text", "Income_Text"};
constexpr const char* ToggleWords[3] = {"UIBattleUpgradeForm_go_in_toggle_Attack_Text",
                                        "UIBattleUpgradeForm_go_in_toggle_Defense_Text",
                                        "UIBattleUpgradeForm_go_in_toggle_Income_Text"};

}  // namespace

// Takes the row layout from the "cellTemplate" field when it is a JSON object. With the field
// absent or of another kind the template stays unset, which OnInit reports.
void UIBattleUpgradeForm::Deserialize(const nlohmann::ordered_json& fields) {
  UGuiFormEx::Deserialize(fields);
  auto it = fields.find("cellTemplate");
  if (it != fields.end() && it->is_object())
    cellTemplate = std::make_shared<Platform::ObjectTemplate>("UIBattleUpgradeAttrCell", *it);
}

void UIBattleUpgradeForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  content = behavior->FindTransForm("Content");
  attributes = behavior->FindTransForm("attributes");
  adapt = behavior->FindTransForm("adapt");
  unlockNewType = behavior->FindTransForm("unlock_new_type");
  unlockGroupText = behavior->FindTextMeshProUGUI("unlock_group_text");
  unlockBtn = behavior->FindButton("unlock_btn");
  unlockPrice = behavior->FindTextMeshProUGUI("unlock_price");
  for (int i = 0; i < 3; ++i) categoryToggles[i] = behavior->FindToggle(ToggleNames[i]);
  if (!cellTemplate) Log::Error("UIBattleUpgradeForm: the layout sets no cell template; no rows can show.");
}

void UIBattleUpgradeForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  PageKit::FitAdaptNode(adapt);
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UIBattleUpgradeForm::OnMainFormToggles));
  Subscribe(PlayerCoinChangeEventArgs::EventId(), EventHandler(this, &UIBattleUpgradeForm::OnPlayerCoinChange));
  Data::DataPlayer* player = PageKit::Player();
  int category = player != nullptr ? static_cast<int>(player->lastSelectedCategory) : 1;
  // Guards the array access below: a stored 0 or 4 falls back to 1, while 3 is kept and selects
  // categoryToggles[2].
  if (category < 1 || category > 3) category = 1;
  currentCategory = category;
  // Before the handlers are attached, so switching the tab on runs none of them.
  if (Platform::Toggle* toggle = categoryToggles[category - 1]) toggle->SetIsOn(true);
  AttachHandlers();
  RefreshUI();
  PageKit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Upgrade, "UIMainForm_WorkShopTitle"));
  // The gift's flag is set when it is claimed, so leaving the game before that keeps it.
  if (Data::UserData* user = PageKit::User()) {
    // Looked up with find, so asking adds no entry to the player's data. A missing entry counts as
    // unclaimed, and the gift form opens again at each opening of the page until the flag is true.
    auto it = user->unlockRewardInfo.find(Data::EnumFunction::Upgrade_Unlock);
    const bool claimed = it != user->unlockRewardInfo.end() && it->second;
    if (!claimed && GameEntry::UI != nullptr)
      UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIUnlockUIBattleUpgradeRewardForm);
  }
  if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogPagePublicDesign("UIUpgrade");
}

void UIBattleUpgradeForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  DetachHandlers();
  UGuiFormEx::OnClose(isShutdown, userData);
}

// The returned listener ids are kept so that DetachHandlers can remove these listeners and leave
// others on the same widgets alone. Each toggle's lambda copies i, so the third tab reports
// category 3 long after the loop has ended.
void UIBattleUpgradeForm::AttachHandlers() {
  if (unlockBtn != nullptr) unlockListener = unlockBtn->onClick().AddListener([this] { OnUnlockBtnClick(); });
  for (int i = 0; i < 3; ++i)
    if (Platform::Toggle* toggle = categoryToggles[i])
      toggleListeners[i] = toggle->onValueChanged().AddListener([this, i](bool isOn) { OnCategoryToggle(i + 1, isOn); });
}

void UIBattleUpgradeForm::DetachHandlers() {
  if (unlockBtn != nullptr && unlockListener != 0) unlockBtn->onClick().RemoveListener(unlockListener);
  unlockListener = 0;
  for (int i = 0; i < 3; ++i) {
    if (categoryToggles[i] != nullptr && toggleListeners[i] != 0)
      categoryToggles[i]->onValueChanged().RemoveListener(toggleListeners[i]);
    toggleListeners[i] = 0;
  }
}

// Rebuilds everything that depends on the category or on the unlocked groups. Any cell pointer
// taken before this call is dead afterwards.
void UIBattleUpgradeForm::RefreshUI() {
  if (attributes != nullptr) {
    Platform::World& world = gameObject().world();
    // Runs from the last child down because immediate destruction shortens the list: with three
    // children it removes 2, 1, 0, whereas counting up would skip some. The old rows are gone
    // before the new ones are added under the same parent.
    for (int i = attributes->childCount() - 1; i >= 0; --i) world.DestroyImmediate(&attributes->GetChild(i)->gameObject());
  }
  auto* workshop = PageKit::Module<Data::DataWorkshop>();
  Data::UserData* user = PageKit::User();
  // Reset first, so that without workshop data or a player the unlock panel is hidden and a tap on
  // its button does nothing.
  nextUnlockGroup = nullptr;
  if (workshop != nullptr && user != nullptr) {
    const WorkshopRules::CategoryView view = WorkshopRules::ViewCategory(*workshop, *user, currentCategory);
    for (const Data::WorkshopGroupData* group : view.shown) {
      for (int id : group->WorkshopIds()) {
        const Data::WorkshopData* row = workshop->GetWorkshopData(id);
        if (row == nullptr) {
          // One bad id costs only its own row; the rest of the group is still built.
          Log::Error("Workshop group {0} lists attribute {1}, which has no row; it is skipped.", group->Id(), id);
          continue;
        }
        if (!cellTemplate || attributes == nullptr) continue;
        Platform::GameObject* cellObject = cellTemplate->Instantiate(gameObject().world(), attributes);
        if (cellObject == nullptr) continue;
        if (auto* cell = cellObject->GetComponent<UIBattleUpgradeAttrCell>()) cell->ConfigureCell(row);
      }
    }
    nextUnlockGroup = view.firstLocked;
  }
  PageKit::SetActive(unlockNewType, nextUnlockGroup != nullptr);
  if (nextUnlockGroup != nullptr) {
    RefreshUnlockButton();
    // Only the label goes through the 64-bit conversion. The charge in OnUnlockBtnClick uses the
    // group cost without it.
    PageKit::SetText(unlockPrice,
                     IntStringUtility::IntToString(WorkshopRules::GroupCost(*nextUnlockGroup).ToInt64Saturating()));
  }
  // Comes after the rows are in place and the unlock panel is shown or hidden, since both affect
  // the size of the content.
  UIUtility::RefreshContentFitters(content);
  RefreshLocalization();
}

// Touches only the button and the price colour, so it is cheap enough to run on each coin change
// without rebuilding the rows.
void UIBattleUpgradeForm::RefreshUnlockButton() {
  Data::UserData* user = PageKit::User();
  if (nextUnlockGroup == nullptr || user == nullptr) return;
  const bool affordable = WorkshopRules::CanUnlock(user->coinNum, *nextUnlockGroup);
  if (unlockBtn != nullptr) unlockBtn->SetInteractable(affordable);
  // The group price takes plain red, unlike the rows' softer red.
  PageKit::SetColor(unlockPrice, affordable ? PageKit::Affordable : Platform::Color(1, 0, 0, 1));
}

void UIBattleUpgradeForm::RefreshLocalization() {
  PageKit::SetText(unlockGroupText, PageKit::Word("UIBattleUpgradeForm_unlock_text_unlock_group_text"));
  for (int i = 0; i < 3; ++i)
    PageKit::SetText(behavior != nullptr ? behavior->FindTextMeshProUGUI(ToggleLabels[i]) : nullptr,
                     PageKit::Word(ToggleWords[i]));
}

void UIBattleUpgradeForm::OnCategoryToggle(int category, bool isOn) {
  // A toggle also reports being switched off. Ignoring that keeps the tab being left from
  // rebuilding the page for its own category.
  if (!isOn) return;
  PageKit::PlayClick();
  // Remembered on the player object, from where the next OnOpen picks the tab to select.
  if (Data::DataPlayer* player = PageKit::Player()) player->lastSelectedCategory = static_cast<Data::WorkshopCategory>(category);
  currentCategory = category;
  RefreshUI();
}

void UIBattleUpgradeForm::OnUnlockBtnClick() {
  Data::DataPlayer* player = PageKit::Player();
  if (nextUnlockGroup == nullptr || player == nullptr) return;
  // Tested against the current balance again, as the button state may date from before the coins
  // were spent.
  if (!WorkshopRules::CanUnlock(player->userData.coinNum, *nextUnlockGroup)) return;
  PageKit::PlayClick();
  const int id = nextUnlockGroup->Id();
  player->AddCoin(-BIorF(WorkshopRules::GroupCost(*nextUnlockGroup)), "WorkShop", "Unlock_" + std::to_string(id), true);
  player->UnlockWorkshopGroup(id);
  // The full rebuild shows the rows of the group just bought and moves nextUnlockGroup on, so a
  // second tap cannot pay for the same group.
  RefreshUI();
}

void UIBattleUpgradeForm::OnAddCrownBtnClick() {
  if (Data::DataPlayer* player = PageKit::Player()) player->AddCoin(BIorF(100000), "GM", "GM", true);
  RefreshUI();
}

// The page closes when another main tab is chosen. The event for its own tab leaves it open, and
// an event of another type is ignored.
void UIBattleUpgradeForm::OnMainFormToggles(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  if (ne != nullptr && ne->ToggleType != MainFormToggleType::Upgrade) Close();
}

void UIBattleUpgradeForm::OnPlayerCoinChange(const void*, GameEventArgs&) { RefreshUnlockButton(); }

}  // namespace Corvel
