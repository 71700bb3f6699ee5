/*
 * Shows the current daily task on a banner, counts its progress from events and pays its reward on
 * a tap. Opening draws the day's tasks if the date has moved on, then shows the current one or
 * closes when none is left. A finished task turns the banner claimable; the tap grants the reward,
 * moves to the next task and saves. The form's index, task id and finished flag mirror the player
 * record and must be kept in step with it. Battle state changes move the banner and decide how a
 * gem reward is animated.
 */
#include "screens/meta/tasks/UIDailyTaskForm.h"

#include <fmt/format.h>

#include <cmath>

#include "data/modules/DataMission.h"
#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/battle/CounterFly.h"
#include "screens/meta/tasks/DailyTaskDraw.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "shell/assets/EnumSound.h"
#include "shell/assets/LocalizationText.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "shell/forms/UIBehavior.h"
#include "shell/util/IntStringUtility.h"
#include "shell/util/TimeUtility.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIDailyTaskForm)

using Platform::Log;
using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;

namespace {

// The one reward kind handled here; with another kind the reward widgets are hidden and the claim
// pays nothing.
constexpr int CurrencyReward = 1;
constexpr int CoinItem = 1000;
constexpr int GemItem = 1001;
constexpr const char* ProgressColor = "<color=#00FF00>{0}</color>";

// Can be null, so callers test the result before logging.
GameAnalyticsManager* Analytics() { return GameAnalyticsManager::Instance; }

}  // namespace

void UIDailyTaskForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (uiBehavior == nullptr) uiBehavior = gameObject().AddComponent<UIBehavior>();
  uiBehavior->Build();
  dailyTaskBtn = uiBehavior->FindButton("DailyTask");
  banner = uiBehavior->FindRectTransForm("DailyTask");
  taskBg_ = uiBehavior->FindImage("DailyTask");
  taskNumText_ = uiBehavior->FindTextMeshProUGUI("TaskNumText");
  taskText_ = uiBehavior->FindTextMeshProUGUI("TaskText");
  rewardIcon_ = uiBehavior->FindImage("RewardIcon");
  rewardNumText_ = uiBehavior->FindTextMeshProUGUI("RewardNumText");
  claimHint = uiBehavior->FindGameObject("ClaimHint");
  if (dailyTaskBtn == nullptr) Log::Error("UIDailyTaskForm: the banner button 'DailyTask' is missing.");
  // Without the config the limit is 0, which makes the task total 0, so the form closes as soon as
  // it opens.
  dailyTaskLimit = GameEntry::Config ? GameEntry::Config->GetInt(DailyLimitConfigName) : 0;
  if (dailyTaskLimit <= 0) Log::Warning("UIDailyTaskForm: '{0}' is {1}; no daily task is offered.", DailyLimitConfigName, dailyTaskLimit);
  if (GameEntry::Data) {
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataMission = GameEntry::Data->GetData<Data::DataMission>();
  }
}

void UIDailyTaskForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  Subscribe(DailyTaskValueChangeEventArgs::EventId(), EventHandler(this, &UIDailyTaskForm::OnDailyTaskValueChange));
  Subscribe(MainFormTogglesEventArgs::EventId(), EventHandler(this, &UIDailyTaskForm::OnMainFormToggles));
  Subscribe(BattleStateChangedEventArgs::EventId(), EventHandler(this, &UIDailyTaskForm::OnBattleStateChanged));
  Subscribe(LanguageChangeEventArgs::EventId(), EventHandler(this, &UIDailyTaskForm::OnLanguageChange));
  isCurrentTaskFinished = false;
  // Opening assumes no battle is running, which matches the prepare position set next; later state
  // events correct both.
  currentBattleState = BattleState::Stop;
  MoveTo("BattlePrepareFormPos", {0.5f, 1.0f});
  if (dailyTaskBtn != nullptr) {
    dailyTaskBtn->gameObject().SetActive(true);
    clickListener = dailyTaskBtn->onClick().AddListener([this] { OnDailyTaskClick(); });
  }
  // Everything below dereferences both pointers, so the form must not go on without them.
  if (dataPlayer == nullptr || dataMission == nullptr) {
    Log::Error("UIDailyTaskForm: the player record or the mission table is missing; the banner closes.");
    Close();
    return;
  }
  // Has to come before the index is copied: a new day's draw sets the record's index back to 0.
  DrawDailyTasks();
  currentDailyTaskIndex = dataPlayer->userData.currentDailyTaskIndex;
  ShowState();
}

void UIDailyTaskForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // A negative handle means that no listener is attached; it is reset below so a second close
  // removes nothing.
  if (dailyTaskBtn != nullptr && clickListener >= 0) dailyTaskBtn->onClick().RemoveListener(clickListener);
  clickListener = -1;
  UGuiFormEx::OnClose(isShutdown, userData);
}

void UIDailyTaskForm::DrawDailyTasks() {
  Data::UserData& record = dataPlayer->userData;
  // On the same date nothing changes, so neither the analytics event nor the save is repeated.
  if (!DailyTaskDraw::DrawIfNewDay(record, dataMission->GetDailyTasks(), dailyTaskLimit, TimeUtility::GetNetNow(),
                                   DailyTaskDraw::RollOf(Platform::Random::Instance())))
    return;
  // Reports only the first task of the day; the later ones are reported when the task before them
  // is claimed.
  if (!record.dailyTasks.empty())
    if (auto* analytics = Analytics()) analytics->LogDailyTaskStartDesign(record.dailyTasks.front().id);
  dataPlayer->SaveData();
}

int UIDailyTaskForm::TaskTotal() const {
  return dataPlayer ? DailyTaskDraw::TaskTotal(dataPlayer->userData, dailyTaskLimit) : 0;
}

// A missing player record counts as done, so callers close or stop instead of reading tasks.
bool UIDailyTaskForm::AllDone() const { return dataPlayer == nullptr || currentDailyTaskIndex >= TaskTotal(); }

// Points into the record's own task list, so changes through it reach the next save. A new draw
// replaces that list, so don't keep the pointer. Null without a record or when the index is
// outside the counted tasks.
Data::DailyTask* UIDailyTaskForm::CurrentTask() const {
  if (dataPlayer == nullptr || currentDailyTaskIndex < 0 || currentDailyTaskIndex >= TaskTotal()) return nullptr;
  return &dataPlayer->userData.dailyTasks[static_cast<std::size_t>(currentDailyTaskIndex)];
}

void UIDailyTaskForm::ShowState() {
  if (AllDone()) {
    CloseAllDone();
    return;
  }
  FillTexts();
  // FillTexts has painted the banner with the previous flag. The flag is now read from the record
  // and the background painted again, so a task finished but not claimed before opens as
  // claimable.
  isCurrentTaskFinished = CurrentTask()->isFinished;
  SetBackground();
}

void UIDailyTaskForm::CloseAllDone() {
  if (dailyTaskBtn != nullptr) dailyTaskBtn->gameObject().SetActive(false);
  Log::Info("All tasks completed!");
  Close();
}

// Repaints the background from isCurrentTaskFinished too, so callers that change task must set
// that flag first.
void UIDailyTaskForm::FillTexts() {
  if (taskNumText_ != nullptr && GameEntry::Localization != nullptr)
    taskNumText_->SetText(GameEntry::Localization->GetString(TaskNumTextKey, currentDailyTaskIndex + 1, TaskTotal()));
  FillTaskText();
  FillReward();
  SetBackground();
  for (Platform::Text* text : {taskNumText_, taskText_, rewardNumText_})
    if (text != nullptr) LocalizationText::UpdateLocalTextUI(text);
}

void UIDailyTaskForm::FillTaskText() {
  Data::DailyTask* task = CurrentTask();
  if (task == nullptr) return;
  // Set before the row lookup, so progress events still match a task whose mission row is missing.
  currentDailyTaskId = task->id;
  const Data::MissionData* row = dataMission->GetMissionData(task->id);
  if (row == nullptr) {
    Log::Error("UIDailyTaskForm: daily task {0} has no mission row; its text stays as it is.", task->id);
    return;
  }
  if (taskText_ == nullptr) return;
  const auto* localization = GameEntry::Localization;
  // The description is either a localization key or the text itself; without an entry for it, it
  // is used as it stands.
  std::string format(row->Desc());
  if (localization != nullptr && localization->HasRawString(row->Desc())) format = localization->GetRawString(row->Desc());
  // The text comes from data and is parsed at run time, so a bad placeholder throws. The raw text
  // is then shown instead. Argument 0 is the current count and 1 the target, both already
  // coloured.
  try {
    taskText_->SetText(fmt::format(fmt::runtime(format), fmt::format(ProgressColor, task->currentCount),
                                   fmt::format(ProgressColor, task->targetCount)));
  } catch (const fmt::format_error& error) {
    Log::Error("UIDailyTaskForm: the text of daily task {0} ('{1}') is not a format: {2}", task->id, format, error.what());
    taskText_->SetText(format);
  }
}

void UIDailyTaskForm::FillReward() {
  Data::DailyTask* task = CurrentTask();
  const Data::MissionData* row = task ? dataMission->GetMissionData(task->id) : nullptr;
  if (row == nullptr) return;
  const Data::RewardTriple reward = row->Reward();
  // Icon and amount are shown or hidden together, for coins and gems only.
  const bool shown = reward.kind == CurrencyReward && (reward.id == CoinItem || reward.id == GemItem);
  if (rewardIcon_ != nullptr) rewardIcon_->gameObject().SetActive(shown);
  if (rewardNumText_ != nullptr) rewardNumText_->gameObject().SetActive(shown);
  if (!shown) return;
  const bool gems = reward.id == GemItem;
  if (rewardIcon_ != nullptr) rewardIcon_->SetSprite(SpriteLoadManage::Sprite("Icons", gems ? "icon_zuanshi" : "icon_jinbi"));
  // The cast drops any fraction, as the grant does: 20.9 gems show as X20. Coins go through the
  // game's own number formatter.
  if (rewardNumText_ != nullptr)
    rewardNumText_->SetText(fmt::format("X{0}", gems ? std::to_string(static_cast<int>(reward.amount))
                                                     : IntStringUtility::IntToString2(static_cast<std::int64_t>(reward.amount))));
}

void UIDailyTaskForm::SetBackground() {
  if (taskBg_ != nullptr) taskBg_->SetColor(isCurrentTaskFinished ? finishedTaskColor : normalTaskColor);
  if (claimHint != nullptr) claimHint->SetActive(isCurrentTaskFinished);
}

void UIDailyTaskForm::OnDailyTaskValueChange(const void*, GameEventArgs& e) {
  auto* change = dynamic_cast<DailyTaskValueChangeEventArgs*>(&e);
  // Only the task on the banner makes progress; events for other tasks of the day are not stored
  // for later.
  if (change == nullptr || static_cast<int>(change->CurrentTaskType) != currentDailyTaskId) return;
  Data::DailyTask* task = CurrentTask();
  // A finished task waiting for its claim is not counted further. The id test makes sure the
  // record still holds the task that the banner shows.
  if (task == nullptr || task->isFinished || task->id != currentDailyTaskId) return;
  // Read the finished flag only after this call, since the branch below depends on the new count.
  task->IncreaseCount();
  FillTaskText();
  if (task->isFinished) {
    // Written by the next save; the claim saves.
    isCurrentTaskFinished = true;
    SetBackground();
    return;
  }
  // Partial progress is saved at every step.
  dataPlayer->SaveData();
}

void UIDailyTaskForm::OnDailyTaskClick() {
  PlayUISound(static_cast<int>(EnumSound::button));
  // A tap on an unfinished task only plays the click.
  if (!isCurrentTaskFinished) return;
  Data::DailyTask* task = CurrentTask();
  if (task == nullptr) return;
  const int finishedId = task->id;
  if (auto* analytics = Analytics()) analytics->LogDailyTaskFinishDesign(finishedId);
  // Changes the balance without saving. StartNextTask saves on both of its paths, so the reward
  // and the moved index reach the record in one save.
  GrantReward(finishedId);
  // Cleared before StartNextTask, whose FillTexts paints from this flag; otherwise the next task
  // would look claimable. It also stops a further tap from claiming again.
  isCurrentTaskFinished = false;
  // True means that a next task exists, so CurrentTask can be read without a check.
  if (StartNextTask())
    if (auto* analytics = Analytics()) analytics->LogDailyTaskStartDesign(CurrentTask()->id);
}

void UIDailyTaskForm::GrantReward(int missionId) {
  const Data::MissionData* row = dataMission->GetMissionData(missionId);
  // The caller goes on to the next task even when nothing is granted, so a missing row doesn't
  // block the day.
  if (row == nullptr) {
    Log::Error("UIDailyTaskForm: daily task {0} has no mission row; nothing is granted.", missionId);
    return;
  }
  const Data::RewardTriple reward = row->Reward();
  if (reward.kind != CurrencyReward) return;
  const std::string reason = std::to_string(missionId);
  if (reward.id == GemItem) {
    const int gems = static_cast<int>(reward.amount);
    // Added before the animation, which is handed the new balance.
    dataPlayer->AddGem(gems, "DailyTask", reason, true);
    // The gems are already credited, so the state only selects the animation; at settlement there
    // is none.
    switch (currentBattleState) {
      case BattleState::Battling:
        if (GameEntry::Event) GameEntry::Event->Fire(this, PlayBattleGemAnim::Create(true, gems));
        CounterFly::PlayBattleGems(gems, dataPlayer->userData.gem);
        break;
      case BattleState::Stop: CounterFly::PlayGems(ItemType::GEM, gems, dataPlayer->userData.gem); break;
      case BattleState::Settlement: break;
    }
  } else if (reward.id == CoinItem) {
    // Truncates toward zero, so 150.9 pays 150 coins.
    const BIorF coins(static_cast<int>(std::trunc(reward.amount)));
    dataPlayer->AddCoin(coins, "DailyTask", reason, true);
    CounterFly::Play(ItemType::COIN, coins.bi, dataPlayer->userData.coinNum);
  }
}

bool UIDailyTaskForm::StartNextTask() {
  Data::UserData& record = dataPlayer->userData;
  // With 3 tasks, index 1 moves to 2 and the banner shows the last task. Index 2 fails the test
  // and takes the path below.
  if (currentDailyTaskIndex < TaskTotal() - 1) {
    ++currentDailyTaskIndex;
    record.currentDailyTaskIndex = currentDailyTaskIndex;
    FillTexts();
    dataPlayer->SaveData();
    return true;
  }
  // The stored index now equals the total, 3 of 3, so opening again on the same date finds all
  // tasks done and closes.
  ++record.currentDailyTaskIndex;
  currentDailyTaskIndex = record.currentDailyTaskIndex;
  dataPlayer->SaveData();
  // After the save, as this closes the form.
  CloseAllDone();
  return false;
}

void UIDailyTaskForm::OnBattleStateChanged(const void*, GameEventArgs& e) {
  auto* change = dynamic_cast<BattleStateChangedEventArgs*>(&e);
  if (change == nullptr) return;
  // Nothing is left to show, so the form closes instead of moving.
  if (AllDone()) {
    Close();
    return;
  }
  // Battling puts the banner at its battle position and Stop at the prepare position; other states
  // leave it where it is.
  if (change->StateAfterChange == BattleState::Stop) MoveTo("BattlePrepareFormPos", {0.5f, 1.0f});
  else if (change->StateAfterChange == BattleState::Battling) MoveTo("BattlingFormPos", {0.5f, 0.0f});
  // Stored for GrantReward, which picks the gem animation by it.
  currentBattleState = change->StateAfterChange;
}

void UIDailyTaskForm::MoveTo(const char* anchorNodeName, Platform::Vector2 anchorAndPivot) {
  Platform::Transform* anchor = uiBehavior ? uiBehavior->FindTransForm(anchorNodeName) : nullptr;
  // A missing node leaves the banner where it was.
  if (banner == nullptr || anchor == nullptr) return;
  // Both anchors and the pivot get the same point, (0.5, 1) for top centre and (0.5, 0) for bottom
  // centre. The position is set last because it places the pivot, so that edge of the banner lands
  // on the node.
  banner->SetAnchorMin(anchorAndPivot);
  banner->SetAnchorMax(anchorAndPivot);
  banner->SetPivot(anchorAndPivot);
  banner->SetPosition(anchor->position());
}

void UIDailyTaskForm::OnMainFormToggles(const void*, GameEventArgs& e) {
  auto* toggles = dynamic_cast<MainFormTogglesEventArgs*>(&e);
  if (toggles == nullptr) return;
  // The banner belongs to the battle tab, so switching to another tab closes it.
  if (AllDone() || toggles->ToggleType != MainFormToggleType::Battle) Close();
}

void UIDailyTaskForm::OnLanguageChange(const void*, GameEventArgs&) {
  // Past the last task the counter would read 4 of 3, so the texts are left alone.
  if (AllDone()) return;
  FillTexts();
}

}  // namespace Corvel
