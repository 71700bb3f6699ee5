// UIDailyTaskForm: the daily-task banner (form 130) over the prepare screen and the battle. It
// draws the day's tasks once a date (DailyTaskDraw), shows the current task with its progress
// and reward, counts the progress notices of its task, and on a tap claims a finished task's
// reward (coins or gems, with the counter flight) and moves to the next task. It sits at the
// top of the prepare screen and at the bottom of a battle, and closes once every task is done
// or another main-form page is chosen. It works on the player record's own task list.
#pragma once
#include <string>

#include "battle/control/BattleState.h"
#include "platform/engine/Math.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel::Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel::Data {
class DataMission;
class DataPlayer;
class DailyTask;
}  // namespace Corvel::Data

namespace Corvel {

class UIBehavior;

class UIDailyTaskForm : public UGuiFormEx {
 public:
  static constexpr const char* DailyLimitConfigName = "mission_daily_limit";
  static constexpr const char* TaskNumTextKey = "UIDailyTaskForm_DailyTask_TaskNumText";
  static constexpr Platform::Color normalTaskColor{0, 0, 0, 0.5f};
  static constexpr Platform::Color finishedTaskColor{0.5647059f, 0.8117647f, 0.11372549f, 0.7058824f};

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  // The claim of the banner's button.
  void OnDailyTaskClick();

  int currentDailyTaskIndex = 0;
  int currentDailyTaskId = 0;
  bool isCurrentTaskFinished = false;
  BattleState currentBattleState = BattleState::Stop;
  // Tasks a day holds ("mission_daily_limit"), read when the form is made.
  int dailyTaskLimit = 0;

  Platform::Button* dailyTaskButton() const { return dailyTaskBtn; }
  Platform::Text* taskNumText() const { return taskNumText_; }
  Platform::Text* taskText() const { return taskText_; }
  Platform::Image* rewardIcon() const { return rewardIcon_; }
  Platform::Text* rewardNumText() const { return rewardNumText_; }
  Platform::Image* taskBg() const { return taskBg_; }

 private:
  void OnDailyTaskValueChange(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnMainFormToggles(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnBattleStateChanged(const void* sender, Platform::Framework::GameEventArgs& e);
  void OnLanguageChange(const void* sender, Platform::Framework::GameEventArgs& e);

  void DrawDailyTasks();
  void ShowState();
  void FillTexts();
  void FillTaskText();
  void FillReward();
  void SetBackground();
  void GrantReward(int missionId);
  // Moves to the next task; false when every task is done (the banner then closes).
  bool StartNextTask();
  void CloseAllDone();
  void MoveTo(const char* anchorNodeName, Platform::Vector2 anchorAndPivot);

  Data::DailyTask* CurrentTask() const;
  int TaskTotal() const;
  bool AllDone() const;

  UIBehavior* uiBehavior = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataMission* dataMission = nullptr;
  Platform::Button* dailyTaskBtn = nullptr;
  Platform::RectTransform* banner = nullptr;
  Platform::Image* taskBg_ = nullptr;
  Platform::Text* taskNumText_ = nullptr;
  Platform::Text* taskText_ = nullptr;
  Platform::Image* rewardIcon_ = nullptr;
  Platform::Text* rewardNumText_ = nullptr;
  Platform::GameObject* claimHint = nullptr;
  int clickListener = -1;
};

}  // namespace Corvel
