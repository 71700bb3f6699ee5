// The daily-task banner in the booted game: the day's draw at the first opening, progress
// notices, claims with their counter flights, the move between the prepare screen and a battle,
// closing on another page, and days that hold fewer tasks than their number.
#include "screens/meta/tasks/UIDailyTaskForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/events/BattleStateChangedEventArgs.h"
#include "shell/events/DailyTaskValueChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs.h"
#include "shell/events/ItemUIChangeEventArgs2.h"
#include "shell/events/LanguageChangeEventArgs.h"
#include "shell/events/MainFormTogglesEventArgs.h"
#include "shell/events/PlayBattleGemAnim.h"
#include "tests/screens/meta/MetaFormRig.h"

namespace Corvel {
namespace {

using Data::DailyTask;
using Data::DailyTaskType;
using Platform::LogLevel;

// Mission rows of the shipped table: 6 BoostSpeed (target 1, 5 gems), 1 SpawnUnit (target 10,
// 300 coins), 8 UnlockArcher (target 1, 500 coins).
class DailyTaskFormTest : public Testing::MetaFormRig {
 protected:
  // Today's tasks set by hand, so the banner does not draw.
  void SetToday(std::vector<DailyTask> tasks, int index = 0) {
    // The arguments of a DailyTask are id, weight and target, so DailyTask(1, 10, 2) is mission 1
    // with the target 2.
    record().dailyTasks = std::move(tasks);
    record().currentDailyTaskIndex = index;
    // The stamp of today is what keeps the banner from drawing, so SetToday has to run before the
    // banner opens.
    record().lastUpdateDailyTaskTime = Platform::DateTime::Now();
  }
  // Gives null when the day's tasks are all done, because the banner then closes during its own
  // opening.
  UIDailyTaskForm* OpenBanner() { return Open<UIDailyTaskForm>(EnumUIForm::UIDailyTaskForm); }
  void Notice(DailyTaskType type) { Fire(DailyTaskValueChangeEventArgs::Create(type)); }
  // The assert ends only this helper, not the calling test. The frame after the click lets the
  // claim's effects be seen.
  void Tap(UIDailyTaskForm& banner) {
    ASSERT_TRUE(game.Click(banner.dailyTaskButton()->gameObject()));
    game.RunFrames(1);
  }
  // Reads the stored record, not the live one, so a test can tell whether a step has been saved
  // yet.
  int SavedCount(int index) { return SavedRecord()["dailyTasks"][index]["currentCount"].get<int>(); }
};

TEST_F(DailyTaskFormTest, TheFirstOpeningDrawsTheDaysTasksLogsTheFirstStartAndSaves) {
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(record().dailyTasks.size(), 5u) << "mission_daily_limit";
  EXPECT_EQ(record().currentDailyTaskIndex, 0);
  EXPECT_EQ(record().lastUpdateDailyTaskTime.Date(), Platform::DateTime::Now().Date());
  std::vector<int> ids;
  for (const DailyTask& task : record().dailyTasks) ids.push_back(task.id);
  // After sorting, equal ids would stand side by side; unique returns the end of the list only if
  // there are none.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "drawn without replacement";

  // The start event is searched for, not compared with the whole list, so other events logged up
  // to this point do not matter.
  const auto events = TakeDesignEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "DailyTaskStart:" + std::to_string(record().dailyTasks[0].id)),
            events.end());
  EXPECT_EQ(SavedRecord()["dailyTasks"].size(), 5u);

  EXPECT_EQ(banner->currentDailyTaskId, record().dailyTasks[0].id);
  EXPECT_EQ(banner->taskNumText()->text(), "Daily task 1/5");
  // The count of the new task, 0, stands in the text in green markup. The tests of progress look
  // for the same pattern with the new number.
  EXPECT_NE(banner->taskText()->text().find("<color=#00FF00>0</color>"), std::string::npos) << banner->taskText()->text();
  EXPECT_EQ(banner->taskBg()->color(), UIDailyTaskForm::normalTaskColor);
  EXPECT_EQ(game.log().Count(LogLevel::Error), 0);
}

TEST_F(DailyTaskFormTest, TheSameDateKeepsTheTasksAndALaterDateDrawsAgain) {
  // Two tasks are fewer than the day's five, so a list that still holds two after the opening
  // shows that nothing was drawn.
  SetToday({DailyTask(1, 10, 10), DailyTask(8, 2, 1)}, 1);
  record().dailyTasks[1].isFinished = true;  // finished yesterday and not claimed
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(record().dailyTasks.size(), 2u);
  EXPECT_EQ(banner->currentDailyTaskIndex, 1);
  // The banner takes the finished state over from the record when it opens, so a reward left
  // unclaimed can still be collected later the same day.
  EXPECT_TRUE(banner->isCurrentTaskFinished);
  banner->Close(true);
  game.RunFrames(1);

  // On the next date the draw replaces the list: five tasks, index 0, and the unclaimed finish of
  // the old task is gone.
  clock.Set(Noon(2024, 5, 4));
  banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(record().dailyTasks.size(), 5u);
  EXPECT_EQ(banner->currentDailyTaskIndex, 0);
  EXPECT_FALSE(banner->isCurrentTaskFinished);
}

TEST_F(DailyTaskFormTest, OnlyNoticesOfTheCurrentUnfinishedTaskCountAndTheFinishingStepWaitsForTheNextSave) {
  SetToday({DailyTask(1, 10, 2), DailyTask(6, 4, 1)});
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  // BoostSpeed belongs to mission 6, the second task. While mission 1 is current its notices are
  // dropped and not stored up for later.
  Notice(DailyTaskType::BoostSpeed);
  EXPECT_EQ(record().dailyTasks[1].currentCount, 0) << "another task's notice";

  Notice(DailyTaskType::SpawnUnit);
  EXPECT_EQ(record().dailyTasks[0].currentCount, 1);
  EXPECT_EQ(SavedCount(0), 1) << "progress short of the target is saved";
  EXPECT_NE(banner->taskText()->text().find("<color=#00FF00>1</color>"), std::string::npos);

  // The second notice reaches the target 2. The live record is now finished with the count 2,
  // while the stored one still says 1 until something else saves.
  Notice(DailyTaskType::SpawnUnit);
  EXPECT_TRUE(record().dailyTasks[0].isFinished);
  EXPECT_TRUE(banner->isCurrentTaskFinished);
  EXPECT_EQ(banner->taskBg()->color(), UIDailyTaskForm::finishedTaskColor);
  EXPECT_EQ(SavedCount(0), 1) << "the finishing step is not saved by itself";

  Notice(DailyTaskType::SpawnUnit);
  EXPECT_EQ(record().dailyTasks[0].currentCount, 2) << "a finished task ignores further notices";
}

// The button takes the tap in either state, so the banner itself must check that the task is
// finished before it pays out or moves on.
TEST_F(DailyTaskFormTest, TappingAnUnfinishedTaskClaimsNothing) {
  SetToday({DailyTask(1, 10, 10)});
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  const int gems = record().gem;
  Tap(*banner);
  EXPECT_EQ(banner->currentDailyTaskIndex, 0);
  EXPECT_EQ(record().gem, gems);
  EXPECT_TRUE(IsOpen(EnumUIForm::UIDailyTaskForm));
}

TEST_F(DailyTaskFormTest, AGemClaimOnThePrepareScreenCountsTheGemsUpAndStartsTheNextTask) {
  SetToday({DailyTask(6, 4, 1), DailyTask(1, 10, 10)});
  record().gem = 40;
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  Notice(DailyTaskType::BoostSpeed);
  // Empties the event list, so the exact comparison after the claim sees only what the claim
  // logged.
  TakeDesignEvents();
  // The list behind the reference keeps growing as events arrive, so it is taken before the tap
  // and read after the frames.
  auto& gems = Record<ItemUIChangeEventArgs>();
  Tap(*banner);
  // The balance, the index and the saved record all change with the claim. The counter on screen
  // catches up later, as the icons land.
  EXPECT_EQ(record().gem, 45);
  EXPECT_EQ(record().currentDailyTaskIndex, 1);
  EXPECT_EQ(banner->currentDailyTaskId, 1);
  EXPECT_EQ(banner->taskNumText()->text(), "Daily task 2/2") << "only the two drawn tasks count";
  EXPECT_EQ(SavedRecord()["currentDailyTaskIndex"].get<int>(), 1);
  // The order matters here: the claimed task's finish is logged before the next task's start.
  EXPECT_EQ(TakeDesignEvents(), (std::vector<std::string>{"DailyTaskFinish:6", "DailyTaskStart:1"}));

  game.RunFrames(120);
  ASSERT_EQ(gems.size(), 6u) << "one step per landing icon";
  EXPECT_EQ(gems.front().FromItemCount, 40);
  EXPECT_EQ(gems.front().ToItemCount, 41);
  EXPECT_FALSE(gems[3].IsLast);
  // Six icons share 5 gems, so each step is 1: 41, 42, 43, 44, 45. The fifth reaches the balance
  // and is marked as last; the sixth only repeats 45.
  EXPECT_EQ(gems[4].ToItemCount, 45) << "a step of 1 reaches the balance with the fifth icon";
  EXPECT_TRUE(gems[4].IsLast);
  EXPECT_EQ(gems.back().ToItemCount, 45);
  EXPECT_EQ(gems.front().itemType, ItemType::GEM);
}

TEST_F(DailyTaskFormTest, ACoinClaimHoldsTheCounterAtTheOldBalanceThenRaisesItInSixSteps) {
  SetToday({DailyTask(8, 2, 1), DailyTask(1, 10, 10)});
  record().coinNum = BIorF(1000);
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->rewardNumText()->text(), "X500");
  EXPECT_EQ(banner->rewardIcon()->sprite()->fullName(), "Icons/icon_jinbi");
  Notice(DailyTaskType::UnlockArcher);
  auto& coins = Record<ItemUIChangeEventArgs2>();
  Tap(*banner);
  // The record holds the full sum at once, so the counter has to be told to stay at 1000 until the
  // icons arrive. The first event below does that.
  EXPECT_EQ(record().coinNum.bi, 1500);
  game.RunFrames(120);
  // One event to hold the old balance and one for each of the six icons.
  ASSERT_EQ(coins.size(), 7u);
  EXPECT_TRUE(coins[0].IsFirst);
  EXPECT_EQ(coins[0].FromItemCount.bi, 1000);
  EXPECT_EQ(coins[1].ToItemCount.bi, 1084) << "ceil(500 / 6) = 84";
  // Six full steps of 84 would end at 1504. The last step is cut to the balance, so it goes from
  // 1420 to 1500.
  EXPECT_EQ(coins[6].ToItemCount.bi, 1500);
  EXPECT_TRUE(coins[6].IsLast);
}

TEST_F(DailyTaskFormTest, ClaimingTheLastTaskWritesTheIndexPastTheEndAndClosesForTheDay) {
  SetToday({DailyTask(1, 10, 10), DailyTask(6, 4, 1)}, 1);
  // The task is marked finished before the banner opens, so no notice is needed before the claim.
  record().dailyTasks[1].isFinished = true;
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->taskNumText()->text(), "Daily task 2/2") << "two drawn count as the day's tasks";
  TakeDesignEvents();
  Tap(*banner);
  game.RunFrames(2);
  // The index equals the number of tasks drawn, one past the last. This value is saved, and it is
  // how a later opening knows that the day is done.
  EXPECT_EQ(record().currentDailyTaskIndex, 2);
  EXPECT_EQ(SavedRecord()["currentDailyTaskIndex"].get<int>(), 2);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDailyTaskForm));
  EXPECT_TRUE(game.log().Contains("All tasks completed!"));
  EXPECT_EQ(TakeDesignEvents(), std::vector<std::string>{"DailyTaskFinish:6"}) << "no start after the last";

  EXPECT_EQ(OpenBanner(), nullptr) << "the banner closes at once for the rest of the day";
  game.RunFrames(2);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDailyTaskForm));
}

TEST_F(DailyTaskFormTest, AGemClaimInBattleMovesToTheHudAndTellsTheBattleGemCounterTwice) {
  SetToday({DailyTask(6, 4, 1), DailyTask(1, 10, 10)});
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  // The start of a battle moves the button to the marker BattlingFormPos and hangs it by its
  // bottom centre. The end of the battle at the foot of this test puts it back at the other
  // marker, by its top centre.
  Fire(BattleStateChangedEventArgs::Create(BattleState::Stop, BattleState::Battling));
  auto* rect = banner->dailyTaskButton()->gameObject().rectTransform();
  EXPECT_EQ(rect->pivot(), (Platform::Vector2{0.5f, 0.0f}));
  EXPECT_EQ(rect->anchorMin(), (Platform::Vector2{0.5f, 0.0f}));
  // Reads the position of a marker inside the banner's own template, so the check follows the
  // layout instead of fixed numbers.
  auto at = [&](const char* node) { return banner->transform().Find(node)->position(); };
  EXPECT_EQ(rect->position(), at("BattlingFormPos"));

  Notice(DailyTaskType::BoostSpeed);
  auto& battleGems = Record<PlayBattleGemAnim>();
  Tap(*banner);
  game.RunFrames(1);
  // The first event comes with the claim and asks for the animation, with the 5 gems as its
  // amount.
  ASSERT_EQ(battleGems.size(), 1u);
  EXPECT_TRUE(battleGems[0].IsPlayAnim);
  EXPECT_EQ(battleGems[0].GemGot, 5);
  game.RunFrames(120);
  ASSERT_GE(battleGems.size(), 2u);
  // The second comes as the icons land, with the same amount but without the animation. Every
  // event after it carries 0, so the battle counter is not given the 5 gems again with each
  // further icon.
  EXPECT_FALSE(battleGems[1].IsPlayAnim);
  EXPECT_EQ(battleGems[1].GemGot, 5);
  for (size_t i = 2; i < battleGems.size(); ++i) EXPECT_EQ(battleGems[i].GemGot, 0);

  Fire(BattleStateChangedEventArgs::Create(BattleState::Battling, BattleState::Stop));
  EXPECT_EQ(rect->pivot(), (Platform::Vector2{0.5f, 1.0f}));
  EXPECT_EQ(rect->position(), at("BattlePrepareFormPos"));
}

// The battle page's toggle comes first and must leave the banner open; only the change to another
// page, here the shop, closes it.
TEST_F(DailyTaskFormTest, AnotherPageClosesTheBannerAndTheBattlePageKeepsIt) {
  SetToday({DailyTask(1, 10, 10)});
  ASSERT_NE(OpenBanner(), nullptr);
  Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Battle), 2);
  EXPECT_TRUE(IsOpen(EnumUIForm::UIDailyTaskForm));
  Fire(MainFormTogglesEventArgs::Create(MainFormToggleType::Shop), 2);
  EXPECT_FALSE(IsOpen(EnumUIForm::UIDailyTaskForm));
}

TEST_F(DailyTaskFormTest, ATaskWithoutAMissionRowIsLoggedGrantsNothingAndTheDayMovesOn) {
  // Mission 99 is not in the table, so there is no reward to look up. The task is marked finished
  // so that the tap goes down the claim path.
  SetToday({DailyTask(99, 1, 1), DailyTask(1, 10, 10)});
  record().dailyTasks[0].isFinished = true;
  const int gems = record().gem;
  UIDailyTaskForm* banner = OpenBanner();
  ASSERT_NE(banner, nullptr);
  // The error is already logged when the banner shows the task, before any tap.
  EXPECT_TRUE(game.log().Contains(LogLevel::Error, "daily task 99 has no mission row"));
  Tap(*banner);
  EXPECT_EQ(record().gem, gems);
  // The index moves on even though nothing was paid, so a task with no row cannot block the rest
  // of the day.
  EXPECT_EQ(banner->currentDailyTaskIndex, 1);
}

}  // namespace
}  // namespace Corvel
