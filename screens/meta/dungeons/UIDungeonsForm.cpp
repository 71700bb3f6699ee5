/*
 * Runs the page with the two event cards and the unit research tab. An opening points the guide
 * finger if one is due, then RefreshPage applies the daily change, draws the cards and attaches
 * the research toggles, and after that the page's own listeners are added. The free flags that
 * RefreshCards stores are what a tap on a card hands to the entry popup. The page closes itself
 * when the main form moves to another section or a battle begins, and OnClose takes its listeners
 * off again.
 */
#include "screens/meta/dungeons/UIDungeonsForm.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/meta/dungeons/DungeonEventRules.h"
#include "screens/meta/pagekit/PageKit.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIDungeonParam.h"
#include "shell/forms/UIExtension.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIDungeonsForm)

using Data::GuideStep;
using Data::LevelType;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Log;
using Platform::Transform;

namespace {

constexpr const char* DungeonTitle = "UIMainForm_DungeonTitle";
constexpr const char* ResearchTitle = "UIMainForm_ResearchTitle";

Platform::Text* TextAt(Transform* root, const std::string& path) {
  Transform* child = root != nullptr ? root->Find(path) : nullptr;
  return child != nullptr ? child->gameObject().GetComponent<Platform::Text>() : nullptr;
}

void LogPage(const char* name) {
  if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogPagePublicDesign(name);
}

}  // namespace

// Widget names are built from the prefix: "boss" gives boss_tier_info, boss_enter_btn and, below
// that button, go_in_btn/boss_free_text. The key node has the same path in both cards, so it is
// searched under the card's own button. A missing button leaves freeText and key null.
void UIDungeonsForm::BindCard(Card& card, const char* cardName, const char* prefix) {
  const std::string p(prefix);
  card.root = behavior->FindTransForm(cardName);
  card.tierInfo = behavior->FindTextMeshProUGUI(p + "_tier_info");
  card.progress = behavior->FindTextMeshProUGUI(p + "_progress_info");
  card.enterBtn = behavior->FindButton(p + "_enter_btn");
  Transform* enter = card.enterBtn != nullptr ? &card.enterBtn->transform() : nullptr;
  Transform* free = enter != nullptr ? enter->Find("go_in_btn/" + p + "_free_text") : nullptr;
  Transform* key = enter != nullptr ? enter->Find("go_in_btn/key") : nullptr;
  card.freeText = free != nullptr ? &free->gameObject() : nullptr;
  card.key = key != nullptr ? &key->gameObject() : nullptr;
}

void UIDungeonsForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  behavior = gameObject().GetOrAddComponent<UIBehavior>();
  behavior->Build();
  adapt = behavior->FindTransForm("adapt");
  if (adapt != nullptr) {
    const Platform::Vector3 scale = adapt->localScale();
    const float dx = scale.x - 1, dy = scale.y - 1, dz = scale.z - 1;
    // Compares the squared distance from (1, 1, 1) with the square of 1e-5, so rounding noise
    // passes. A scale of 1.001 on one axis gives about 1e-6 and is logged; the page still opens.
    if (dx * dx + dy * dy + dz * dz >= 1e-10f) Log::Error("适配节点需要初始缩放为1");
  }
  eventsToggle = behavior->FindToggle("events_toggle");
  researchToggle = behavior->FindToggle("research_toggle");
  eventsTab = behavior->FindGameObject("events_tab");
  researchTab = behavior->FindGameObject("research_tab");
  dungeonUnlockMask = behavior->FindGameObject("dungeon_unlock_mask");
  bossUnlockMask = behavior->FindGameObject("boss_unlock_mask");
  BindCard(dungeonCard, "dungeon_event", "dungeon");
  BindCard(bossCard, "boss_event", "boss");
  research.Bind(*behavior);
}

void UIDungeonsForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // Fixed words too, so a language chosen since the last opening shows.
  PageKit::LocalizeTexts(gameObject());
  PageKit::FitAdaptNode(adapt);
  Data::DataPlayer* player = PageKit::Player();
  if (player != nullptr) {
    // At most one finger is shown per opening, and the event guide goes before the research guide.
    // More than 9 bottles means at least 10, which equals ResearchRules::GetUnitUpgradePrice(1).
    if (player->CheckGuideShouldBeShow(GuideStep::DungeonUnlock)) {
      // Stamped now, so the first visit does not count as a new day.
      player->userData.dungeonBossEventTime = TimeUtility::GetNetNow();
      if (bossCard.enterBtn != nullptr)
        PageKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&bossCard.enterBtn->transform(), GuideStep::DungeonUnlock));
    } else if (player->CheckGuideShouldBeShow(GuideStep::ResearchShow) && player->userData.redBottleNum > 9) {
      if (researchToggle != nullptr)
        PageKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&researchToggle->transform(), GuideStep::ResearchShow));
    }
  }
  // Follows the guide block because DailyFlip inside it must see the time stamped there. It comes
  // before the listeners because it switches the events toggle on: with OnEventsToggle attached, a
  // page last left on the research tab would play a click sound on opening.
  RefreshPage();
  // The returned ids are kept so that OnClose can remove exactly these listeners and leave others
  // on the same widgets in place. An id of 0 stands for not attached.
  if (eventsToggle != nullptr) eventsListener = eventsToggle->onValueChanged().AddListener([this](bool on) { OnEventsToggle(on); });
  if (researchToggle != nullptr)
    researchListener = researchToggle->onValueChanged().AddListener([this](bool on) { OnResearchToggle(on); });
  if (dungeonCard.enterBtn != nullptr)
    dungeonCard.listener = dungeonCard.enterBtn->onClick().AddListener([this] { OnDungeonEnterClick(); });
  if (bossCard.enterBtn != nullptr) bossCard.listener = bossCard.enterBtn->onClick().AddListener([this] { OnBossEnterClick(); });
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UIDungeonsForm::OnMainFormToggles));
  Subscribe(BattleStateChangedEventArgs::EventId(), EventHandler(this, &UIDungeonsForm::OnBattleStateChanged));
  // Already on: no handler runs.
  if (eventsToggle != nullptr) eventsToggle->SetIsOn(true);
  PageKit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Dungeon, DungeonTitle));
  PageKit::Fire(this, MainFormAwardIconChangeEventArgs::Create(MainFormToggleType::Dungeon, "icon_yaoshui", "", ""));
  LogPage("UIDungeon");
}

void UIDungeonsForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  if (eventsToggle != nullptr && eventsListener != 0) eventsToggle->onValueChanged().RemoveListener(eventsListener);
  if (researchToggle != nullptr && researchListener != 0) researchToggle->onValueChanged().RemoveListener(researchListener);
  eventsListener = researchListener = 0;
  for (Card* card : {&dungeonCard, &bossCard}) {
    if (card->enterBtn != nullptr && card->listener != 0) card->enterBtn->onClick().RemoveListener(card->listener);
    card->listener = 0;
  }
  research.DetachUnitToggles();
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIDungeonsForm::RefreshPage() {
  if (eventsToggle != nullptr) eventsToggle->SetIsOn(true);
  LogPage("TabDungeon");
  // Set explicitly, since at an opening the toggle handlers that would switch the tabs are not
  // attached yet.
  ShowTabs(false);
  // Runs before RefreshCards, so that the cards and the stored free flags are drawn from the user
  // data as the daily change leaves it.
  if (Data::UserData* user = PageKit::User()) DungeonEventRules::DailyFlip(*user, TimeUtility::GetNetNow());
  // The masks do not follow dungeonOrBoss: the dungeon card always wears its banner.
  PageKit::SetActive(dungeonUnlockMask, true);
  PageKit::SetActive(bossUnlockMask, false);
  RefreshCards();
  research.AttachUnitToggles();
  RefreshTexts();
}

// The two flags are a snapshot that the enter handlers pass on later. It can be out of date by
// then, which is why the popup checks the free count again before it spends.
void UIDungeonsForm::RefreshCards() {
  Data::UserData* user = PageKit::User();
  if (user == nullptr) return;
  isDungeonEventFreeEnter = user->dungeonFreeTime > 0;
  isBossEventFreeEnter = user->bossFreeTime > 0;
  RefreshCard(dungeonCard, LevelType::Dungeon, isDungeonEventFreeEnter);
  RefreshCard(bossCard, LevelType::Boss, isBossEventFreeEnter);
}

// Needs a user: the pointer is used unchecked, and RefreshCards returns early when there is none.
// A new caller has to make the same test.
void UIDungeonsForm::RefreshCard(Card& card, LevelType type, bool isFreeEnter) {
  Data::UserData* user = PageKit::User();
  const DungeonEventRules::Kind& kind = DungeonEventRules::KindOf(type);
  PageKit::SetText(card.tierInfo, PageKit::WordFormat(kind.cardTierKey, DungeonEventRules::ReachedTier(*user, type)));
  PageKit::SetText(card.progress, PageKit::Format(kind.progressFormat, DungeonEventRules::HighestLevel(*user, type)));
  PageKit::SetActive(card.freeText, isFreeEnter);
  PageKit::SetActive(card.key, !isFreeEnter);
  if (card.enterBtn != nullptr) card.enterBtn->SetInteractable(DungeonEventRules::CardEnterable(*user, isFreeEnter));
}

void UIDungeonsForm::RefreshTexts() {
  // Both cards have a child called zombie_rush_name, so that text is looked up under each card's
  // root, while the names that differ go through behavior. The toggle labels reuse the keys that
  // are sent as page titles.
  const std::pair<Platform::Text*, const char*> texts[] = {
      {behavior->FindTextMeshProUGUI("dungeon_keys_info"), "UIDungeonsForm_dungeon_events_dungeon_keys_info"},
      {TextAt(dungeonCard.root, "zombie_rush_name"), "UIDungeonsForm_dungeon_event_zombie_rush_name"},
      {behavior->FindTextMeshProUGUI("dungeon_enter_text"), "UIDungeonsForm_go_in_btn_dungeon_enter_text"},
      {behavior->FindTextMeshProUGUI("dungeon_free_text"), "UIDungeonsForm_go_in_btn_dungeon_free_text"},
      {TextAt(bossCard.root, "zombie_rush_name"), "UIDungeonsForm_boss_event_zombie_rush_name"},
      {behavior->FindTextMeshProUGUI("boss_enter_text"), "UIDungeonsForm_go_in_btn_boss_enter_text"},
      {behavior->FindTextMeshProUGUI("boss_free_text"), "UIDungeonsForm_go_in_btn_boss_free_text"},
      {behavior->FindTextMeshProUGUI("coming_soon_text"), "UIDungeonsForm_zombie_rush_coming_soon_text"},
      {TextAt(eventsToggle != nullptr ? &eventsToggle->transform() : nullptr, "Label"), DungeonTitle},
      {TextAt(researchToggle != nullptr ? &researchToggle->transform() : nullptr, "Label"), ResearchTitle},
  };
  for (const auto& [text, key] : texts) PageKit::SetText(text, PageKit::Word(key));
  PageKit::RefreshFont(behavior->FindTextMeshProUGUI("dungeon_unlock_text"));
  PageKit::RefreshFont(behavior->FindTextMeshProUGUI("boss_unlock_text"));
}

void UIDungeonsForm::ShowTabs(bool showResearch) {
  PageKit::SetActive(eventsTab, !showResearch);
  PageKit::SetActive(researchTab, showResearch);
}

void UIDungeonsForm::OnEventsToggle(bool isOn) {
  if (isOn) {
    PageKit::PlayClick();
    LogPage("TabDungeon");
  }
  // Called for off as well as on. When the player moves to research, this handler gets false and
  // OnResearchToggle gets true; both end in ShowTabs(true), so the visible tab does not depend on
  // which runs first.
  ShowTabs(!isOn);
  PageKit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Dungeon, DungeonTitle));
}

void UIDungeonsForm::OnResearchToggle(bool isOn) {
  if (isOn) {
    PageKit::PlayClick();
    LogPage("TabResearch");
  }
  // Runs the unit handler when another unit was chosen.
  if (Platform::Toggle* first = research.FirstUnitToggle()) first->SetIsOn(true);
  ShowTabs(isOn);
  PageKit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Dungeon, ResearchTitle));
  Data::DataPlayer* player = PageKit::Player();
  // The same condition as at the opening, one step further on: there the finger points at the
  // research toggle, here at the first upgrade button, once the tab has been chosen.
  if (isOn && player != nullptr && player->CheckGuideShouldBeShow(GuideStep::ResearchShow) &&
      player->userData.redBottleNum > 9 && research.Slots() != nullptr)
    if (Transform* target = research.Slots()->Find(UnitResearchTab::FirstUpgradeButtonPath))
      PageKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(target, GuideStep::ResearchShow));
  if (isOn) research.SetUnitUpgradeInfo(1, true, false);
}

// Both enter buttons call this, so a tap on either card completes the guide although the finger
// points at the boss button. The check at the top keeps ordinary taps from logging the step or
// sending the hide event.
void UIDungeonsForm::CompleteDungeonGuide() {
  Data::DataPlayer* player = PageKit::Player();
  if (player == nullptr || !player->CheckGuideShouldBeShow(GuideStep::DungeonUnlock)) return;
  player->userData.GuideInfo[GuideStep::DungeonUnlock] = true;
  if (GameAnalyticsManager::Instance != nullptr) GameAnalyticsManager::Instance->LogGuideDesign("DungeonUnlock_6");
  PageKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
}

// The UI test comes before Create, so no record is taken from the pool that nobody would return.
// The free flag travels in the record, as the popup does not work it out for itself.
void UIDungeonsForm::OpenEntryPopup(LevelType type, bool isFreeEnter) {
  if (GameEntry::UI == nullptr) return;
  UIDungeonParam* param = UIDungeonParam::Create(type, isFreeEnter);
  // A popup already open keeps its own opening; the record goes back at once.
  if (!UIExtension::OpenUIForm(*GameEntry::UI, EnumUIForm::UIDungonPrepareForm, Platform::UserData(param)))
    Platform::Framework::ReferencePool::Release(param);
}

void UIDungeonsForm::OnDungeonEnterClick() {
  PageKit::PlayClick();
  CompleteDungeonGuide();
  OpenEntryPopup(LevelType::Dungeon, isDungeonEventFreeEnter);
}

void UIDungeonsForm::OnBossEnterClick() {
  PageKit::PlayClick();
  OpenEntryPopup(LevelType::Boss, isBossEventFreeEnter);
  CompleteDungeonGuide();
}

// An event for the page's own section leaves it open. The cast gives null for other argument
// types, and those are ignored.
void UIDungeonsForm::OnMainFormToggles(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  if (ne != nullptr && ne->ToggleType != MainFormToggleType::Dungeon) Close();
}

// The entry popup closes itself when it starts a battle; this page waits for the state change, so
// it also goes when a battle starts from elsewhere.
void UIDungeonsForm::OnBattleStateChanged(const void*, GameEventArgs& e) {
  auto* ne = dynamic_cast<BattleStateChangedEventArgs*>(&e);
  if (ne != nullptr && ne->StateAfterChange == BattleState::Battling) Close();
}

}  // namespace Corvel
