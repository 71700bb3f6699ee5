/*
 * Runs the pass screen: two reward columns (free and video), an exp bar and a list of daily
 * missions, all drawn from the player's record and the pass tables. OnInit binds the layout once,
 * and OnOpen attaches listeners, brings the record up to date and draws it. Levels count as
 * reached through the cumulative thresholds of FillThresholds, which therefore has to run before
 * anything that asks Reached. Claims pay through GrantReward and are remembered per level in
 * passMissionRewardDic. Video answers may come late, so they find the form again through a weak
 * reference and check the record once more.
 */
#include "screens/meta/pass/UIPassForm.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/modules/DataCard.h"
#include "data/modules/DataMission.h"
#include "data/modules/EnumShop.h"
#include "data/player/DataPlayer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/ReferencePool.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/battle/CounterFly.h"
#include "screens/battle/RewardedVideoOffer.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/IntStringUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIPassForm)

using Platform::Log;

namespace {

// A reward triple's kind decides how its id is read: for currency the id is one of the two item
// codes below, for a card it is a card id. DrawReward and GrantReward both match against these
// values, so they have to change together.
constexpr int CurrencyReward = 1;
constexpr int CardReward = 2;
constexpr int CoinItem = 1000;
constexpr int GemItem = 1001;
constexpr int EpicPassCard = 19;
constexpr int CommonPassCard = 11;
// A pass mission whose reward id is this grants pass exp.
constexpr int PassExpRewardId = 8;

// The first object named `name` under `root` (depth first, `root` itself excluded).
Platform::Transform* FindNamed(Platform::Transform& root, const std::string& name) {
  for (Platform::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return child;
    if (Platform::Transform* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

template <typename T>
T* FindNamedComponent(Platform::Transform& root, const std::string& name) {
  // Takes the component from the first object with the name and looks no further, so the result is
  // null when that object lacks the component, even if a later namesake has it.
  Platform::Transform* found = FindNamed(root, name);
  return found ? found->gameObject().GetComponent<T>() : nullptr;
}

Platform::GameObject* FindNamedObject(Platform::Transform& root, const std::string& name) {
  Platform::Transform* found = FindNamed(root, name);
  return found ? &found->gameObject() : nullptr;
}

void SetActive(Platform::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

GameAnalyticsManager* Analytics() { return GameAnalyticsManager::Instance; }

std::string CountText(int count, int target) { return fmt::format("{0}/{1}", count, target); }

}  // namespace

// Binds widgets and data modules for the life of the form. Nothing here reads the player's
// progress; that waits for OnOpen, which runs on these pointers each time the form is shown.
void UIPassForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (uiBehavior == nullptr) uiBehavior = gameObject().AddComponent<UIBehavior>();
  uiBehavior->Build();
  rewardToggle_ = uiBehavior->FindToggle("RewardToggle");
  taskToggle_ = uiBehavior->FindToggle("TaskToggle");
  rewardInfo_ = uiBehavior->FindGameObject("RewardInfo");
  taskInfo_ = uiBehavior->FindGameObject("TaskInfo");
  claimAllBtn = uiBehavior->FindButton("ClaimAllBtn");
  expBuyBtn = uiBehavior->FindButton("ExpBuyBtn");
  closeBtn = uiBehavior->FindButton("CloseBtn");
  taskScrollView = uiBehavior->Find<Platform::ScrollRect>("TaskScrollView");
  rewardScrollView = uiBehavior->Find<Platform::ScrollRect>("RewardScrollView");
  buyExpAdIcon = uiBehavior->FindGameObject("buyExpAdIcon");
  buyExpAdTicketIcon = uiBehavior->FindGameObject("buyExpAdTicketIcon");

  BindColumn("LeftNormalReward", false, freeItems_);
  BindColumn("RightAdReward", true, adItems_);
  if (Platform::Transform* middle = uiBehavior->FindTransForm("MiddleExp")) {
    // Icons are collected in child order, and DrawExpBar reads entry 0 as level 1, so the order of
    // the nodes in the layout is the order of the levels.
    if (Platform::Transform* icons = middle->Find("ExpIcons"))
      for (Platform::Transform* icon : icons->children())
        expIcons_.push_back({icon->gameObject().GetComponent<Platform::Image>(),
                             FindNamedComponent<Platform::Text>(*icon, "ExpNum")});
    if (Platform::Transform* fill = middle->Find("Bg/Fill")) expFill_ = fill->gameObject().GetComponent<Platform::Image>();
  }
  if (Platform::Transform* view = uiBehavior->FindTransForm("TaskScrollView"))
    if (Platform::Transform* content = view->Find("Viewport/Content"))
      for (Platform::Transform* row : content->children()) {
        Platform::Transform* text = row->Find("MissonText");
        Platform::Transform* processText = row->Find("MissonProcess/ProcessText");
        // A row is stored even when its texts are not found. Skipping it would shift the rows
        // after it, and the mission code finds a row by its index.
        missionRows_.push_back({text ? text->gameObject().GetComponent<Platform::Text>() : nullptr,
                                row->Find("MissonProcess/Bg/ProcessBg"),
                                processText ? processText->gameObject().GetComponent<Platform::Text>() : nullptr});
      }

  // Without the config component the daily amount is 0, so watching the exp video would add no
  // exp.
  passExpDaily = GameEntry::Config ? GameEntry::Config->GetInt(PassExpDailyConfigName) : 0;
  if (GameEntry::Data) {
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataMission = GameEntry::Data->GetData<Data::DataMission>();
    dataCard = GameEntry::Data->GetData<Data::DataCard>();
  }
  if (dataMission != nullptr) {
    // A mismatch is only reported. The drawing code tolerates it by skipping any entry whose level
    // has no table row.
    const std::size_t levels = dataMission->dicPassData().size();
    if (freeItems_.size() != levels || adItems_.size() != levels || expIcons_.size() != levels)
      Log::Error("UIPassForm: the layout holds {0} free, {1} video and {2} bar entries for {3} pass levels.",
                 freeItems_.size(), adItems_.size(), expIcons_.size(), levels);
  }
}

// Builds one entry per child of the column and numbers them from 1 in child order, so the third
// child is level 3 whatever its name is. The list has to be complete before RefreshColumn runs,
// because the click listeners keep pointers to its elements.
void UIPassForm::BindColumn(const char* columnName, bool videoColumn, std::vector<RewardItem>& items) {
  Platform::Transform* column = uiBehavior->FindTransForm(columnName);
  if (column == nullptr) {
    Log::Error("UIPassForm: the reward column '{0}' is missing.", columnName);
    return;
  }
  int level = 0;
  for (Platform::Transform* child : column->children()) {
    RewardItem item;
    item.level = ++level;
    item.root = &child->gameObject();
    item.button = child->gameObject().GetComponent<Platform::Button>();
    item.mask = FindNamedObject(*child, "Mask");
    item.claimSuccessIcon = FindNamedObject(*child, "ClaimSuccessIcon");
    // The reward widgets are searched under this node and not under the whole item, so an object
    // of the same name elsewhere in the item is not picked up.
    if (Platform::Transform* info = FindNamed(*child, "NormalRewardInfo")) {
      item.cardBg = FindNamedObject(*info, "CardBg");
      item.cardBgImage = FindNamedComponent<Platform::Image>(*info, "CardBg");
      item.cardIcon = FindNamedComponent<Platform::Image>(*info, "CardIcon");
      item.gemIcon = FindNamedComponent<Platform::Image>(*info, "GemIcon");
      item.rewardNum = FindNamedComponent<Platform::Text>(*info, "NormalRewardNum");
      if (videoColumn) {
        item.adIcon = FindNamedObject(*info, "AdIcon");
        item.adTicketIcon = FindNamedObject(*info, "AdTicketIcon");
      }
    }
    items.push_back(item);
  }
}

// Listeners go on first, then the reward tab is put in front, and only then is the record read.
// With the player or the tables missing, the tabs and the close button therefore still work, and
// the claim handlers test for the missing data themselves.
void UIPassForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  if (rewardToggle_ != nullptr)
    rewardToggleListener = rewardToggle_->onValueChanged().AddListener([this](bool isOn) { OnRewardToggle(isOn); });
  if (taskToggle_ != nullptr)
    taskToggleListener = taskToggle_->onValueChanged().AddListener([this](bool isOn) { OnTaskToggle(isOn); });
  if (claimAllBtn != nullptr) claimAllBtn->onClick().AddListener([this] { OnClaimAll(); });
  if (expBuyBtn != nullptr) expBuyBtn->onClick().AddListener([this] { OnExpBuy(); });
  if (closeBtn != nullptr) closeBtn->onClick().AddListener([this] { OnCloseClick(); });

  // The listeners are already attached, so the toggles are set without notifying; a normal set
  // would play the button sound on opening. The panels are switched by hand below for the same
  // reason.
  if (rewardToggle_ != nullptr) rewardToggle_->SetIsOnWithoutNotify(true);
  if (taskToggle_ != nullptr) taskToggle_->SetIsOnWithoutNotify(false);
  SetActive(rewardInfo_, true);
  SetActive(taskInfo_, false);
  if (rewardScrollView != nullptr) rewardScrollView->SetVerticalNormalizedPosition(1);

  if (dataPlayer == nullptr || dataMission == nullptr) {
    Log::Error("UIPassForm: the player record or the pass tables are missing; the pass stays as laid out.");
    return;
  }
  if (expBuyBtn != nullptr) expBuyBtn->SetInteractable(dataPlayer->userData.canWatchExpAd);
  // The order from here on matters. Thresholds and claim entries must exist before the bar and the
  // columns are drawn, and the day's missions must be in place before buffered counts are added to
  // them.
  FillThresholds();
  RefreshMissionsOfTheDay();
  for (const Data::PassMission& mission : dataPlayer->userData.passMissionDataList) ShowMissionProgress(mission);
  // The loop above has drawn the stored progress; this call redraws just the missions that a
  // buffered count changes.
  ApplyBufferedCounts();
  SetMissionTexts();
  DrawExpBar();
  RefreshColumn(freeItems_, false);
  RefreshColumn(adItems_, true);
  SetLocalizedTexts();
}

void UIPassForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // Each toggle loses only the listener this form added, found by its handle. A handle of -1 means
  // none is attached, so closing without a matching open removes nothing.
  if (rewardToggle_ != nullptr && rewardToggleListener >= 0) rewardToggle_->onValueChanged().RemoveListener(rewardToggleListener);
  if (taskToggle_ != nullptr && taskToggleListener >= 0) taskToggle_->onValueChanged().RemoveListener(taskToggleListener);
  rewardToggleListener = taskToggleListener = -1;
  // OnOpen adds these listeners again each time, so leaving them on would make one tap after a
  // reopen run its handler twice.
  for (Platform::Button* button : {claimAllBtn, expBuyBtn, closeBtn})
    if (button != nullptr) button->onClick().RemoveAllListeners();
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIPassForm::OnRewardToggle(bool isOn) {
  // Switching tabs notifies the toggle that goes off as well as the one that goes on. Only the one
  // going on acts, so the sound plays once and the panels are switched once.
  if (!isOn) return;
  PlayUISound(static_cast<int>(EnumSound::button));
  if (rewardScrollView != nullptr) rewardScrollView->SetVerticalNormalizedPosition(1);
  SetActive(rewardInfo_, true);
  SetActive(taskInfo_, false);
}

void UIPassForm::OnTaskToggle(bool isOn) {
  if (!isOn) return;
  PlayUISound(static_cast<int>(EnumSound::button));
  if (taskScrollView != nullptr) taskScrollView->SetVerticalNormalizedPosition(1);
  SetActive(taskInfo_, true);
  SetActive(rewardInfo_, false);
}

void UIPassForm::OnCloseClick() {
  PlayUISound(static_cast<int>(EnumSound::button));
  Close();
}

// Prepares the two per-level tables the form relies on: the exp needed in total to reach a level,
// and the claim flags in the player's record.
void UIPassForm::FillThresholds() {
  // Each level needs its own Exp on top of every level before it.
  int threshold = 0;
  // The running sum relies on the levels being visited in ascending order. Levels that need 100,
  // 150 and 200 exp get the thresholds 100, 250 and 450.
  for (const auto& [level, passData] : dataMission->dicPassData()) {
    threshold += passData.Exp();
    if (passExpDic.find(level) == passExpDic.end()) passExpDic.emplace(level, threshold);
  }
  auto& rewards = dataPlayer->userData.passMissionRewardDic;
  // Only levels without an entry are added, so flags from earlier claims survive and a table that
  // gains levels extends an old record. Item1 is the free claim, Item2 the video claim.
  for (const auto& [level, passData] : dataMission->dicPassData())
    if (rewards.find(level) == rewards.end()) rewards.emplace(level, Data::ValueTuple<bool, bool>{false, false});
}

// Exp equal to the threshold is enough: with thresholds 100, 250 and 450, a player with 250 has
// reached level 2. A level without a threshold is never reached, which keeps an extra layout entry
// from being claimed. The caller must have checked dataPlayer.
bool UIPassForm::Reached(int level) const {
  auto threshold = passExpDic.find(level);
  return threshold != passExpDic.end() && dataPlayer->userData.userExp >= threshold->second;
}

// Deals a new mission list once per UTC day.
void UIPassForm::RefreshMissionsOfTheDay() {
  Data::UserData& record = dataPlayer->userData;
  const Platform::DateTime today = Platform::DateTime::UtcNow().Date();
  // Only the dates are compared, so opening the form twice in one day keeps the progress. A stored
  // date later than today also counts as fresh, and no new list is dealt until the clock passes
  // it.
  if (record.lastRefreshPassMissionTime.Date() >= today) return;
  record.passMissionDataList = dataMission->GetPassMissions();
  // Counts still waiting were collected for the old list, so they are dropped with it.
  // ApplyBufferedCounts has to run after this, or they would be added to missions that are about
  // to be replaced.
  record.passMissionTypeDic.clear();
  record.lastRefreshPassMissionTime = today;
}

// Moves the counts buffered in the record into its missions. The numeric value of the buffered
// type is matched against the mission id, and the first mission with that id takes the whole
// count.
void UIPassForm::ApplyBufferedCounts() {
  Data::UserData& record = dataPlayer->userData;
  for (const auto& [type, count] : record.passMissionTypeDic) {
    const int id = static_cast<int>(type);
    // By reference, so that IncreaseCount changes the mission in the record and not a copy.
    for (Data::PassMission& mission : record.passMissionDataList) {
      if (mission.id != id) continue;
      Log::Debug("IncrementTaskProgress: {0} {1}", id, count);
      mission.IncreaseCount(count);
      ShowMissionProgress(mission);
      break;
    }
    Log::Debug("IncrementTaskProgress22: {0} {1}", id, count);
  }
  // Emptied once everything is applied, otherwise the next opening would add the same counts
  // again. A count whose mission is not in today's list is discarded here too.
  record.passMissionTypeDic.clear();
}

void UIPassForm::ShowMissionProgress(const Data::PassMission& mission) {
  // Mission ids start at 1 and rows at 0, so mission 3 is drawn in row 2. An id outside the layout
  // is logged and skipped.
  const int row = mission.id - 1;
  if (row < 0 || row >= static_cast<int>(missionRows_.size())) {
    Log::Error("UIPassForm: pass mission {0} has no row among the {1} mission rows; it is not shown.", mission.id,
               missionRows_.size());
    return;
  }
  const MissionRow& widgets = missionRows_[static_cast<std::size_t>(row)];
  float scale = 1.0f;
  // The text starts as a full count and is replaced only for a mission still short of its target.
  // Progress of 12 against a target of 10 therefore reads "10/10" with a full bar.
  std::string text = CountText(mission.targetCount, mission.targetCount);
  if (mission.isFinished) {
    const Data::PassMissionData* data = dataMission->GetPassMissionData(mission.id);
    // The reward of this mission is pass exp, so the bar is redrawn from the current userExp.
    if (data != nullptr && data->Reward().id == PassExpRewardId) DrawExpBar();
  } else if (mission.currentCount < mission.targetCount) {
    // A target of 0 or less is already met; a fill never divides by it.
    scale = mission.targetCount > 0
                ? std::clamp(static_cast<float>(mission.currentCount) / static_cast<float>(mission.targetCount), 0.0f, 1.0f)
                : 1.0f;
    // With 3 of 10 done the bar scales to 0.3 and the text reads "3/10".
    text = CountText(mission.currentCount, mission.targetCount);
  } else {
    Log::Debug("passMission.targetCount: {0} {1}", mission.targetCount, mission.currentCount);
  }
  if (widgets.processBg != nullptr) {
    // Only x carries the progress; the laid-out y and z scales are read back and kept.
    Platform::Vector3 localScale = widgets.processBg->localScale();
    localScale.x = scale;
    widgets.processBg->SetLocalScale(localScale);
  }
  if (widgets.processText != nullptr) widgets.processText->SetText(text);
}

// Writes each mission's description into the row at its position in the list. ShowMissionProgress
// picks the row by id instead, so text and progress share a row only while the list runs in id
// order from 1.
void UIPassForm::SetMissionTexts() {
  const auto& missions = dataPlayer->userData.passMissionDataList;
  const auto* localization = GameEntry::Localization;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    if (i >= missionRows_.size()) {
      Log::Error("UIPassForm: pass mission {0} has no row among the {1} mission rows; its text is not shown.",
                 missions[i].id, missionRows_.size());
      continue;
    }
    Platform::Text* text = missionRows_[i].missonText;
    // A description key without a text leaves the row's laid-out words alone.
    if (text == nullptr || localization == nullptr || !localization->HasRawString(missions[i].desc)) continue;
    const std::string format = localization->GetRawString(missions[i].desc);
    try {
      // The mission's target fills "{0}" in the translated text. The format comes from
      // localization data and is checked only at run time, hence the catch, which shows the raw
      // text when it does not format.
      text->SetText(fmt::format(fmt::runtime(format), missions[i].targetCount));
    } catch (const fmt::format_error& error) {
      Log::Error("UIPassForm: the text '{0}' of pass mission {1} is not a format: {2}", format, missions[i].id, error.what());
      text->SetText(format);
    }
    LocalizationText::UpdateLocalTextUI(text);
  }
}

// Lights the icon of each reached level and fills the bar by the share of all levels' exp the
// player has. With levels of 100, 150 and 200 exp the total is 450, so 225 exp fills half. The
// fill is linear in exp, not in levels.
void UIPassForm::DrawExpBar() {
  long long total = 0;
  for (std::size_t i = 0; i < expIcons_.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const Data::PassData* row = dataMission->GetPassData(level);
    if (row == nullptr) {
      Log::Error("UIPassForm: bar point {0} has no pass level; it stays as laid out.", level);
      // A skipped point adds nothing to the total, so the fill is measured against the levels that
      // were found.
      continue;
    }
    total += row->Exp();
    if (expIcons_[i].icon != nullptr)
      expIcons_[i].icon->SetSprite(SpriteLoadManage::Sprite("Pass", Reached(level) ? YellowExpIcon : GreyExpIcon));
    if (expIcons_[i].expNum != nullptr) expIcons_[i].expNum->SetText(std::to_string(level));
  }
  // No exp to climb reads as an empty bar, not a division by zero.
  const float fill = total > 0 ? static_cast<float>(dataPlayer->userData.userExp) / static_cast<float>(total) : 0.0f;
  if (expFill_ != nullptr) expFill_->SetFillAmount(fill);
  Log::Debug("fill.fillAmount: {0} {1} {2}", fill, dataPlayer->userData.userExp, total);
}

// Redraws a whole column from the record and rebinds its buttons. It may be called any number of
// times, and has to be after a change to userExp, a claim flag or the ticket count for the column
// to show it.
void UIPassForm::RefreshColumn(std::vector<RewardItem>& items, bool videoColumn) {
  const auto& claims = dataPlayer->userData.passMissionRewardDic;
  const bool hasTicket = dataPlayer->GetSkipAdTicketCount() > 0;
  for (RewardItem& item : items) {
    const Data::PassData* row = dataMission->GetPassData(item.level);
    auto claim = claims.find(item.level);
    if (row == nullptr || claim == claims.end()) {
      Log::Error("UIPassForm: reward item {0} has no pass level; it stays as laid out.", item.level);
      continue;
    }
    const bool claimed = videoColumn ? claim->second.Item2 : claim->second.Item1;
    SetActive(item.claimSuccessIcon, claimed);
    if (videoColumn) {
      SetActive(item.adIcon, false);
      SetActive(item.adTicketIcon, false);
      // The ticket icon appears only on an unclaimed level while the player holds a ticket; a
      // claimed level goes back to the plain video icon. Both were switched off just above so that
      // exactly one ends up on.
      SetActive(!hasTicket || claimed ? item.adIcon : item.adTicketIcon, true);
    }
    const bool reached = Reached(item.level);
    // Button and mask together show three states: masked and dead while not reached, open and
    // clickable when reached, open but dead once claimed.
    if (item.button != nullptr) item.button->SetInteractable(reached && !claimed);
    SetActive(item.mask, !reached);
    if (item.button != nullptr) {
      // The column is refreshed repeatedly while the form is open; without this, listeners would
      // pile up and one tap would run the claim several times.
      item.button->onClick().RemoveAllListeners();
      // The listener keeps this pointer into the vector, so the list must not grow, shrink or be
      // reordered while the buttons are live.
      RewardItem* target = &item;
      if (videoColumn) item.button->onClick().AddListener([this, target] { OnVideoClaim(*target); });
      else item.button->onClick().AddListener([this, target] { OnFreeClaim(*target); });
    }
    DrawReward(item, videoColumn ? row->AdReward() : row->FreeReward());
  }
  // The exp offer depends on the same ticket count, so refreshing either column brings its icon up
  // to date as well.
  RefreshBuyExpIcons();
}

// Shows either the currency icon or the card face, switching the other off, and writes the amount
// with an "X" in front. Fractions are cut toward zero, so 2.7 gems would read "X2", which matches
// the whole number GrantReward pays.
void UIPassForm::DrawReward(RewardItem& item, const Data::RewardTriple& reward) {
  if (reward.kind == CurrencyReward) {
    SetActive(item.gemIcon ? &item.gemIcon->gameObject() : nullptr, true);
    SetActive(item.cardBg, false);
    std::string sprite, text;
    if (reward.id == CoinItem) {
      sprite = "icon_jinbi";
      text = "X" + IntStringUtility::IntToString2(static_cast<std::int64_t>(reward.amount));
    } else if (reward.id == GemItem) {
      sprite = "icon_zuanshi";
      text = fmt::format("X{0}", static_cast<int>(reward.amount));
    } else {
      return;
    }
    if (item.gemIcon != nullptr) item.gemIcon->SetSprite(SpriteLoadManage::Sprite("Icons", sprite));
    if (item.rewardNum != nullptr) item.rewardNum->SetText(text);
  } else if (reward.kind == CardReward) {
    SetActive(item.cardBg, true);
    SetActive(item.gemIcon ? &item.gemIcon->gameObject() : nullptr, false);
    const Data::CardData* card = dataCard ? dataCard->GetCardData(reward.id) : nullptr;
    // The card face is already switched on here, so a card without a table row shows with its
    // laid-out sprites and number.
    if (card == nullptr) {
      Log::Error("UIPassForm: the card {0} of pass level {1} has no card row; it stays as laid out.", reward.id,
                 item.level);
      return;
    }
    if (item.cardBgImage != nullptr) item.cardBgImage->SetSprite(Data::DataCard::CardQualityBg(card->Rarity()));
    if (item.cardIcon != nullptr) item.cardIcon->SetSprite(SpriteLoadManage::Sprite("CardSkillIcon", std::string(card->Icon())));
    if (item.rewardNum != nullptr) item.rewardNum->SetText(fmt::format("X{0}", static_cast<int>(reward.amount)));
  }
}

void UIPassForm::RefreshBuyExpIcons() {
  const bool hasTicket = dataPlayer->GetSkipAdTicketCount() > 0;
  SetActive(buyExpAdIcon, false);
  SetActive(buyExpAdTicketIcon, false);
  SetActive(hasTicket ? buyExpAdTicketIcon : buyExpAdIcon, true);
}

void UIPassForm::SetLocalizedTexts() {
  const auto* localization = GameEntry::Localization;
  if (localization == nullptr) return;
  const std::pair<const char*, const char*> texts[] = {
      {"TitleText", "UIPassForm_Title_TitleText"},
      {"RewardText", "UIPassForm_BottomToggles_RewardToggle"},
      {"TaskText", "UIPassForm_BottomToggles_TaskToggle"},
      {"ClaimAllText", "UIPassForm_ClaimAllBtn_ClaimAllText"},
      {"ExpBuyText", "UIPassForm_ExpBuyBtn_ExpBuyText"},
  };
  // Widgets are found by name and a missing one is skipped, so the table may list texts that a
  // given layout does not have.
  for (const auto& [name, key] : texts) {
    Platform::Text* text = uiBehavior->FindTextMeshProUGUI(name);
    if (text == nullptr) continue;
    text->SetText(localization->GetString(key));
    LocalizationText::UpdateLocalTextUI(text);
  }
}

// Pays one reward into the record and starts its flight. It does not look at the claim flags:
// callers must check that the level is reached and unclaimed before the call and set the flag
// after it, or the reward is paid again.
void UIPassForm::GrantReward(const Data::RewardTriple& reward, int level) {
  const std::string levelText = std::to_string(level);
  if (reward.kind == CardReward) {
    auto card = dataPlayer->userData.CollectedCardSkills.find(reward.id);
    // A card can only be added to an entry the record already has; no new entry is made for an
    // unknown id.
    if (card == dataPlayer->userData.CollectedCardSkills.end()) {
      Log::Error("UIPassForm: the card {0} of pass level {1} is not in the record; nothing is granted.", reward.id, level);
      return;
    }
    card.value().Item3 += static_cast<int>(reward.amount);
    // The flight shows the common card unless the id is the epic pass card. An id that is neither
    // is logged, but its amount has already been added above.
    ItemType fly = ItemType::COMMONCARD;
    if (reward.id == EpicPassCard) fly = ItemType::EPICCARD;
    else if (reward.id != CommonPassCard) Log::Error("MyError: 通行证数据表发生更改");
    CounterFly::PlayCard(fly);
  } else if (reward.kind == CurrencyReward && reward.id == GemItem) {
    const int gems = static_cast<int>(reward.amount);
    // The gems are added before the flight starts, so the balance read for CounterFly on the next
    // line is the one after the grant. The coin branch keeps the same order.
    dataPlayer->AddGem(gems, "PassForm", levelText, true);
    CounterFly::PlayGems(ItemType::GEM, gems, dataPlayer->userData.gem);
  } else if (reward.kind == CurrencyReward && reward.id == CoinItem) {
    // A fractional amount is cut to whole coins once, and the same value goes to the record and to
    // the flight, so 150.9 pays and shows 150.
    const BIorF coins(static_cast<int>(std::trunc(reward.amount)));
    dataPlayer->AddCoin(coins, "PassForm", levelText, true);
    CounterFly::Play(ItemType::COIN, coins.bi, dataPlayer->userData.coinNum);
  }
}

// Changes the widgets only. The flag in the record is set by the caller, and it is that flag which
// the next refresh draws from.
void UIPassForm::MarkClaimed(RewardItem& item) {
  if (item.button != nullptr) item.button->SetInteractable(false);
  SetActive(item.claimSuccessIcon, true);
}

void UIPassForm::FireRedPoint() {
  if (GameEntry::Event != nullptr) GameEntry::Event->Fire(this, RefreshBattlePrepareFormRedPointEventArgs::Create());
}

// Claims the free reward of one level. The conditions are read from the record again at the tap,
// since the button shows only the state of the last refresh.
void UIPassForm::OnFreeClaim(RewardItem& item) {
  PlayUISound(static_cast<int>(EnumSound::button));
  if (dataPlayer == nullptr || dataMission == nullptr) return;
  auto& claims = dataPlayer->userData.passMissionRewardDic;
  auto claim = claims.find(item.level);
  const Data::PassData* row = dataMission->GetPassData(item.level);
  if (!Reached(item.level) || claim == claims.end() || claim->second.Item1 || row == nullptr) return;
  GrantReward(row->FreeReward(), item.level);
  MarkClaimed(item);
  claim.value().Item1 = true;
  // Sent after the flag is set, so that whoever recounts open rewards on this event finds the
  // level claimed.
  FireRedPoint();
  if (auto* analytics = Analytics()) analytics->LogPassFreeRewardDesign(item.level);
}

// Pays every free level that is reached and still open; video rewards are left out because each
// needs its own video or ticket. With 250 exp, thresholds of 100, 250 and 450 and level 1 already
// claimed, only level 2 pays.
void UIPassForm::OnClaimAll() {
  PlayUISound(static_cast<int>(EnumSound::button));
  if (dataPlayer == nullptr || dataMission == nullptr) return;
  auto& claims = dataPlayer->userData.passMissionRewardDic;
  for (RewardItem& item : freeItems_) {
    auto claim = claims.find(item.level);
    const Data::PassData* row = dataMission->GetPassData(item.level);
    // Skips the level and goes on, so a claimed or incomplete entry in the middle does not stop
    // those after it.
    if (!Reached(item.level) || claim == claims.end() || claim->second.Item1 || row == nullptr) continue;
    GrantReward(row->FreeReward(), item.level);
    claim.value().Item1 = true;
    SetActive(item.claimSuccessIcon, true);
    if (auto* analytics = Analytics()) analytics->LogPassFreeRewardDesign(item.level);
  }
  // One event after the loop covers all the claims, and it is sent even when nothing was open.
  FireRedPoint();
}

// The shop row holds one placement for the whole pass, with "{0}" standing for the level, so a
// placement ending in "_{0}" ends in "_3" for level 3.
std::string UIPassForm::VideoPlacement(int level) const {
  const std::string format = RewardedVideoOffer::PlacementOf(Data::EnumShop::AdPass);
  try {
    return fmt::format(fmt::runtime(format), level);
  } catch (const fmt::format_error&) {
    Log::Error("UIPassForm: the pass video placement '{0}' is not a format; it is used as it is.", format);
    return format;
  }
}

void UIPassForm::OnVideoClaim(RewardItem& item) {
  PlayUISound(static_cast<int>(EnumSound::button));
  if (dataPlayer == nullptr || dataMission == nullptr) return;
  // A stale button never sells a level that is not reached.
  if (!Reached(item.level)) return;
  const int level = item.level;
  // Read before the offer starts, because the offer may spend the last ticket and the count would
  // then no longer tell how this claim was paid.
  const bool byTicket = dataPlayer->GetSkipAdTicketCount() > 0;
  // The answer can arrive after the form is gone, so the callback holds a weak reference and the
  // level number, never the item itself.
  Platform::ComponentRef<UIPassForm> self(this);
  RewardedVideoOffer::WatchPlacement(VideoPlacement(level), [self, level, byTicket](bool earned) {
    if (UIPassForm* form = self.Get()) form->FinishVideoClaim(level, earned, byTicket);
  });
  // If the offer was answered within the call, the claim flag and the ticket count may both have
  // changed, and this redraw shows them on all levels.
  RefreshColumn(adItems_, true);
}

// Completes a video claim when the answer comes, looking the item up again by its level.
void UIPassForm::FinishVideoClaim(int level, bool earned, bool byTicket) {
  RewardItem* item = nullptr;
  for (RewardItem& candidate : adItems_)
    if (candidate.level == level) item = &candidate;
  if (item == nullptr || dataPlayer == nullptr || dataMission == nullptr) return;
  // A broken-off video pays nothing and leaves the claim flag alone; the button is enabled again
  // so that the player can retry.
  if (!earned) {
    if (item->button != nullptr) item->button->SetInteractable(true);
    SetActive(item->claimSuccessIcon, false);
    return;
  }
  auto& claims = dataPlayer->userData.passMissionRewardDic;
  auto claim = claims.find(level);
  const Data::PassData* row = dataMission->GetPassData(level);
  // Re-read: a video that answers late never grants a reward claimed meanwhile.
  if (claim == claims.end() || claim->second.Item2 || row == nullptr) return;
  GrantReward(row->AdReward(), level);
  MarkClaimed(*item);
  claim.value().Item2 = true;
  FireRedPoint();
  // Only claims paid with a ticket are logged here.
  if (byTicket)
    if (auto* analytics = Analytics()) analytics->LogPassAdRewardDesign(level);
}

// Offers pass exp for a video. canWatchExpAd is the allowance, tested at the tap and again when
// the answer comes.
void UIPassForm::OnExpBuy() {
  PlayUISound(static_cast<int>(EnumSound::button));
  if (dataPlayer == nullptr || !dataPlayer->userData.canWatchExpAd) return;
  Platform::ComponentRef<UIPassForm> self(this);
  RewardedVideoOffer::Watch(Data::EnumShop::AdPassExp, [self](bool earned) {
    UIPassForm* form = self.Get();
    // The form may have been destroyed while the video played; in that case no exp is added and
    // the allowance stays.
    if (form == nullptr || form->dataPlayer == nullptr) return;
    if (!earned) {
      Log::Warning("观看广告中断");
      return;
    }
    // Two videos in flight grant the day's exp once.
    if (!form->dataPlayer->userData.canWatchExpAd) return;
    form->FireRedPoint();
    form->dataPlayer->AddExp(form->passExpDaily, "PassMissionReward");
    // Redrawn after the exp is added, because the new total can lift the player past one or more
    // thresholds and open levels in both columns.
    if (form->dataMission != nullptr) {
      form->DrawExpBar();
      form->RefreshColumn(form->freeItems_, false);
      form->RefreshColumn(form->adItems_, true);
    }
    if (form->expBuyBtn != nullptr) form->expBuyBtn->SetInteractable(false);
    // Spends the allowance. OnOpen reads this flag to set the button, so the offer stays closed
    // when the form is opened again.
    form->dataPlayer->userData.canWatchExpAd = false;
  });
}

}  // namespace Corvel
