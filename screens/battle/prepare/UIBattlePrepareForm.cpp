/*
 * Shows one chosen episode of the main line and starts its battle. OnInit looks up the widgets and
 * data modules once; each OnOpen sets the page back to the highest episode reached, attaches the
 * clicks and redraws. episodeDisplayNum is the shared state: the arrows change it,
 * RefreshEpisodeInfo draws from it through BattlePrepareRules, and the battle button hands it to
 * the level loading and the battling form. Side buttons open optional forms, while events refresh
 * the red points and the online clock, or close the page when another main toggle is chosen.
 */
#include "screens/battle/prepare/UIBattlePrepareForm.h"

#include "data/modules/DataLevel.h"
#include "data/modules/DataOnlineReward.h"
#include "data/modules/DataUnit.h"
#include "data/modules/EnemyData.h"
#include "data/modules/LevelEpisodeData.h"
#include "data/player/DataPlayer.h"
#include "data/player/GuideStepName.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/BattleScreenKit.h"
#include "screens/battle/prepare/BattlePrepareRules.h"
#include "screens/meta/main/OptionalFormOpener.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattlePrepareFormToggleChangeEventArgs.h"
#include "shell/events/ChangeLevelEventArgs.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/LoadLevelEventArgs.h"
#include "shell/events/MainFormAwardIconChangeEventArgs.h"
#include "shell/events/MainFormTitleChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/OnlineRewardTimeCountDownEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/SendTroopEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/UIBattlingParam.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UISevenDaysLoginParam.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIBattlePrepareForm)

using Data::EnumFunction;
using Data::GuideStep;
using Platform::Framework::EventHandler;

namespace {

// Null passes through as null, so a widget that was not found can be handed straight to SetActive
// without a test at the call.
Platform::GameObject* ObjectOf(Platform::Button* button) { return button ? &button->gameObject() : nullptr; }
Platform::GameObject* ObjectOf(Platform::Text* text) { return text ? &text->gameObject() : nullptr; }

}  // namespace

void UIBattlePrepareForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  // Build comes before the Find calls below, which read the widgets from this component by name.
  uiBehavior->Build();
  const UIBehavior& ui = *uiBehavior;
  battleButton = ui.FindButton("battle_btn");
  battleButtonText = ui.FindTextMeshProUGUI("battle_btn_text");
  settingButton = ui.FindButton("setting_btn");
  lastEpisodeChooseButton = ui.FindButton("LastEpisodeChooseButton");
  nextEpisodeChooseButton = ui.FindButton("NextEpisodeChooseButton");
  currentEpisodeText = ui.FindTextMeshProUGUI("EpisodeDisplayText");
  hightestEpisodeText = ui.FindTextMeshProUGUI("HightestLevelText");
  crownMultipleNumText = ui.FindTextMeshProUGUI("CrownMultipleNumText");
  EpisodeChooseText = ui.FindTextMeshProUGUI("EpisodeChooseText");
  CrownMultuplierDisplayText = ui.FindTextMeshProUGUI("CrownMultuplierDisplayText");
  episodeIconGroup = ui.FindTransForm("EpisodeIconGroup");
  episodeIconGroup2 = ui.FindTransForm("EpisodeIconGroup2");
  shareBtn = ui.FindButton("share");
  onlineBtn = ui.FindButton("online");
  sevenDayBtn = ui.FindButton("sign_in");
  passBtn = ui.FindButton("pass");
  blessBtn = ui.FindButton("bless");
  signInRedPoint = ui.FindGameObject("signInRedPoint");
  shareRedPoint = ui.FindGameObject("shareRedPoint");
  onlineRedPoint = ui.FindGameObject("onlineRedPoint");
  passRedPoint = ui.FindGameObject("passRedPoint");
  blessRedPoint = ui.FindGameObject("blessRedPoint");
  // The clock text is looked up as a child of the online button, so without that button there is
  // no clock either and its later uses test for null.
  if (onlineBtn != nullptr)
    if (Platform::Transform* clock = onlineBtn->transform().Find("OnlineTimeCountDown"))
      onlineTimeCountDown = clock->gameObject().GetComponent<Platform::Text>();
  leftActivities = ui.FindGameObject("leftActivities");
  rightActivities = ui.FindGameObject("rightActivities");
  adaptTrans = ui.FindTransForm("adapt");
  // The original scale is kept here, before AdaptShortScreen can overwrite it, so that a later
  // open on a taller safe area can put it back.
  if (adaptTrans != nullptr) adaptScale = adaptTrans->localScale();

  // These modules are held as plain pointers and may be null; the methods below test them before
  // use and then skip the work or fall back to a default.
  dataPlayer = BattleScreenKit::Player();
  dataLevel = BattleScreenKit::Levels();
  dataUnit = BattleScreenKit::Units();
  dataOnlineReward = GameEntry::Data ? GameEntry::Data->GetData<Data::DataOnlineReward>() : nullptr;
}

void UIBattlePrepareForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  AdaptShortScreen();
  // The page does not remember an episode browsed to earlier: every open starts at the highest one
  // reached, or at 1 without a player. This has to be set before RefreshEpisodeInfo, which draws
  // from it.
  episodeDisplayNum = dataPlayer != nullptr ? dataPlayer->userData.currentHighestEpisode : 1;
  AttachButtons();
  RefreshEpisodeInfo();
  SubscribeEvents();

  BattleScreenKit::Fire(this, MainFormTitleChangeEventArgs::Create(MainFormToggleType::Battle, BATTLE_FORM_NAME));
  BattleScreenKit::Fire(this, BattlePrepareFormToggleChangeEventArgs::Create());
  BattleScreenKit::Fire(this, MainFormAwardIconChangeEventArgs::Create(MainFormToggleType::Battle, "", "icon_jinbi", ""));
  // The finger points at the battle button's transform, so it is asked for only when that button
  // was found. OnBattleClick makes the same guide check and hides the finger again.
  if (dataPlayer != nullptr && dataPlayer->CheckGuideShouldBeShow(GuideStep::Battle) && battleButton != nullptr)
    BattleScreenKit::Fire(this, ShowGuidePrintFingerEventArgs::Create(&battleButton->transform(), GuideStep::Battle));

  ShowSideButtons();
  RefreshRedPoints();
  SetLanguage();
  // Has to follow ShowSideButtons, because a column is shown or hidden by the active flags which
  // that call sets on the buttons.
  ShowSideColumns();

  // The rating form is offered from a count of four battles on, at every open of this page until
  // isRating is set.
  if (dataPlayer != nullptr && !dataPlayer->userData.isRating && dataPlayer->userData.battleCountNum > 3)
    OptionalFormOpener::Open(EnumUIForm::UIRatingForm);
  if (GameAnalyticsManager::Instance) GameAnalyticsManager::Instance->LogPagePublicDesign("UIBattle");
}

void UIBattlePrepareForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // OnOpen adds the listeners anew each time. Without this removal a reopened page would run each
  // handler twice on one click, and an arrow would skip an episode.
  DetachButtons();
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattlePrepareForm::AdaptShortScreen() {
  if (adaptTrans == nullptr) return;
  const Platform::Rect safe = Platform::Screen::Current().safeArea();
  // The width is tested first, so a safe area without width never reaches the division and keeps
  // the original scale.
  if (safe.width <= 0 || safe.height / safe.width >= ShortScreenRatio) {
    adaptTrans->SetLocalScale(adaptScale);
    return;
  }
  // This is the height to width ratio of the safe area divided by 1560 / 750 = 2.08. A safe area
  // 1080 wide and 1620 high has the ratio 1.5 and, if that is below ShortScreenRatio, gets a scale
  // of about 0.72. The result replaces the original scale on all three axes and is not multiplied
  // with it.
  const float scale = safe.height * 750.0f / 1560.0f / safe.width;
  adaptTrans->SetLocalScale({scale, scale, scale});
}

void UIBattlePrepareForm::AttachButtons() {
  // A button added here also has to go into the list in DetachButtons, or its handlers pile up
  // with every open. Buttons that were not found are skipped.
  const std::pair<Platform::Button*, std::function<void()>> handlers[] = {
      {battleButton, [this] { OnBattleClick(); }},
      {settingButton, [this] { OnSideButtonClick(EnumUIForm::UISettingForm); }},
      {lastEpisodeChooseButton, [this] { OnEpisodeArrow(-1); }},
      {nextEpisodeChooseButton, [this] { OnEpisodeArrow(+1); }},
      {shareBtn, [this] { OnSideButtonClick(EnumUIForm::UIShareForm); }},
      {onlineBtn, [this] { OnSideButtonClick(EnumUIForm::UIOnlineRewardForm); }},
      {sevenDayBtn, [this] { OnSevenDayClick(); }},
      {passBtn, [this] { OnPassClick(); }},
      {blessBtn, [this] { OnSideButtonClick(EnumUIForm::UIBlessForm); }},
  };
  for (const auto& [button, handler] : handlers)
    if (button != nullptr) button->onClick().AddListener(handler);
}

void UIBattlePrepareForm::DetachButtons() {
  // RemoveAllListeners clears the whole click event, so a listener that other code added to one of
  // these buttons from script goes too.
  for (Platform::Button* button : {battleButton, settingButton, lastEpisodeChooseButton, nextEpisodeChooseButton,
                                   shareBtn, onlineBtn, sevenDayBtn, passBtn, blessBtn})
    if (button != nullptr) button->onClick().RemoveAllListeners();
}

void UIBattlePrepareForm::SubscribeEvents() {
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UIBattlePrepareForm::OnMainFormToggles));
  Subscribe(RefreshBattlePrepareFormRedPointEventArgs::EventId(),
            EventHandler(this, &UIBattlePrepareForm::OnRefreshRedPoint));
  Subscribe(OnlineRewardTimeCountDownEventArgs::EventId(),
            EventHandler(this, &UIBattlePrepareForm::OnOnlineRewardTimeCountDown));
  Subscribe(OnlineRewardEventArgs::EventId(), EventHandler(this, &UIBattlePrepareForm::OnOnlineReward));
}

void UIBattlePrepareForm::SetLanguage() {
  BattleScreenKit::SetText(EpisodeChooseText, BattleScreenKit::Word(EpisodeChooseWord));
  BattleScreenKit::SetText(CrownMultuplierDisplayText, BattleScreenKit::Word(CrownMultiplierWord));
  BattleScreenKit::SetText(battleButtonText, BattleScreenKit::Word(BattleButtonWord));
  // The episode and highest level lines are built from a translated pattern plus a number, so they
  // are written again here with the fixed words. The crown multiplier has no translated part and
  // is left to RefreshEpisodeInfo.
  BattleScreenKit::SetText(currentEpisodeText, BattleScreenKit::WordFormat(EpisodeDisplayWord, episodeDisplayNum));
  RefreshHighestLevelText();
}

// ---- episode information ----------------------------------------------------------------------

void UIBattlePrepareForm::RefreshEpisodeInfo() {
  // Everything that depends on episodeDisplayNum is redrawn from here, so code that changes the
  // number has to call this method afterwards, as OnOpen and OnEpisodeArrow do.
  RefreshEnemyIcons();
  BattleScreenKit::SetText(currentEpisodeText, BattleScreenKit::WordFormat(EpisodeDisplayWord, episodeDisplayNum));
  BattleScreenKit::Fire(this, ChangeLevelEventArgs::Create());
  if (crownMultipleNumText != nullptr)
    crownMultipleNumText->SetText(BattlePrepareRules::CrownMultipleText(episodeDisplayNum));
  RefreshHighestLevelText();
  // Without a player the highest episode counts as 1, which matches the start value in OnOpen:
  // both arrows are then hidden.
  const int highest = dataPlayer != nullptr ? dataPlayer->userData.currentHighestEpisode : 1;
  // Hiding the arrows is what keeps the number in range. With 4 as the highest episode, episode 1
  // shows only the next arrow, episode 4 only the last arrow, and 2 and 3 show both.
  BattleScreenKit::SetActive(ObjectOf(lastEpisodeChooseButton), BattlePrepareRules::LastArrowShown(episodeDisplayNum));
  BattleScreenKit::SetActive(ObjectOf(nextEpisodeChooseButton),
                             BattlePrepareRules::NextArrowShown(episodeDisplayNum, highest));
  if (battleButton != nullptr)
    battleButton->SetInteractable(BattlePrepareRules::CanStartBattle(episodeDisplayNum, highest));
}

void UIBattlePrepareForm::RefreshHighestLevelText() {
  if (dataPlayer == nullptr) return;
  const Data::UserData& user = dataPlayer->userData;
  // With episode 5 as the highest and level 12 reached in it, the page shows 12 for episode 5 and
  // 30 for episode 4.
  const int level = BattlePrepareRules::HighestLevelShown(episodeDisplayNum, user.currentHighestEpisode,
                                                          user.currentEpisodeHighestLevel);
  BattleScreenKit::SetText(hightestEpisodeText, BattleScreenKit::WordFormat(HighestLevelWord, level));
}

void UIBattlePrepareForm::RefreshEnemyIcons() {
  const BattlePrepareRules::EnemyIcons plan = BattlePrepareRules::EnemyIconsOf(episodeDisplayNum);
  // The row comes from the plan and not from the shown episode: episode 23 reads row 3 and shows
  // two icons. A missing row ends the method before either group is switched, so the icons of the
  // previous episode remain.
  const Data::LevelEpisodeData* episode = dataLevel ? dataLevel->GetEpisodeData(plan.episodeRow) : nullptr;
  if (episode == nullptr) {
    Platform::Log::Error("Can not get Episode row {0}; the enemy icons stay as they are.", plan.episodeRow);
    return;
  }
  const std::span<const int> ids = episode->EnermyIds();
  // Past the end of the list this gives 0, which SetEnemyIcon takes as "leave the icon alone", so
  // a short id list is never read out of bounds.
  auto idAt = [&ids](std::size_t i) { return i < ids.size() ? ids[i] : 0; };
  if (plan.secondGroup) {
    BattleScreenKit::SetActive(episodeIconGroup ? &episodeIconGroup->gameObject() : nullptr, false);
    BattleScreenKit::SetActive(episodeIconGroup2 ? &episodeIconGroup2->gameObject() : nullptr, true);
    if (episodeIconGroup2 == nullptr) return;
    // The index runs on across both lines: after child 0 has used ids[0] to ids[2], child 1 goes
    // on with ids[3].
    std::size_t next = 0;
    // Child 0 takes ids 1 to 3, child 1 ids 4 and 5.
    for (int row = 0; row < 2 && row < episodeIconGroup2->childCount(); ++row) {
      Platform::Transform* line = episodeIconGroup2->GetChild(row);
      const int wanted = row == 0 ? 3 : 2;
      for (int i = 0; i < wanted && i < line->childCount(); ++i) SetEnemyIcon(line->GetChild(i), idAt(next++));
    }
    return;
  }
  BattleScreenKit::SetActive(episodeIconGroup2 ? &episodeIconGroup2->gameObject() : nullptr, false);
  if (episodeIconGroup == nullptr) return;
  // A tenth episode switches this group off, so it has to be switched on again when the player
  // moves on from 10 to 11 or back to 9.
  episodeIconGroup->gameObject().SetActive(true);
  for (int i = 0; i < episodeIconGroup->childCount(); ++i) {
    Platform::Transform* icon = episodeIconGroup->GetChild(i);
    // Icons beyond the count are switched off explicitly, because an earlier episode may have
    // shown them: going from episode 7 to 6 drops from three icons to two.
    const bool shown = i < plan.iconCount;
    icon->gameObject().SetActive(shown);
    if (shown) SetEnemyIcon(icon, idAt(static_cast<std::size_t>(i)));
  }
}

void UIBattlePrepareForm::SetEnemyIcon(Platform::Transform* icon, int enemyId) {
  // An episode with fewer ids than icons leaves the extra icons as they were.
  if (icon == nullptr || enemyId == 0) return;
  const Data::EnemyData* enemy = dataUnit ? dataUnit->GetEnemyData(enemyId) : nullptr;
  if (enemy == nullptr) {
    Platform::Log::Error("Can not get Enemy row {0}; its icon stays as it is.", enemyId);
    return;
  }
  BattleScreenKit::SetSprite(icon->gameObject().GetComponent<Platform::Image>(), "UnitIcon", std::string(enemy->Icon()));
}

void UIBattlePrepareForm::OnEpisodeArrow(int step) {
  BattleScreenKit::PlayClick();
  // There is no clamp here. The step relies on RefreshEpisodeInfo having hidden the arrow that
  // would lead below 1 or above the highest episode.
  episodeDisplayNum += step;
  RefreshEpisodeInfo();
}

// ---- side buttons and red points --------------------------------------------------------------

void UIBattlePrepareForm::ShowSideButtons() {
  // Runs only from OnOpen, so a function unlocked while the page is open gets its button at the
  // next open. The share and pass buttons are not switched here.
  if (dataPlayer == nullptr) return;
  BattleScreenKit::SetActive(ObjectOf(sevenDayBtn), dataPlayer->CheckFunctionUnlocked(EnumFunction::Daily_Login) &&
                                                        !dataPlayer->CheckAllLoginRewardClaimed());
  BattleScreenKit::SetActive(ObjectOf(onlineBtn), dataPlayer->CheckFunctionUnlocked(EnumFunction::Online_Reward));
  BattleScreenKit::SetActive(ObjectOf(onlineTimeCountDown), dataPlayer->userData.isShowOnlineRewardClock);
  BattleScreenKit::SetActive(ObjectOf(blessBtn), dataPlayer->CheckFunctionUnlocked(EnumFunction::Bless));
}

void UIBattlePrepareForm::ShowSideColumns() {
  for (Platform::GameObject* column : {leftActivities, rightActivities}) {
    if (column == nullptr) continue;
    bool anyShown = false;
    // activeSelf reads the child's own flag. A test that included the parents would see every
    // child of a column hidden at an earlier open as inactive, and that column could not come
    // back.
    for (Platform::Transform* child : column->transform().children()) anyShown |= child->gameObject().activeSelf();
    column->SetActive(anyShown);
  }
}

void UIBattlePrepareForm::RefreshRedPoints() {
  if (dataPlayer == nullptr) return;
  // Pairs each red point object with the kind the player data is asked about; a new red point
  // needs an entry here to follow both the open and the refresh event.
  const std::pair<Platform::GameObject*, RedPointTypeEnum> points[] = {
      {signInRedPoint, RedPointTypeEnum::SevenDaysLogin}, {shareRedPoint, RedPointTypeEnum::ShareRedPoint},
      {onlineRedPoint, RedPointTypeEnum::OnlineRedPoint}, {passRedPoint, RedPointTypeEnum::PassRedPoint},
      {blessRedPoint, RedPointTypeEnum::BlessRedPoint}};
  for (const auto& [point, kind] : points) BattleScreenKit::SetActive(point, dataPlayer->CheckRedPoint(kind));
}

void UIBattlePrepareForm::OnSideButtonClick(EnumUIForm uiFormId) {
  BattleScreenKit::PlayClick();
  OptionalFormOpener::Open(uiFormId);
}

void UIBattlePrepareForm::OnSevenDayClick() {
  BattleScreenKit::PlayClick();
  OptionalFormOpener::OpenWith(EnumUIForm::UISevenDaysLoginForm,
                               [] { return Platform::UserData(UISevenDaysLoginParam::Create(false, false)); });
}

void UIBattlePrepareForm::OnPassClick() {
  BattleScreenKit::PlayClick();
  OptionalFormOpener::Open(EnumUIForm::UIPassForm);
  // The page listens to this event itself, so its own red points are read again through
  // OnRefreshRedPoint, along with any other listener's.
  BattleScreenKit::Fire(this, RefreshBattlePrepareFormRedPointEventArgs::Create());
}

// ---- the battle button ------------------------------------------------------------------------

void UIBattlePrepareForm::OnBattleClick() {
  BattleScreenKit::PlaySound(EnumSound::WarDrum);
  if (dataPlayer == nullptr) return;
  Data::UserData& user = dataPlayer->userData;
  // A main-line battle starts at level 1 and off the boss level, whatever the last battle left in
  // the record. Both values are set before SaveData so that the save holds them.
  user.currentEpisodeLevel = 1;
  user.isBossLevel = false;
  dataPlayer->SaveData();
  dataPlayer->LastBattleType = Data::LevelType::MainLine;
  user.lastMainLineBattleTime = Platform::DateTime::Now();

  // The episode, level and the last argument given here are repeated in the UIBattlingParam below;
  // the two calls have to agree, or the form would be opened for another level than the one
  // loaded.
  BattleScreenKit::Fire(this, LoadLevelEventArgs::Create(Data::LevelType::MainLine,
                                                         episodeDisplayNum, 1, 1));
  if (dataPlayer->CheckFunctionUnlocked(EnumFunction::Mission)) OptionalFormOpener::Open(EnumUIForm::UIDailyTaskForm);
  // Entered only while the battle step of the guide is due. The step is marked as done before the
  // finger is hidden, and it is logged only if the analytics manager exists.
  if (dataPlayer->CheckGuideShouldBeShow(GuideStep::Battle)) {
    user.GuideInfo[GuideStep::Battle] = true;
    if (GameAnalyticsManager::Instance)
      GameAnalyticsManager::Instance->LogGuideDesign(Data::GuideStepName::LogName(GuideStep::Battle));
    BattleScreenKit::Fire(this, HideGuidePrintFingerEventArgs::Create());
  }
  OptionalFormOpener::Open(EnumUIForm::UIBattlingForm,
                           UIBattlingParam::Create(false, Data::LevelType::MainLine, episodeDisplayNum, 1, 1));
  // Sent after the level load event and the request for the battling form, so the troop event
  // comes last of the three.
  BattleScreenKit::Fire(this, SendTroopEventArgs::Create(1, false));
  dataPlayer->AddBattleNum();
  Close();
}

// ---- events -----------------------------------------------------------------------------------

void UIBattlePrepareForm::OnMainFormToggles(const void*, GameEventArgs& e) {
  auto* args = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  // Choosing the battle toggle again leaves the page open; any other toggle closes it. The cast
  // gives null for an event of another type, which is ignored.
  if (args != nullptr && args->ToggleType != MainFormToggleType::Battle) Close();
}

void UIBattlePrepareForm::OnRefreshRedPoint(const void*, GameEventArgs&) { RefreshRedPoints(); }

void UIBattlePrepareForm::OnOnlineRewardTimeCountDown(const void*, GameEventArgs& e) {
  auto* args = dynamic_cast<OnlineRewardTimeCountDownEventArgs*>(&e);
  if (args == nullptr) return;
  // The time is kept even when there is no clock text to show it.
  currentOnlineCountDownTime = args->OnlineRewardTime;
  if (onlineTimeCountDown != nullptr)
    onlineTimeCountDown->SetText(TimeUtility::FormatDownTime2(static_cast<std::int64_t>(currentOnlineCountDownTime)));
}

void UIBattlePrepareForm::OnOnlineReward(const void*, GameEventArgs& e) {
  auto* args = dynamic_cast<OnlineRewardEventArgs*>(&e);
  if (args == nullptr) return;
  const int rewardCount = dataOnlineReward ? static_cast<int>(dataOnlineReward->GetOnlineRewardTime().size()) : 0;
  Platform::Log::Info("rewardId: {0}", args->RewardId);
  Platform::Log::Info("dataOnlineReward.GetOnlineRewardTime().Count: {0}", rewardCount);
  // Only the last reward ends the clock. The id is compared with the number of reward times: with
  // five times, id 5 goes on and hides the clock, while id 4 returns here and leaves it running.
  if (args->RewardId != rewardCount) return;
  BattleScreenKit::SetActive(ObjectOf(onlineTimeCountDown), false);
  // ShowSideButtons reads this flag at the next open; without clearing it the clock would appear
  // again after the last reward.
  if (dataPlayer != nullptr) dataPlayer->userData.isShowOnlineRewardClock = false;
}

}  // namespace Corvel
