/*
 * Fills the event entry popup at an opening, redraws it as the player steps through tiers, and
 * turns a tap on enter into a battle or a rewarded video. OnInit looks up the widgets; OnOpen
 * takes the kind and free flag from its parameter, reads the rest from the player's data and adds
 * the click listeners that OnClose removes. RefreshTierInfo loads the tier state, and
 * RefreshShownTier redraws it after an arrow tap. OnEnterClick leads to the video or to
 * SpendAndEnter, depending on which enter button shows. An earned video adds keys and swaps the
 * buttons; the battle takes another tap.
 */
#include "screens/meta/dungeons/UIDungeonPrepareForm.h"

#include <algorithm>
#include <string>

#include "data/modules/EnumShop.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/meta/dungeons/DungeonEventRules.h"
#include "screens/meta/pagekit/PageKit.h"
#include "screens/meta/pagekit/VideoReward.h"
#include "shell/events/DungeonBattleLevelTitleChangeEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIDungeonParam.h"
#include "shell/forms/UIDungeonRewardParam.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIDungeonPrepareForm)

using Data::LevelType;
using Platform::Log;
using Platform::Transform;

namespace {

Platform::GameObject* ObjectIn(Platform::Button* button, const char* path) {
  Transform* child = button != nullptr ? button->transform().Find(path) : nullptr;
  return child != nullptr ? &child->gameObject() : nullptr;
}

}  // namespace

void UIDungeonPrepareForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  normalEnterBtn = behavior->FindButton("normal_enter_battle_btn");
  adEnterBtn = behavior->FindButton("ad_enter_battle_btn");
  freeText = ObjectIn(normalEnterBtn, "go_in_btn/free_text");
  keyInfo = ObjectIn(normalEnterBtn, "go_in_btn/key_info");
  adIcon = behavior->FindGameObject("ad_icon");
  adTicketIcon = behavior->FindGameObject("ad_ticket_icon");
  title = behavior->FindTextMeshProUGUI("title");
  icon = behavior->FindImage("icon");
  tierText = behavior->FindTextMeshProUGUI("tier_text");
  highestLevelText = behavior->FindTextMeshProUGUI("highest_level_text");
  rewardBtn = behavior->FindButton("reward_btn");
  closeBtn = behavior->FindButton("close_btn");
  previousTierBtn = behavior->FindButton("previous_tier_btn");
  nextTierBtn = behavior->FindButton("next_tier_btn");
  // The children are taken in order, so levelDots[0] stands for level 1, and PaintDots counts on
  // that. The list is appended to, so this must run once per instance.
  if (Transform* dots = behavior->FindTransForm("level_process"))
    for (Transform* dot : dots->children()) levelDots.push_back(dot->gameObject().GetComponent<Platform::Image>());
  PageKit::SetActive(normalEnterBtn, true);
  PageKit::SetActive(adEnterBtn, false);
}

// The flag holds what the last parameter for this kind said, or what SpendAndEnter corrected it
// to. It is not a live count, so SpendAndEnter checks it against FreeEntries before it spends.
bool UIDungeonPrepareForm::CurrentFreeEnter() const {
  return currentDungeonType == LevelType::Boss ? isBossEventFreeEnter : isDungeonEventFreeEnter;
}

void UIDungeonPrepareForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  // Without a parameter, as when the reward list reopens the popup, the kind and both flags stay
  // as they were. With one, a type other than Boss counts as Dungeon, and the record must not be
  // read after its Release.
  if (auto* param = Platform::UserDataAs<UIDungeonParam>(userData)) {
    currentDungeonType = param->DungeonType == LevelType::Boss ? LevelType::Boss : LevelType::Dungeon;
    (currentDungeonType == LevelType::Boss ? isBossEventFreeEnter : isDungeonEventFreeEnter) = param->IsFreeEnter;
    Platform::Framework::ReferencePool::Release(param);
  }
  const DungeonEventRules::Kind& kind = DungeonEventRules::KindOf(currentDungeonType);
  PageKit::SetText(title, PageKit::Word(kind.popupTitleKey));
  PageKit::SetSprite(icon, "DungeonForm", kind.popupIcon);
  SetBattleButtons(CurrentFreeEnter());
  // RefreshTierInfo goes first: it sets currentTier, tierDisplayIndex, currentHighestLevel and
  // maxLevel, which the two calls after it read.
  RefreshTierInfo();
  RefreshTierArrows();
  RefreshShownTier();
  PageKit::SetText(behavior->FindTextMeshProUGUI("battle_btn_text"), PageKit::Word("UIDungonPrepareForm_go_in_btn_battle_btn_text"));
  PageKit::SetText(behavior->FindTextMeshProUGUI("free_text"), PageKit::Word("UIDungonPrepareForm_go_in_btn_free_text"));
  PageKit::SetText(behavior->FindTextMeshProUGUI("ad_not_ready_text"),
                   PageKit::Word("UIDungonPrepareForm_ad_not_ready_info_ad_not_ready_text"));
  // After the buttons were laid out: a reset shows from the next opening.
  ResetKeyVideoOfTheDay();
  const Data::DataPlayer* player = PageKit::Player();
  const bool ticket = player != nullptr && player->GetSkipAdTicketCount() > 0;
  PageKit::SetActive(adIcon, !ticket);
  PageKit::SetActive(adTicketIcon, ticket);
  const std::pair<Platform::Button*, void (UIDungeonPrepareForm::*)()> handlers[] = {
      {rewardBtn, &UIDungeonPrepareForm::OnRewardClick},       {closeBtn, &UIDungeonPrepareForm::OnCloseClick},
      {previousTierBtn, &UIDungeonPrepareForm::OnPreviousTierClick}, {nextTierBtn, &UIDungeonPrepareForm::OnNextTierClick},
      {normalEnterBtn, &UIDungeonPrepareForm::OnEnterClick},   {adEnterBtn, &UIDungeonPrepareForm::OnEnterClick},
  };
  // These listeners last for one opening. If OnClose did not clear them, a reused instance would
  // run a handler twice per tap after its second opening. The init capture is there because a
  // structured binding cannot be captured by plain name before C++20.
  for (const auto& [button, handler] : handlers)
    if (button != nullptr)
      button->onClick().AddListener([this, handler = handler] {
        PageKit::PlayClick();
        (this->*handler)();
      });
}

void UIDungeonPrepareForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  for (Platform::Button* button : {rewardBtn, closeBtn, previousTierBtn, nextTierBtn, normalEnterBtn, adEnterBtn})
    if (button != nullptr) button->onClick().RemoveAllListeners();
  for (Platform::Image* dot : levelDots) PageKit::SetActive(dot, false);
  UGuiFormEx::OnClose(isShutdown, userData);
}

// Chooses the visible enter button and its label. No branch here enables a button again after
// NoWay disabled it, so both callers run RefreshInteractable afterwards, OnOpen by way of
// RefreshTierInfo.
void UIDungeonPrepareForm::SetBattleButtons(bool isFreeEnter) {
  const Data::UserData* user = PageKit::User();
  if (user == nullptr) return;
  switch (DungeonEventRules::ChooseEnterButton(*user, isFreeEnter)) {
    case DungeonEventRules::EnterButton::Free:
    case DungeonEventRules::EnterButton::Key:
      PageKit::SetActive(normalEnterBtn, true);
      PageKit::SetActive(adEnterBtn, false);
      PageKit::SetActive(freeText, isFreeEnter);
      PageKit::SetActive(keyInfo, !isFreeEnter);
      break;
    case DungeonEventRules::EnterButton::Video:
      PageKit::SetActive(adEnterBtn, true);
      PageKit::SetActive(normalEnterBtn, false);
      break;
    case DungeonEventRules::EnterButton::NoWay:
      Log::Info("No ad to watch");
      PageKit::SetActive(normalEnterBtn, true);
      PageKit::SetActive(freeText, false);
      PageKit::SetActive(keyInfo, true);
      if (normalEnterBtn != nullptr) normalEnterBtn->SetInteractable(false);
      PageKit::SetActive(adEnterBtn, false);
      break;
  }
}

void UIDungeonPrepareForm::RefreshTierInfo() {
  const Data::UserData* user = PageKit::User();
  if (user == nullptr) return;
  const DungeonEventRules::Kind& kind = DungeonEventRules::KindOf(currentDungeonType);
  currentTier = std::max(1, DungeonEventRules::ReachedTier(*user, currentDungeonType));
  currentHighestLevel = DungeonEventRules::HighestLevel(*user, currentDungeonType);
  maxLevel = kind.levelsPerTier;
  PageKit::SetText(tierText, PageKit::WordFormat("UIDungonPrepareForm_tier_info_tier_text", currentTier));
  PageKit::SetText(highestLevelText,
                   PageKit::WordFormat("UIDungonPrepareForm_center_display_area_highest_level_text", currentHighestLevel));
  // Too few dots are logged and tolerated, as the loop below runs over the dots that exist and
  // PaintDots stops at the smaller count. Spare dots are hidden: with 12 dots and 10 levels,
  // indices 10 and 11.
  if (static_cast<int>(levelDots.size()) < maxLevel)
    Log::Error("UIDungonPrepareForm has {0} level dots for {1} levels; the rest are not shown.", levelDots.size(), maxLevel);
  for (int i = 0; i < static_cast<int>(levelDots.size()); ++i) PageKit::SetActive(levelDots[i], i < maxLevel);
  PaintDots(currentHighestLevel);
  // An opening starts on the highest reached tier, even when the player returns from the reward
  // list after having stepped to an earlier one.
  tierDisplayIndex = currentTier;
  RefreshInteractable();
}

// With green 3 and maxLevel 10, indices 0 to 2 get the first sprite and 3 to 9 the second. With
// green 0 they all get the second.
void UIDungeonPrepareForm::PaintDots(int green) {
  for (int i = 0; i < static_cast<int>(levelDots.size()) && i < maxLevel; ++i)
    PageKit::SetSprite(levelDots[i], "DungeonForm", i < green ? "dxc_dian_lv" : "dxc_dian_bai");
}

// Must run again after a change to the shown tier, the keys or the free flag. The video button
// needs just a reached tier, the normal one also a key or the free flag: at tier 2 of 3 with 0
// keys and no free flag, the first is enabled and the second is not.
void UIDungeonPrepareForm::RefreshInteractable() {
  const Data::UserData* user = PageKit::User();
  if (user == nullptr) return;
  const bool reached = tierDisplayIndex <= currentTier;
  if (adEnterBtn != nullptr) adEnterBtn->SetInteractable(reached);
  if (normalEnterBtn != nullptr) normalEnterBtn->SetInteractable(reached && (user->dungeonKey > 0 || CurrentFreeEnter()));
}

void UIDungeonPrepareForm::RefreshTierArrows() {
  PageKit::SetActive(previousTierBtn, tierDisplayIndex > 1);
  PageKit::SetActive(nextTierBtn, tierDisplayIndex < currentTier);
}

// Works from the progress RefreshTierInfo loaded. The level from ShownLevel replaces the text and
// dots that RefreshTierInfo had set from currentHighestLevel.
void UIDungeonPrepareForm::RefreshShownTier() {
  RefreshInteractable();
  PageKit::SetText(tierText, PageKit::WordFormat("UIDungonPrepareForm_tier_info_tier_text", tierDisplayIndex));
  const int shown = DungeonEventRules::ShownLevel(DungeonEventRules::KindOf(currentDungeonType), tierDisplayIndex,
                                                  currentTier, currentHighestLevel);
  PageKit::SetText(highestLevelText, PageKit::WordFormat("UIDungonPrepareForm_center_display_area_highest_level_text", shown));
  PaintDots(shown);
  RefreshTierArrows();
}

void UIDungeonPrepareForm::OnPreviousTierClick() {
  tierDisplayIndex = std::max(1, tierDisplayIndex - 1);
  RefreshShownTier();
}

void UIDungeonPrepareForm::OnNextTierClick() {
  tierDisplayIndex = std::min(currentTier, tierDisplayIndex + 1);
  RefreshShownTier();
}

void UIDungeonPrepareForm::ResetKeyVideoOfTheDay() {
  Data::DataPlayer* player = PageKit::Player();
  if (player == nullptr) return;
  Platform::PlayerPrefs& prefs = Platform::PlayerPrefs::Current();
  const std::string today = DungeonEventRules::KeyVideoReset(
      player->userData, prefs.GetString(DungeonEventRules::LastCheckDateKey, ""), Platform::DateTime::Now());
  // An empty result means no write at all. Otherwise the date and the user data go to two separate
  // stores, so each needs its own save call.
  if (today.empty()) return;
  prefs.SetString(DungeonEventRules::LastCheckDateKey, today);
  prefs.Save();
  player->SaveData();
}

void UIDungeonPrepareForm::OnEnterClick() {
  // The visible button decides, not the one tapped, since both buttons share this handler. With
  // the video button hidden or missing, the tap is a plain entry.
  if (adEnterBtn != nullptr && adEnterBtn->gameObject().activeSelf()) {
    const std::string placement = VideoReward::PlacementOf(Data::EnumShop::DungeonTicket);
    Platform::ComponentRef<UIDungeonPrepareForm> self(this);
    VideoReward::Show(placement, [self](bool earned) {
      // The keys are the player's even when the popup has gone meanwhile.
      if (!earned || !GrantKeyVideo()) return;
      if (UIDungeonPrepareForm* form = self.Get()) form->ShowKeyEntry();
    });
    return;
  }
  SpendAndEnter();
}

// Static because it may run after the form is gone; for the same reason the event goes out with a
// null sender.
bool UIDungeonPrepareForm::GrantKeyVideo() {
  Data::DataPlayer* player = PageKit::Player();
  if (player == nullptr) return false;
  if (player->userData.watchAdAwardKeyCount >= DungeonEventRules::MaxAdsPerDay) {
    Log::Warning("Today's key video was already rewarded; this one grants nothing.");
    return false;
  }
  player->AddDungeonKey(DungeonEventRules::KeysPerVideo, "AdGet", "", true);
  // Set to the limit instead of counted up, so one reward uses up the day. It precedes the event
  // and the save, so listeners see the new count and the save holds it together with the keys.
  player->userData.watchAdAwardKeyCount = DungeonEventRules::MaxAdsPerDay;
  PageKit::Fire(nullptr, WatchAdSucceedEventArgs::Create());
  player->SaveData();
  return true;
}

void UIDungeonPrepareForm::ShowKeyEntry() {
  PageKit::SetActive(adEnterBtn, false);
  PageKit::SetActive(normalEnterBtn, true);
  PageKit::SetActive(freeText, CurrentFreeEnter());
  PageKit::SetActive(keyInfo, !CurrentFreeEnter());
  if (normalEnterBtn != nullptr) normalEnterBtn->SetInteractable(true);
}

void UIDungeonPrepareForm::SpendAndEnter() {
  Data::DataPlayer* player = PageKit::Player();
  if (player == nullptr) return;
  Data::UserData& user = player->userData;
  // Checked again at the tap: a free flag from an earlier opening, or a key spent since, never
  // lets a battle start without its entry.
  const bool isFreeEnter = CurrentFreeEnter() && DungeonEventRules::FreeEntries(user, currentDungeonType) > 0;
  // Say the popup opened as free but the free count is now 0. With 1 key, isFreeEnter is false and
  // the entry goes ahead as a key entry. With 0 keys it is refused, the stale flag is cleared and
  // the buttons are laid out again. A shown tier above currentTier is refused whatever is left.
  if ((!isFreeEnter && user.dungeonKey <= 0) || tierDisplayIndex > currentTier) {
    Log::Warning("No free entry and no key left for the {0} event; nothing is entered.",
                 currentDungeonType == LevelType::Boss ? "boss" : "dungeon");
    (currentDungeonType == LevelType::Boss ? isBossEventFreeEnter : isDungeonEventFreeEnter) = isFreeEnter;
    SetBattleButtons(isFreeEnter);
    RefreshInteractable();
    return;
  }
  DungeonEventRules::SpendEntry(*player, currentDungeonType, isFreeEnter);
  user.isBossLevel = false;
  const int tier = tierDisplayIndex;
  PageKit::Fire(this, LoadLevelEventArgs::Create(currentDungeonType, tier, 1, 1));
  UIBattlingParam* battling = UIBattlingParam::Create(false, currentDungeonType, tier, 1, 1);
  // The tier comes after the 1 here, but right after the type in the two Create calls above.
  // Swapped ints would still compile.
  PageKit::Fire(this, DungeonBattleLevelTitleChangeEventArgs::Create(currentDungeonType, 1, tier));
  if (GameEntry::UI != nullptr) UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIBattlingForm, Platform::UserData(battling));
  PageKit::Fire(this, SendTroopEventArgs::Create(1, false));
  PageKit::Fire(this, PassMissionValueChangeEventArgs::Create(Data::PassMissionType::EnterDungeonBattle, 1));
  Close();
}

void UIDungeonPrepareForm::OnRewardClick() {
  if (GameEntry::UI != nullptr) {
    // The shown tier, not the reached one, becomes the reward list's upper bound: with 4 reached
    // and 2 shown, its arrows move between 1 and 2. If the opening is refused, nobody else takes
    // the record, so it goes back to the pool here.
    UIDungeonRewardParam* param = UIDungeonRewardParam::Create(currentDungeonType, tierDisplayIndex);
    if (!UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIDungonRewardForm, Platform::UserData(param)))
      Platform::Framework::ReferencePool::Release(param);
  }
  Close();
}

void UIDungeonPrepareForm::OnCloseClick() { Close(); }

}  // namespace Corvel
