/*
 * Drives the main form: the bottom page toggles, the currency counters, the titles and the switch
 * between menu and battle. OnInit finds the widgets and the data modules, and OnOpen subscribes to
 * the events, attaches the toggle handlers and then selects the battle page. A toggle change runs
 * through OnToggleChanged to the handler of its page, which announces the page and opens its form.
 * Two counter slots are shared: the coin slot shows coins, red bottles or battle food, and the gem
 * slot shows gems or the earnings of a battle, so an icon and its number have to be changed with
 * the same meaning in mind.
 */
#include "screens/meta/main/UIMainForm.h"

#include <fmt/format.h>

#include <tuple>

#include "battle/control/LevelControl.h"
#include "data/modules/DataFunction.h"
#include "data/modules/FunctionData.h"
#include "data/player/DataPlayer.h"
#include "data/player/GuideStepName.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/meta/main/OptionalFormOpener.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/LocalizationText.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleCoinChangeEventArgs.h"
#include "shell/events/BattleFoodChangeEventArgs.h"
#include "shell/events/BattleFormBlankPositionEventArgs.h"
#include "shell/events/BattlePrepareFormToggleChangeEventArgs.h"
#include "shell/events/BattleRedBottleChangeEventArgs.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/FoodDropEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/MainLineBattleLevelTitleChangeEventArgs.h"
#include "shell/events/OpenMainFormSuccessEventArgs.h"
#include "shell/events/PlayerCoinChangeEventArgs.h"
#include "shell/events/PlayerDiamondChangeEventArgs.h"
#include "shell/events/PlayerDungeonKeyChangeEventArgs.h"
#include "shell/events/PlayerGemsShortageEventArgs.h"
#include "shell/events/PlayerRedBottleChangeEventArgs.h"
#include "shell/events/PlayerTicketSkipAdChangeEventArgs.h"
#include "shell/events/RefreshMainFormRedPointEventArgs.h"
#include "shell/events/ResetMainFormEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIMainParam.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIMainForm)

using Data::EnumFunction;
using Data::GuideStep;
using Platform::Framework::EventHandler;

namespace {

constexpr const char* kIcons = "Icons";
constexpr const char* kItemTypeError = "错误的物品类型";

// Page types are expected to count from 1, so type value 1 is toggles[0]. A value of 0 would wrap
// around to a huge index.
std::size_t IndexOf(MainFormToggleType type) { return static_cast<std::size_t>(type) - 1; }

std::string Amount(const BIorF& value) { return IntStringUtility::BigIntegerToString02(value.bi); }
std::string Amount(std::int64_t value) { return IntStringUtility::BigIntegerToString02(Platform::BigInteger(value)); }

void SetTextWidget(Platform::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

// Adapts a handler with its own argument type to the general event signature. Arguments of any
// other type are dropped by the cast without a call.
template <typename TArgs, void (UIMainForm::*Handler)(TArgs&)>
void UIMainForm::Typed(const void*, GameEventArgs& e) {
  if (auto* args = dynamic_cast<TArgs*>(&e)) (this->*Handler)(*args);
}

// The event id and the cast both come from TArgs, so a handler can not be subscribed under the id
// of a different event.
template <typename TArgs, void (UIMainForm::*Handler)(TArgs&)>
void UIMainForm::SubscribeTyped() {
  Subscribe(TArgs::EventId(), EventHandler(this, &UIMainForm::Typed<TArgs, Handler>));
}

// ---- creation and opening -------------------------------------------------------------------

void UIMainForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  // Build has to come before the lookups below, which all go through this component.
  uiBehavior->Build();
  const UIBehavior& ui = *uiBehavior;
  bottomToggles = ui.FindGameObject("bottom_toggles");
  // The order must follow the page type values, because PageToggle finds a toggle by type value
  // minus 1: the third name, "battle_toggle", has to belong to the type with value 3. The list
  // also needs one name per element of toggles.
  const char* toggleNames[] = {"dungeon_toggle", "upgrade_toggle", "battle_toggle", "card_skill_toggle", "shop_toggle"};
  for (std::size_t i = 0; i < toggles.size(); ++i) {
    Platform::Toggle* toggle = ui.FindToggle(toggleNames[i]);
    if (toggle == nullptr) Platform::Log::Error("UIMainForm has no toggle \"{0}\".", toggleNames[i]);
    toggles[i].Bind(toggle);
  }
  singleTitle = ui.FindTextMeshProUGUI("single_title");
  doubleTitles = ui.FindGameObject("double_titles");
  // The two texts are known by position, level first and tier second. With fewer than two children
  // both stay unset.
  if (doubleTitles != nullptr && doubleTitles->transform().childCount() >= 2) {
    doubleTitleLevel = doubleTitles->transform().GetChild(0)->gameObject().GetComponent<Platform::Text>();
    doubleTitleTier = doubleTitles->transform().GetChild(1)->gameObject().GetComponent<Platform::Text>();
  }
  coinIcon = ui.FindImage("coin_icon");
  foodNumText = ui.FindTextMeshProUGUI("coin_num");
  gemIcon = ui.FindImage("gem_icon");
  gemNumText = ui.FindTextMeshProUGUI("gem_num");
  adTicketIcon = ui.FindImage("ad_ticket_icon");
  adTicketNumText = ui.FindTextMeshProUGUI("ad_ticket_num");
  keyIcon = ui.FindImage("key_icon");
  keyNumText = ui.FindTextMeshProUGUI("key_num");
  coin = ui.FindGameObject("coin");
  gem = ui.FindGameObject("gem");
  coinAnim = ui.FindGameObject("coin_anim");
  coinAnimText = ui.FindTextMeshProUGUI("coin_anim_num");
  redBottleAnim = ui.FindGameObject("red_bottle_anim");
  redBottleAnimText = ui.FindTextMeshProUGUI("red_bottle_anim_num");
  gemAnim = ui.FindGameObject("gem_anim");
  gemAnimText = ui.FindTextMeshProUGUI("gem_num_anim");
  fullTipsBg = ui.FindGameObject("fullTipsBg");
  fullTipsText = ui.FindTextMeshProUGUI("fullTipsText");
  startPoint = ui.FindTransForm("startPoint");
  endPoint = ui.FindTransForm("endPoint");
  topInfo = ui.FindTransForm("top_info");
  bottomInfo = ui.FindTransForm("bottom_info");

  dataPlayer = BattleScreenKit::Player();
  dataFunction = GameEntry::Data ? GameEntry::Data->GetData<Data::DataFunction>() : nullptr;
  if (dataPlayer != nullptr) workshopEffect = dataPlayer->GetEffectsFromWorkshop();
  // Sent at the end, since the top and bottom bars it carries are found only just above.
  BattleScreenKit::Fire(this, BattleFormBlankPositionEventArgs::Create(topInfo, bottomInfo));
}

void UIMainForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The parameter is also kept for OnBattling, which reads the level control from it. Without it
  // the form stops here, before any event or toggle is connected.
  uiMainParam = Platform::UserDataAs<UIMainParam>(userData);
  if (uiMainParam == nullptr) {
    Platform::Log::Error("uiMainParam is nil");
    return;
  }
  if (dataPlayer != nullptr) ++dataPlayer->userData.totalPlayNum;
  SubscribeEvents();
  // The handlers go on before the battle toggle is switched on further down, so that this first
  // switch already runs through OnBattleToggle.
  AttachToggleHandlers();

  // Each lock reads its unlock value now, when the form opens.
  const std::pair<MainFormToggleType, std::pair<EnumFunction, int>> locks[] = {
      {MainFormToggleType::Upgrade, {EnumFunction::Upgrade_Unlock, CardSkillLockTipsWord}},
      {MainFormToggleType::cardSkill, {EnumFunction::Card_Unlock, CardSkillLockTipsWord}},
      {MainFormToggleType::Dungeon, {EnumFunction::Dungeon_Unlock, DungeonLockTipsWord}},
  };
  for (const auto& [type, lock] : locks) {
    Platform::Button* button = PageToggle(type).lockButton;
    if (button == nullptr) continue;
    // The listener gets its own copies of the value and the word id, because the table it is built
    // from ends with this method.
    const int value = FunctionValue(lock.first);
    const int wordId = lock.second;
    button->onClick().AddListener([this, value, wordId] { OnFunctionLock(value, wordId); });
  }

  // Passing true marks the popup as the one shown at game start; the call after a main line battle
  // passes false.
  TryPopupSevenDays(true);

  MainFormPageToggle& battle = PageToggle(MainFormToggleType::Battle);
  if (battle.toggle != nullptr) battle.toggle->SetIsOn(true);
  // If the battle toggle was already on, SetIsOn brings no change and its handler does not run.
  // The look and the two forms are therefore set here as well.
  battle.ShowSwitched(true);
  OptionalFormOpener::Open(EnumUIForm::UIBattlePrepareForm);
  OptionalFormOpener::Open(EnumUIForm::UIDailyTaskForm);

  BattleScreenKit::Fire(this, OpenMainFormSuccessEventArgs::Create());
  // The double titles belong to event levels, so they start hidden until such a level asks for
  // them.
  BattleScreenKit::SetActive(doubleTitles, false);
  UpdateCurrencyText();
  // Comes last so that locks and red points are worked out from the player's data after the first
  // page has been selected.
  RefreshUI();
}

void UIMainForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UGuiFormEx::OnClose(isShutdown, userData);
  // OnOpen adds the toggle and lock listeners each time, so they must go at each close, or
  // reopening the form would run every handler twice.
  DetachHandlers();
  // A banner still moving must not call back into the closed form.
  Platform::Tweens::Kill(Platform::TweenKey(this));
  // The banner is normally hidden when its move ends, which a killed move may never reach. If it
  // stayed active, IsLockTipsShown would make OnFunctionLock ignore taps after the next opening.
  BattleScreenKit::SetActive(fullTipsBg, false);
}

// Pairs each event with its handler. A new event needs one line here and a handler that takes
// exactly that argument type, otherwise the template does not compile.
void UIMainForm::SubscribeEvents() {
  SubscribeTyped<BattleStateChangedEventArgs, &UIMainForm::OnBattleStateChanged>();
  SubscribeTyped<PlayerCoinChangeEventArgs, &UIMainForm::OnPlayerCoinChange>();
  SubscribeTyped<PlayerDiamondChangeEventArgs, &UIMainForm::OnPlayerDiamondChange>();
  SubscribeTyped<PlayerTicketSkipAdChangeEventArgs, &UIMainForm::OnPlayerAdTicketChange>();
  SubscribeTyped<PlayerDungeonKeyChangeEventArgs, &UIMainForm::OnPlayerDungeonKeyChange>();
  SubscribeTyped<PlayerRedBottleChangeEventArgs, &UIMainForm::OnPlayerRedBottleChange>();
  SubscribeTyped<BattleFoodChangeEventArgs, &UIMainForm::OnBattleFoodChange>();
  SubscribeTyped<BattleCoinChangeEventArgs, &UIMainForm::OnBattleCoinChange>();
  SubscribeTyped<BattleRedBottleChangeEventArgs, &UIMainForm::OnBattleRedBottleChange>();
  SubscribeTyped<MainFormTitleChangeEventArgs, &UIMainForm::OnFormTitleChange>();
  SubscribeTyped<MainFormAwardIconChangeEventArgs, &UIMainForm::OnAwardIconChange>();
  SubscribeTyped<MainLineBattleLevelTitleChangeEventArgs, &UIMainForm::OnMainLineBattleLevelTitleChange>();
  SubscribeTyped<DungeonBattleLevelTitleChangeEventArgs, &UIMainForm::OnDungeonBattleLevelTitleChange>();
  SubscribeTyped<ItemUIChangeEventArgs, &UIMainForm::OnShopItemUIChange>();
  SubscribeTyped<ItemUIChangeEventArgs2, &UIMainForm::OnCoinItemUIChange>();
  SubscribeTyped<BattlePrepareFormToggleChangeEventArgs, &UIMainForm::OnBattlePrepareFormToggleChange>();
  SubscribeTyped<ResetMainFormEventArgs, &UIMainForm::OnResetMainForm>();
  SubscribeTyped<PlayerGemsShortageEventArgs, &UIMainForm::OnPlayerGemsShortage>();
  SubscribeTyped<RefreshMainFormRedPointEventArgs, &UIMainForm::OnRefreshMainFormRedPoint>();
}

// One lambda per page carries its type, so all toggles share OnToggleChanged.
void UIMainForm::AttachToggleHandlers() {
  const MainFormToggleType types[] = {MainFormToggleType::Dungeon, MainFormToggleType::Upgrade,
                                      MainFormToggleType::Battle, MainFormToggleType::cardSkill,
                                      MainFormToggleType::Shop};
  for (MainFormToggleType type : types) {
    Platform::Toggle* toggle = PageToggle(type).toggle;
    if (toggle != nullptr)
      toggle->onValueChanged().AddListener([this, type](bool isOn) { OnToggleChanged(type, isOn); });
  }
}

// Removes all listeners of these widgets, not only the ones added by this form, so a listener put
// on a page toggle from elsewhere goes as well.
void UIMainForm::DetachHandlers() {
  for (MainFormPageToggle& toggle : toggles) {
    if (toggle.toggle != nullptr) toggle.toggle->onValueChanged().RemoveAllListeners();
    if (toggle.lockButton != nullptr) toggle.lockButton->onClick().RemoveAllListeners();
  }
}

MainFormPageToggle& UIMainForm::PageToggle(MainFormToggleType type) { return toggles[IndexOf(type)]; }

bool UIMainForm::IsLockTipsShown() const { return fullTipsBg != nullptr && fullTipsBg->activeSelf(); }

// ---- page toggles ---------------------------------------------------------------------------

void UIMainForm::OnToggleChanged(MainFormToggleType type, bool isOn) {
  // The look changes for both directions before the page's own handler runs. On a page switch one
  // toggle reports off and another on, and each arrives here separately.
  PageToggle(type).ShowSwitched(isOn);
  switch (type) {
    case MainFormToggleType::Dungeon: OnDungeonToggle(isOn); break;
    case MainFormToggleType::Upgrade: OnUpgradeToggle(isOn); break;
    case MainFormToggleType::Battle: OnBattleToggle(isOn); break;
    case MainFormToggleType::cardSkill: OnCardSkillToggle(isOn); break;
    case MainFormToggleType::Shop: OnShopToggle(isOn); break;
  }
}

// The page handlers call this before they open their form, so a page that closes on this event, as
// the dungeon page does, hears of the switch first. The click sound also plays when code switches
// the toggle, not just on a tap.
void UIMainForm::AnnouncePage(MainFormToggleType type) {
  BattleScreenKit::PlayClick();
  BattleScreenKit::Fire(this, MainFormTogglesEventArgs::Create(type));
}

void UIMainForm::OnDungeonToggle(bool isOn) {
  MainFormPageToggle& toggle = PageToggle(MainFormToggleType::Dungeon);
  if (!isOn) {
    // The red point is worked out afresh when the page is left, as the visit may have used up what
    // it pointed to. While the page is on it is simply cleared.
    toggle.SetRedPoint(dataPlayer != nullptr && dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormDungeon));
    return;
  }
  toggle.SetRedPoint(false);
  ShowPotions();
  AnnouncePage(MainFormToggleType::Dungeon);
  OptionalFormOpener::Open(EnumUIForm::UIDungeonsForm);
}

void UIMainForm::OnUpgradeToggle(bool isOn) {
  if (!isOn) return;
  // The first visit completes this tutorial step: the flag is written to the player's data, the
  // step is logged and the guide finger is told to go. Later visits skip the block once the step
  // is no longer due.
  if (dataPlayer != nullptr && dataPlayer->CheckGuideShouldBeShow(GuideStep::UpgradeUnlock)) {
    dataPlayer->userData.GuideInfo[GuideStep::UpgradeUnlock] = true;
    if (GameAnalyticsManager::Instance)
      GameAnalyticsManager::Instance->LogGuideDesign(Data::GuideStepName::LogName(GuideStep::UpgradeUnlock));
    BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
  }
  ShowCoins();
  AnnouncePage(MainFormToggleType::Upgrade);
  OptionalFormOpener::Open(EnumUIForm::UIBattleUpgradeForm);
}

void UIMainForm::OnBattleToggle(bool isOn) {
  if (!isOn) return;
  ShowCoins();
  AnnouncePage(MainFormToggleType::Battle);
  OptionalFormOpener::Open(EnumUIForm::UIBattlePrepareForm);
  OptionalFormOpener::Open(EnumUIForm::UIDailyTaskForm);
}

void UIMainForm::OnCardSkillToggle(bool isOn) {
  if (!isOn) {
    PageToggle(MainFormToggleType::cardSkill)
        .SetRedPoint(dataPlayer != nullptr && dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormCardSkill));
    return;
  }
  AnnouncePage(MainFormToggleType::cardSkill);
  OptionalFormOpener::Open(EnumUIForm::UICardSkillForm);
  // Only the finger is hidden here; unlike the upgrade page, this handler does not write the step
  // to GuideInfo.
  if (dataPlayer != nullptr && dataPlayer->CheckGuideShouldBeShow(GuideStep::CardSkillUnlock))
    BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
}

void UIMainForm::OnShopToggle(bool isOn) {
  MainFormPageToggle& toggle = PageToggle(MainFormToggleType::Shop);
  if (!isOn) {
    toggle.SetRedPoint(dataPlayer != nullptr && dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormShop));
    return;
  }
  toggle.SetRedPoint(false);
  AnnouncePage(MainFormToggleType::Shop);
  OptionalFormOpener::Open(EnumUIForm::UIShopForm);
}

// ---- locks, red points, lock banner, seven-day popup ----------------------------------------

void UIMainForm::RefreshUI() {
  // Locks, red points and the record of unlocked functions all come from the player's data, so
  // nothing can be refreshed without it.
  if (dataPlayer == nullptr) return;
  const std::pair<MainFormToggleType, EnumFunction> locks[] = {
      {MainFormToggleType::Upgrade, EnumFunction::Upgrade_Unlock},
      {MainFormToggleType::Dungeon, EnumFunction::Dungeon_Unlock},
      {MainFormToggleType::cardSkill, EnumFunction::Card_Unlock},
  };
  for (const auto& [type, function] : locks) {
    const bool unlocked = dataPlayer->CheckFunctionUnlocked(function);
    PageToggle(type).SetLocked(!unlocked);
    // Records the unlock once. Reading through the index creates a missing entry as false, which
    // then becomes true; later refreshes find true and write nothing.
    if (unlocked && !dataPlayer->userData.unlockFunctionInfo[function])
      dataPlayer->userData.unlockFunctionInfo[function] = true;
  }
  // A red point on a page with a lock also needs the function to be unlocked, so a locked page
  // does not call for attention. The shop has no lock and needs only its own check.
  PageToggle(MainFormToggleType::Dungeon)
      .SetRedPoint(dataPlayer->CheckFunctionUnlocked(EnumFunction::Dungeon_Unlock) &&
                   dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormDungeon));
  PageToggle(MainFormToggleType::cardSkill)
      .SetRedPoint(dataPlayer->CheckFunctionUnlocked(EnumFunction::Card_Unlock) &&
                   dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormCardSkill));
  PageToggle(MainFormToggleType::Shop).SetRedPoint(dataPlayer->CheckRedPoint(RedPointTypeEnum::MainFormShop));
}

// The value is read when the form opens and is put into the lock banner's text, so a missing row
// costs only the number in that text.
int UIMainForm::FunctionValue(EnumFunction function) const {
  const Data::FunctionData* row = dataFunction ? dataFunction->GetFunctionData(function) : nullptr;
  if (row == nullptr) {
    Platform::Log::Error("Can not get Function row {0}; its lock banner shows 0.", static_cast<int>(function));
    return 0;
  }
  return row->Value();
}

void UIMainForm::OnFunctionLock(int value, int wordId) {
  // A tap while the banner is still showing is ignored, so there is one move at a time and the
  // running one is not restarted.
  if (IsLockTipsShown() || fullTipsBg == nullptr) return;
  BattleScreenKit::PlayClick();
  BattleScreenKit::SetText(fullTipsText, BattleScreenKit::WordFormat(wordId, value));
  // The previous run left the banner at the end point, so it goes back to the start before it is
  // shown.
  if (startPoint != nullptr) fullTipsBg->transform().SetPosition(startPoint->position());
  fullTipsBg->SetActive(true);
  if (endPoint == nullptr) return;
  // The target ties the move to this form: OnClose kills by the same key, and without it the
  // completion callback could outlive the open form.
  Platform::Tweens::Move(fullTipsBg->transform(), endPoint->position(), LockTipsMoveSeconds)
      ->SetTarget(this)
      .OnComplete([this] { BattleScreenKit::SetActive(fullTipsBg, false); });
}

// Opens the login form only if the feature is unlocked, the popup has not been shown according to
// hasDailyLoginPopup, and some reward is still unclaimed. The flag is only read here.
void UIMainForm::TryPopupSevenDays(bool isGameStartAutoPopup) {
  if (dataPlayer == nullptr) return;
  if (!dataPlayer->CheckFunctionUnlocked(EnumFunction::Daily_Login) || dataPlayer->userData.hasDailyLoginPopup ||
      dataPlayer->CheckAllLoginRewardClaimed())
    return;
  // The parameter is made inside the callback, so none is taken from its source when the form is
  // not in the package.
  OptionalFormOpener::OpenWith(EnumUIForm::UISevenDaysLoginForm, [isGameStartAutoPopup] {
    return Platform::UserData(UISevenDaysLoginParam::Create(isGameStartAutoPopup, true));
  });
}

// ---- counters -------------------------------------------------------------------------------

void UIMainForm::SetSlotIcon(Platform::Image* icon, const std::string& spriteName) {
  BattleScreenKit::SetSprite(icon, kIcons, spriteName);
}

// Sets the icon and the number of the shared slot together. ShowPotions is its counterpart;
// changing only one of the two would show an amount under the wrong currency.
void UIMainForm::ShowCoins() {
  SetSlotIcon(coinIcon, "icon_jinbi");
  if (dataPlayer != nullptr) SetTextWidget(foodNumText, Amount(dataPlayer->userData.coinNum));
}

void UIMainForm::ShowPotions() {
  SetSlotIcon(coinIcon, "icon_yaoshui");
  if (dataPlayer != nullptr) SetTextWidget(foodNumText, Amount(dataPlayer->userData.redBottleNum));
}

void UIMainForm::ShowGems() {
  if (dataPlayer != nullptr) SetTextWidget(gemNumText, IntStringUtility::IntToString(dataPlayer->userData.gem));
}

void UIMainForm::UpdateCurrencyText() {
  if (dataPlayer == nullptr) return;
  const Data::UserData& user = dataPlayer->userData;
  Platform::Toggle* dungeon = PageToggle(MainFormToggleType::Dungeon).toggle;
  // The slot follows the page: red bottles with their icon while the dungeon toggle is on,
  // otherwise the coin number, where the icon is left as it is.
  if (dungeon != nullptr && dungeon->isOn())
    ShowPotions();
  else
    SetTextWidget(foodNumText, Amount(user.coinNum));
  ShowGems();
  SetTextWidget(adTicketNumText, IntStringUtility::IntToString(user.ticketSkipAd));
  SetTextWidget(keyNumText, IntStringUtility::IntToString(user.dungeonKey));
}

void UIMainForm::OnPlayerCoinChange(PlayerCoinChangeEventArgs&) {
  if (dataPlayer != nullptr) SetTextWidget(foodNumText, IntStringUtility::BIorFToString3(dataPlayer->userData.coinNum));
}

void UIMainForm::OnPlayerDiamondChange(PlayerDiamondChangeEventArgs&) { ShowGems(); }

void UIMainForm::OnPlayerAdTicketChange(PlayerTicketSkipAdChangeEventArgs&) {
  if (dataPlayer != nullptr)
    SetTextWidget(adTicketNumText, IntStringUtility::IntToString(dataPlayer->userData.ticketSkipAd));
}

void UIMainForm::OnPlayerDungeonKeyChange(PlayerDungeonKeyChangeEventArgs&) {
  if (dataPlayer != nullptr) SetTextWidget(keyNumText, IntStringUtility::IntToString(dataPlayer->userData.dungeonKey));
}

void UIMainForm::OnPlayerRedBottleChange(PlayerRedBottleChangeEventArgs&) {
  if (dataPlayer != nullptr) SetTextWidget(foodNumText, Amount(dataPlayer->userData.redBottleNum));
}

// Uses the coin slot, which carries the food icon during a battle. The amount comes from the
// event, as battle food is not read from the player's saved data.
void UIMainForm::OnBattleFoodChange(BattleFoodChangeEventArgs& e) { SetTextWidget(foodNumText, Amount(e.CurrentFoodNumSum)); }

// The gem slot counts the coins earned in a battle; OnStop puts the player's gems back.
void UIMainForm::OnBattleCoinChange(BattleCoinChangeEventArgs& e) { SetTextWidget(gemNumText, Amount(e.CurrentCoinNumSum)); }

// The same slot as for battle coins: in event levels OnBattling gives it the red bottle icon.
void UIMainForm::OnBattleRedBottleChange(BattleRedBottleChangeEventArgs& e) {
  SetTextWidget(gemNumText, Amount(static_cast<std::int64_t>(e.CurrentRedBottleNumSum)));
}

// The page sends the icon name and the form picks the number that goes with it: coins for the
// battle page, red bottles for the dungeon page. The dungeon case also restores the gem icon, and
// other pages change nothing.
void UIMainForm::OnAwardIconChange(MainFormAwardIconChangeEventArgs& e) {
  switch (e.MainFormPageType) {
    case MainFormToggleType::Battle:
      SetSlotIcon(coinIcon, e.CrownIconName);
      if (dataPlayer != nullptr) SetTextWidget(foodNumText, Amount(dataPlayer->userData.coinNum));
      break;
    case MainFormToggleType::Dungeon:
      SetSlotIcon(coinIcon, e.PotionIconName);
      if (dataPlayer != nullptr) SetTextWidget(foodNumText, Amount(dataPlayer->userData.redBottleNum));
      SetSlotIcon(gemIcon, "icon_zuanshi");
      break;
    default:
      break;
  }
}

void UIMainForm::OnShopItemUIChange(ItemUIChangeEventArgs& e) {
  if (dataPlayer == nullptr) return;
  const Data::UserData& user = dataPlayer->userData;
  switch (e.itemType) {
    case ItemType::GEM: ShowGems(); break;
    case ItemType::DUNGEONKEY: SetTextWidget(keyNumText, IntStringUtility::IntToString(user.dungeonKey)); break;
    case ItemType::ADTICKET: SetTextWidget(adTicketNumText, IntStringUtility::IntToString(user.ticketSkipAd)); break;
    // Coins are a valid type with nothing to do here; the empty case keeps them out of the error
    // log.
    case ItemType::COIN: break;
    default: Platform::Log::Error(kItemTypeError); break;
  }
}

// Swaps a static counter for its animated twin while an amount is counted. The first event hides
// the static group and shows the start amount, the last one writes the final amount and swaps
// back, and events between them change nothing here. First and last have to be separate events,
// since one carrying both flags is handled as the first only.
void UIMainForm::OnCoinItemUIChange(ItemUIChangeEventArgs2& e) {
  Platform::GameObject* staticGroup = nullptr;
  Platform::GameObject* anim = nullptr;
  Platform::Text* animText = nullptr;
  switch (e.itemType) {
    case ItemType::COIN: staticGroup = coin, anim = coinAnim, animText = coinAnimText; break;
    // Red bottles and coins hide the same static group, because they share that slot, but each has
    // its own animated object.
    case ItemType::REDBOTTLE: staticGroup = coin, anim = redBottleAnim, animText = redBottleAnimText; break;
    case ItemType::GEM: staticGroup = gem, anim = gemAnim, animText = gemAnimText; break;
    default: Platform::Log::Error(kItemTypeError); return;
  }
  if (e.IsFirst) {
    BattleScreenKit::SetActive(staticGroup, false);
    BattleScreenKit::SetActive(anim, true);
    SetTextWidget(animText, Amount(e.FromItemCount));
  } else if (e.IsLast) {
    SetTextWidget(animText, Amount(e.ToItemCount));
    // The static number is written while its group is still hidden, so the old gem count does not
    // flash up when the group returns.
    if (e.itemType == ItemType::GEM) SetTextWidget(gemNumText, Amount(e.ToItemCount));
    BattleScreenKit::SetActive(staticGroup, true);
    BattleScreenKit::SetActive(anim, false);
  }
}

// ---- titles ---------------------------------------------------------------------------------

void UIMainForm::OnFormTitleChange(MainFormTitleChangeEventArgs& e) {
  // An empty title is refused and the current one stays on screen.
  if (e.SingleTitle.empty()) {
    Platform::Log::Error("标题显示错误,param1 = {0}", e.SingleTitle);
    return;
  }
  BattleScreenKit::SetActive(singleTitle ? &singleTitle->gameObject() : nullptr, true);
  BattleScreenKit::SetActive(doubleTitles, false);
  // The event carries a localization key, not the finished text. Without the localization
  // component the key itself is shown.
  const std::string text = GameEntry::Localization ? GameEntry::Localization->GetString(e.SingleTitle) : e.SingleTitle;
  BattleScreenKit::SetText(singleTitle, text);
}

void UIMainForm::OnMainLineBattleLevelTitleChange(MainLineBattleLevelTitleChangeEventArgs& e) {
  BattleScreenKit::SetActive(singleTitle ? &singleTitle->gameObject() : nullptr, true);
  SetTextWidget(singleTitle,
                fmt::format("{0} {1}/{2}", BattleScreenKit::Word(LevelTitleWord), e.CurrentLevel, MainLineMaxLevel));
}

void UIMainForm::OnDungeonBattleLevelTitleChange(DungeonBattleLevelTitleChangeEventArgs& e) {
  // The title takes the level type's name from the analytics manager, so renaming a type there
  // also changes what the player reads. With the name "Boss" and level 3 the text would be "Boss
  // 3".
  const char* typeName = GameAnalyticsManager::LevelTypeName(e.LevelType);
  Platform::Log::Info("{0}", typeName);
  BattleScreenKit::SetActive(doubleTitles, true);
  SetTextWidget(doubleTitleLevel, fmt::format("{0} {1}", typeName, e.CurrentLevel));
  BattleScreenKit::SetText(doubleTitleTier, BattleScreenKit::WordFormat(EventTierWord, e.CurrentTier));
}

void UIMainForm::SetLanguage() {
  BattleScreenKit::SetActive(singleTitle ? &singleTitle->gameObject() : nullptr, true);
  // Without player data the title falls back to episode 1.
  const int episode = dataPlayer != nullptr ? dataPlayer->currentEpisode : 1;
  BattleScreenKit::SetText(singleTitle, fmt::format("{0} {1}", BattleScreenKit::Word(BattleTitleWord), episode));
}

// ---- battle state ---------------------------------------------------------------------------

void UIMainForm::OnBattleStateChanged(BattleStateChangedEventArgs& e) {
  switch (e.StateAfterChange) {
    case BattleState::Stop: OnStop(); break;
    case BattleState::Battling: OnBattling(); break;
    default: break;
  }
  // Runs for each state change, including those the switch ignores, because a battle may have
  // unlocked a function or lit a red point.
  RefreshUI();
}

void UIMainForm::OnStop() {
  // Kept so that OnAddFoodBtnClick can tell a battle from the menu.
  currentBattleState_ = static_cast<int>(BattleState::Stop);
  BattleScreenKit::SetActive(singleTitle ? &singleTitle->gameObject() : nullptr, true);
  BattleScreenKit::SetActive(bottomToggles, true);
  // The battle used this slot for its earnings, so both the icon and the number go back to gems.
  SetSlotIcon(gemIcon, "icon_zuanshi");
  if (dataPlayer != nullptr) SetTextWidget(gemNumText, Amount(static_cast<std::int64_t>(dataPlayer->userData.gem)));
  if (dataPlayer == nullptr) return;
  // The kind of battle just played decides the page to return to: event levels lead to the dungeon
  // page, main line levels to the battle page with its tutorial finger and login popup.
  switch (dataPlayer->LastBattleType) {
    case Data::LevelType::Dungeon:
    case Data::LevelType::Boss:
      if (Platform::Toggle* dungeon = PageToggle(MainFormToggleType::Dungeon).toggle) dungeon->SetIsOn(true);
      // The dungeon toggle is usually still on from before the battle, so SetIsOn causes no change
      // and opens nothing. The dungeon page closed itself when the battle started and has to be
      // opened here.
      OptionalFormOpener::Open(EnumUIForm::UIDungeonsForm);
      break;
    case Data::LevelType::MainLine: {
      // The finger goes to the first page whose tutorial step is due.
      const std::tuple<MainFormToggleType, GuideStep, EnumFunction> guides[] = {
          {MainFormToggleType::Upgrade, GuideStep::UpgradeUnlock, EnumFunction::Upgrade_Unlock},
          {MainFormToggleType::cardSkill, GuideStep::CardSkillUnlock, EnumFunction::Card_Unlock},
          {MainFormToggleType::Dungeon, GuideStep::DungeonUnlock, EnumFunction::Dungeon_Unlock},
      };
      // The table order is the priority, and the loop ends at the first match, so at most one
      // finger is shown. If the upgrade step is done while the card and dungeon steps are both due
      // and unlocked, the card page gets it.
      for (const auto& [type, step, function] : guides) {
        // A due step is not enough: while its function is locked the toggle can not be tapped, so
        // the finger would point at a dead end.
        if (!dataPlayer->CheckGuideShouldBeShow(step) || !dataPlayer->CheckFunctionUnlocked(function)) continue;
        BattleScreenKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(PageToggle(type).background, step));
        break;
      }
      OptionalFormOpener::Open(EnumUIForm::UIBattlePrepareForm);
      TryPopupSevenDays(false);
      break;
    }
  }
}

void UIMainForm::OnBattling() {
  currentBattleState_ = static_cast<int>(BattleState::Battling);
  BattleScreenKit::SetActive(bottomToggles, false);
  // Read again at each battle start, since the effects may have changed after OnInit first read
  // them.
  if (dataPlayer != nullptr) workshopEffect = dataPlayer->GetEffectsFromWorkshop();
  const LevelControl* levelControl = uiMainParam ? uiMainParam->LevelControl : nullptr;
  // Without a level control the battle counts as main line, which gives the single title and the
  // coin icon.
  const bool mainLine =
      levelControl == nullptr || levelControl->levelInitData.currentLevelType == Data::LevelType::MainLine;
  BattleScreenKit::SetActive(singleTitle ? &singleTitle->gameObject() : nullptr, mainLine);
  BattleScreenKit::SetActive(doubleTitles, !mainLine);
  // From here the two slots show the battle: coins or red bottles earned in the gem slot, food in
  // the coin slot. The earnings start at 0, and the food number follows with OnBattleFoodChange.
  SetSlotIcon(gemIcon, mainLine ? "icon_jinbi" : "icon_yaoshui");
  SetSlotIcon(coinIcon, "icon_darou");
  SetTextWidget(gemNumText, "0");
}

// ---- other handlers -------------------------------------------------------------------------

void UIMainForm::OnBattlePrepareFormToggleChange(BattlePrepareFormToggleChangeEventArgs&) {
  // Switching the toggle is enough, as its change handler announces the battle page and opens its
  // forms. If it is already on, nothing happens.
  if (Platform::Toggle* battle = PageToggle(MainFormToggleType::Battle).toggle) battle->SetIsOn(true);
}

void UIMainForm::OnResetMainForm(ResetMainFormEventArgs&) {
  if (Platform::Toggle* battle = PageToggle(MainFormToggleType::Battle).toggle) battle->SetIsOn(true);
}

void UIMainForm::OnPlayerGemsShortage(PlayerGemsShortageEventArgs&) {
  // The flag is set before the switch because SetIsOn runs OnShopToggle, which opens the shop form
  // at once; set afterwards, it would come too late for code that reads it while opening.
  if (dataPlayer != nullptr) dataPlayer->isGem = true;
  if (Platform::Toggle* shop = PageToggle(MainFormToggleType::Shop).toggle) shop->SetIsOn(true);
}

void UIMainForm::OnRefreshMainFormRedPoint(RefreshMainFormRedPointEventArgs&) {}

// ---- debug grants ---------------------------------------------------------------------------

void UIMainForm::OnAddFoodBtnClick() {
  // Grants whatever the coin slot stands for: food in a battle, dropped at position (0, 0), or red
  // bottles while the dungeon page is on. On the other pages the button does nothing.
  if (currentBattleState_ == static_cast<int>(BattleState::Battling)) {
    BattleScreenKit::Fire(this, FoodDropEventArgs::Create(BIorF(100000), Platform::Vector2{0, 0}));
    return;
  }
  Platform::Toggle* dungeon = PageToggle(MainFormToggleType::Dungeon).toggle;
  if (dungeon != nullptr && dungeon->isOn() && dataPlayer != nullptr) dataPlayer->AddRedBottle(100000, "GM", "", true);
}

void UIMainForm::OnAddGemBtnClick() {
  // The grant goes through the same player method as a normal gain, with "GM" given as its source.
  if (dataPlayer != nullptr) dataPlayer->AddGem(1000, "GM", "", true);
}

void UIMainForm::OnAddDungeonKeyClick() {
  if (dataPlayer != nullptr) dataPlayer->AddDungeonKey(300, "GM", "", true);
}

void UIMainForm::OnAddAdTicketClick() {
  if (dataPlayer != nullptr) dataPlayer->AddTicketSkipAd(1, true);
}

}  // namespace Corvel
