// The battle controller's meta-game clocks in the booted game, on a manual clock: the day change
// with its daily resets, the online-time rewards, and pass missions turned into pass levels.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Clock.h"
#include "platform/engine/PlayerPrefs.h"
#include "shell/events/DateChangedEventArgs.h"
#include "shell/events/OnlineRewardEventArgs.h"
#include "shell/events/OnlineRewardTimeCountDownEventArgs.h"
#include "shell/events/PassMissionValueChangeEventArgs.h"
#include "shell/events/RefreshBattlePrepareFormRedPointEventArgs.h"
#include "shell/events/WatchAdSucceedEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/util/TimeUtility.h"
#include "tests/battle/BattleRig.h"

namespace Corvel {
namespace {

using Data::PassMissionType;
using Platform::DateTime;
using Platform::DateTimeKind;
using State = Data::ValueTuple<bool, bool>;

// The clock is installed before the game boots, so the controller's first checks read it too.
class InstalledClock {
 public:
  // Only a pointer is handed over, so the clock must outlive this object.
  explicit InstalledClock(const Platform::IClock* clock) { Platform::Clock::SetCurrent(clock); }
  // Clears the shared pointer, so nothing that runs later reads a clock that has been destroyed.
  ~InstalledClock() { Platform::Clock::SetCurrent(nullptr); }
};

// The clock events heard, one line each: "DateChanged", "Reward <id>", "Left <seconds>", "Refresh".
class ClockTape {
 public:
  // Subscribes to the running game's event component, so a tape can be made only after the boot.
  ClockTape() {
    Listen<DateChangedEventArgs>([](auto&) { return std::string("DateChanged"); });
    Listen<OnlineRewardEventArgs>([](auto& e) { return "Reward " + std::to_string(e.RewardId); });
    Listen<OnlineRewardTimeCountDownEventArgs>(
        [](auto& e) { return "Left " + std::to_string(static_cast<int>(e.OnlineRewardTime)); });
    Listen<RefreshBattlePrepareFormRedPointEventArgs>([](auto&) { return std::string("Refresh"); });
  }
  // The game may have shut down first, hence the null test, and a handler is unsubscribed only if
  // the component still knows it.
  ~ClockTape() {
    for (const auto& [id, handler] : handlers_)
      if (GameEntry::Event != nullptr && GameEntry::Event->Check(id, handler)) GameEntry::Event->Unsubscribe(id, handler);
  }
  std::vector<std::string> lines;

 private:
  // Subscribes to one event type and turns each event into a line through the given function. The
  // handler captures this, so a tape must stay where it was built.
  template <typename TEvent, typename Describe>
  void Listen(Describe describe) {
    Platform::Framework::EventHandler handler(&handlers_, [this, describe](const void*, Platform::Framework::GameEventArgs& e) {
      // The cast gives the describing function its concrete event type; an event of another type
      // adds no line.
      if (auto* typed = dynamic_cast<TEvent*>(&e)) lines.push_back(describe(*typed));
    });
    GameEntry::Event->Subscribe(TEvent::EventId(), handler);
    // The id and handler are kept as a pair because the destructor needs both to unsubscribe.
    handlers_.emplace_back(TEvent::EventId(), handler);
  }
  std::vector<std::pair<int, Platform::Framework::EventHandler>> handlers_;
};

// Each test gets a freshly booted game and a clock that stands still unless the test moves it.
// Running frames therefore drives the controller's tick without changing the date or the online
// time, which keeps the expected seconds exact.
class LevelControlClocksTest : public ::testing::Test {
 protected:
  // About one second of real time: one tick of the controller's one-second clock.
  void OneTick() { rig.RunFrames(51); }
  // A fired event waits in the queue until the next frame, so one frame is run to have it handled
  // before the test reads the result.
  void Fire(Platform::Framework::GameEventArgs* e) {
    GameEntry::Event->Fire(this, e);
    rig.RunFrames(1);
  }
  LevelControl& control() { return rig.control(); }
  Data::UserData& user() { return rig.player().userData; }

  // The order of these three members matters: the clock is built first, installed second, and only
  // then does the rig boot the game. Destruction runs backwards, so the game is gone before the
  // clock is taken out.
  Platform::ManualClock clock{DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Local)};
  InstalledClock installed{&clock};
  Testing::BattleRig rig;
};

TEST_F(LevelControlClocksTest, AFirstStartRunsTheDailyResetsOnceAndThenOnlyOnTheNextDay) {
  Data::UserData& user = this->user();
  EXPECT_EQ(user.sevenDaysRewardInfo[0], (Data::ValueTuple<int, int>{1, 1})) << "day 1 of the login rewards opens";
  EXPECT_EQ(user.sevenDaysRewardInfo[1], (Data::ValueTuple<int, int>{0, 0}));
  for (const auto& [type, bless] : user.blessDic) EXPECT_TRUE(bless.canFreeActive) << "the free bless of the day";
  EXPECT_TRUE(user.isShowOnlineRewardClock);
  // The stored day is a full time stamp, not just a date, so the hour of the first start is kept
  // with it.
  EXPECT_EQ(Platform::PlayerPrefs::Current().GetString(LevelControl::CurrentDayKey), "2024-05-01T10:00:00.0000000");

  // The tape starts to listen only here, so whatever the boot fired is not on it.
  ClockTape tape;
  // The three flags get the opposite of the values the daily reset leaves, so a reset that ran too
  // early would show.
  user.hasDailyLoginPopup = true;
  user.canWatchExpAd = false;
  user.hasOpenedShareForm = true;
  // Two hours on it is noon of the same day, which must not count as a change.
  clock.AdvanceSeconds(2 * 3600);
  OneTick();
  // An earlier date differs from the stored one but is no new day; otherwise turning the clock
  // back and forth would repeat the resets.
  clock.Set(DateTime(2024, 4, 30, 12, 0, 0, DateTimeKind::Local));  // the device clock set back a day
  OneTick();
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_TRUE(user.hasDailyLoginPopup);

  // Only 14 hours after the first start, but past midnight: the calendar date decides, not 24
  // hours gone by.
  clock.Set(DateTime(2024, 5, 2, 0, 0, 5, DateTimeKind::Local));
  user.onlineTime = 500;
  OneTick();
  EXPECT_EQ(tape.lines, std::vector<std::string>{"DateChanged"});
  EXPECT_FALSE(user.hasDailyLoginPopup);
  EXPECT_TRUE(user.canWatchExpAd);
  EXPECT_FALSE(user.hasOpenedShareForm) << "the share red point returns each day";
  EXPECT_EQ(user.sevenDaysRewardInfo[1], (Data::ValueTuple<int, int>{1, 1}));
  EXPECT_EQ(user.onlineTime, 0.0f);
  EXPECT_EQ(Platform::PlayerPrefs::Current().GetString(LevelControl::CurrentDayKey), "2024-05-02T00:00:05.0000000");
  OneTick();
  EXPECT_EQ(tape.lines.size(), 1u) << "once per day";
}

TEST_F(LevelControlClocksTest, OnlineRewardsAreReachedInRowOrderAsOnlineTimeGrows) {
  Data::UserData& user = this->user();
  user.battleCountNum = 1;  // the online reward unlocks after the first battle
  ClockTape tape;
  // 400 s already played today; rewards at 60, 300, 600 ... seconds.
  control().userOnlineTime = 400;
  // The session starts at the clock's present time, so it adds nothing yet and the total is
  // exactly 400 s.
  control().startGameTime = TimeUtility::GetCurrentTimeStamp();
  OneTick();
  EXPECT_EQ(user.onlineRewardInfo[1], (State{true, false}));
  EXPECT_EQ(user.onlineRewardInfo[2], (State{true, false}));
  EXPECT_EQ(user.onlineRewardInfo[3], (State{false, false}));
  // The next reward is at 600 s, and 600 - 400 leaves 200. Rewards 1 and 2 are reached in the same
  // tick, but only the later one is announced.
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"Left 200", "Reward 2", "Refresh"}));

  tape.lines.clear();
  // The first flag means reached and the second claimed; the next tick must not reset the second.
  user.onlineRewardInfo[1] = {true, true};
  // The total becomes 400 + 250 = 650 s, past the 600 of reward 3. The 550 s left below point to
  // the next reward at 1200.
  clock.AdvanceSeconds(250);
  OneTick();
  EXPECT_EQ(user.onlineRewardInfo[1], (State{true, true})) << "a claimed reward stays claimed";
  EXPECT_EQ(user.onlineRewardInfo[3], (State{true, false}));
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"Left 550", "Reward 3", "Refresh"}));

  user.battleCountNum = 0;
  tape.lines.clear();
  OneTick();
  EXPECT_TRUE(tape.lines.empty()) << "nothing while the function is locked";
}

TEST_F(LevelControlClocksTest, PassMissionsGiveTheirExperienceOnceAndUnlockPassLevels) {
  Data::UserData& user = this->user();
  // The table holds running totals: the first three levels cost 100, 110 and 120, which add up to
  // 100, 210 and 330.
  EXPECT_EQ(control().passExpDic[1], 100);
  EXPECT_EQ(control().passExpDic[2], 210);
  EXPECT_EQ(control().passExpDic[3], 330);
  EXPECT_EQ(user.passMissionRewardDic.size(), control().passExpDic.size());
  ASSERT_EQ(user.passMissionDataList.size(), 10u) << "refreshed on the first day";

  Fire(PassMissionValueChangeEventArgs::Create(PassMissionType::DefeatEnemy, 100));
  EXPECT_EQ(user.userExp, 0) << "nothing while the pass is locked";
  user.battleCountNum = 3;
  // Empties the progress counts, so the 100 from the locked event cannot help to reach the goal.
  user.passMissionTypeDic.clear();
  Fire(PassMissionValueChangeEventArgs::Create(PassMissionType::DefeatEnemy, 99));
  EXPECT_EQ(user.userExp, 0);
  // Progress adds up over events: 99 + 1 reaches the goal of 100 and pays 30 experience.
  Fire(PassMissionValueChangeEventArgs::Create(PassMissionType::DefeatEnemy, 1));
  EXPECT_EQ(user.userExp, 30);
  Fire(PassMissionValueChangeEventArgs::Create(PassMissionType::DefeatEnemy, 50));
  EXPECT_EQ(user.userExp, 30) << "a mission gives its experience once a day";
  EXPECT_FALSE(user.canClaimPassRewardDic[1]);

  // Set by hand, 195 is already past level 1, but levels are opened only when experience is given.
  // The mission adds 20, and 215 opens levels 1 and 2 together while staying short of 330.
  user.userExp = 195;
  Fire(PassMissionValueChangeEventArgs::Create(PassMissionType::EnterDungeonBattle, 1));
  EXPECT_EQ(user.userExp, 215);
  EXPECT_TRUE(user.canClaimPassRewardDic[1]);
  EXPECT_TRUE(user.canClaimPassRewardDic[2]);
  EXPECT_FALSE(user.canClaimPassRewardDic[3]);

  Fire(WatchAdSucceedEventArgs::Create());
  // The ad event carries no mission type or amount; it is counted as one step of the ad mission.
  EXPECT_EQ(user.passMissionTypeDic[PassMissionType::WatchAd], 1);
}

}  // namespace
}  // namespace Corvel
