/*
 * Checks what DataPlayer does with the calendar and the clock: counting login days, opening and
 * reading the seven-day rewards, running blesses, and deciding which red points to show. Tests
 * edit the rig's record directly, set or advance its clock, call the player, then read the same
 * record, the captured log and the design events. CheckRedPoint ties the groups together, since it
 * answers from the seven-day, share, online, bless and pass state covered by the other tests. The
 * pass check differs from the rest because asking can write to the record, so it has a fixture of
 * its own.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "data/player/DataPlayer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "tests/data/player/ProgressTestRig.h"
#include "tests/support/PrintCaseName.h"
#include "tests/data/player/RecordComparison.h"

namespace Corvel::Data {
namespace {

using ::Corvel::Testing::PrintTo;

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::LogCapture;
using Platform::LogLevel;
using Platform::TimeSpan;
using Testing::ProgressTestRig;
using Testing::RecordComparison;
using Strings = std::vector<std::string>;
using Day = ValueTuple<int, int>;
using Days = std::vector<Day>;

// ---- Login days ----

struct LocalStart {
  // Local calendar time, since a login day is a local date; minutes and seconds play no part in
  // these cases.
  int year, month, day, hour;
};

struct LoginDaysCase {
  const char* name;
  std::vector<LocalStart> starts;
  int loginDays;
};

class LoginDaysTest : public ::testing::TestWithParam<LoginDaysCase> {};

// One call does two things: it appends a stamp on every start, but raises loginDays only when the
// date differs from the last counted one. The expected stamp is read after the clock is set and
// before the call, so both see the same second.
TEST_P(LoginDaysTest, CountsEachNewCalendarDateAndStampsEveryStart) {
  const LoginDaysCase& c = GetParam();
  ProgressTestRig rig;
  std::vector<std::int64_t> stamps;
  for (const LocalStart& s : c.starts) {
    rig.SetLocalNow(s.year, s.month, s.day, s.hour);
    stamps.push_back(rig.NowSeconds());
    rig.player->UpdateUserActualVisitTimeStamp();
  }
  EXPECT_EQ(rig.record().loginDays, c.loginDays);
  EXPECT_EQ(rig.record().UserActualVisitTimeStamp, stamps);
}

// The rows separate a full date comparison from shortcuts. 3 March and 3 April share a day number,
// and 5 May 2023 and 5 May 2024 share day and month, yet both pairs count 2. From 31 January 23:00
// to 1 February 01:00 only two hours pass, and that is still a new day. The last row has four
// starts on three dates, so it counts 3.
const LoginDaysCase LoginDaysCases[] = {
    {"FirstStartOnTheFirstOfAMonthCounts", {{2024, 3, 1, 10}}, 1},
    {"SeveralStartsOnOneDayCountOnce", {{2024, 3, 3, 9}, {2024, 3, 3, 13}, {2024, 3, 3, 22}}, 1},
    {"SameDayOfTheNextMonthIsANewDay", {{2024, 3, 3, 10}, {2024, 4, 3, 10}}, 2},
    {"SameDateOfTheNextYearIsANewDay", {{2023, 5, 5, 10}, {2024, 5, 5, 10}}, 2},
    {"AcrossAMonthEnd", {{2024, 1, 31, 23}, {2024, 2, 1, 1}}, 2},
    {"ThreeDaysInARow", {{2024, 3, 3, 10}, {2024, 3, 4, 10}, {2024, 3, 4, 20}, {2024, 3, 5, 10}}, 3},
};

INSTANTIATE_TEST_SUITE_P(PlayerLogin, LoginDaysTest, ::testing::ValuesIn(LoginDaysCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Date moves only together with loginDays. The 18:00 start falls on the day already counted, so
// 9:00 stays; the start on 3 April replaces it with that start's own time.
TEST(LoginDateTest, KeepsTheLastCountedStart) {
  ProgressTestRig rig;
  rig.SetLocalNow(2024, 3, 3, 9);
  rig.player->UpdateUserActualVisitTimeStamp();
  rig.SetLocalNow(2024, 3, 3, 18);
  rig.player->UpdateUserActualVisitTimeStamp();
  EXPECT_EQ(rig.record().Date, DateTime(2024, 3, 3, 9, 0, 0));
  rig.SetLocalNow(2024, 4, 3, 8);
  rig.player->UpdateUserActualVisitTimeStamp();
  EXPECT_EQ(rig.record().Date, DateTime(2024, 4, 3, 8, 0, 0));
}

// ---- Seven-day login ----

std::string DaysText(const Days& days) {
  // Must match the player's log text character for character: a comma without a space between
  // days, and a comma with a space inside each pair, as in "(1, 1),(0, 0)".
  std::string text;
  for (const Day& d : days) text += fmt::format("{0}({1}, {2})", text.empty() ? "" : ",", d.Item1, d.Item2);
  return text;
}

// Pads the given days to the seven that a record holds. In each pair Item1 is the free reward and
// Item2 the ad reward, with 0 for not opened, 1 for claimable and 2 for claimed. So Opened({{2,
// 1}}) means day one has its free part taken and its ad part waiting, while days two to seven are
// still closed.
Days Opened(std::initializer_list<Day> first) {
  Days days(first);
  days.resize(7, Day{0, 0});
  return days;
}

TEST(SevenDaysLoginTest, InitOpensDayOneOnceAndLogsIt) {
  ProgressTestRig rig;
  // Drops design events recorded while the rig was set up, so that the later check sees only the
  // one from opening day one.
  rig.TakeDesignEvents();
  LogCapture log;
  rig.player->InitSevenDaysLogin();
  // The logged values are those from before the change, hence seven closed days although day one
  // is open once the call returns.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "start init seven days login reward. values:" + DaysText(Opened({}))));
  EXPECT_EQ(rig.record().sevenDaysRewardInfo, Opened({{1, 1}}));
  EXPECT_EQ(rig.TakeDesignEvents(), Strings{"DailyLogin:1"});

  // Marks the free reward of day one as claimed. If a second InitSevenDaysLogin opened the day
  // again, this would fall back to {1, 1} and the player could claim twice.
  rig.record().sevenDaysRewardInfo[0] = {2, 1};
  rig.player->InitSevenDaysLogin();
  EXPECT_EQ(rig.record().sevenDaysRewardInfo, Opened({{2, 1}}));
  EXPECT_EQ(rig.TakeDesignEvents(), Strings{});
}

struct UnlockNextCase {
  const char* name;
  Days before;
  Days after;
  Strings design;
};

class UnlockNextDayTest : public ::testing::TestWithParam<UnlockNextCase> {};

// Starts from an arbitrary week, asks for one more day, and expects the start line with the old
// values in every case. An empty design list also stands for "nothing was opened".
TEST_P(UnlockNextDayTest, OpensTheFirstUnopenedDay) {
  const UnlockNextCase& c = GetParam();
  ProgressTestRig rig;
  rig.record().sevenDaysRewardInfo = c.before;
  rig.TakeDesignEvents();
  LogCapture log;
  rig.player->UnlockNextSevenDaysLoginReward();
  EXPECT_EQ(rig.record().sevenDaysRewardInfo, c.after);
  EXPECT_EQ(rig.TakeDesignEvents(), c.design);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "start unlock next seven days login reward. values:" + DaysText(c.before)));
  const std::string endLine = "end unlock next seven days login reward. values:" + DaysText(c.after);
  // Ties the end line to an opened day in both directions: it must appear when a day was opened
  // and must be absent when all seven were open already.
  EXPECT_EQ(log.Contains(LogLevel::Info, endLine), !c.design.empty());
}

// A day counts as closed only when both parts are 0, so {2, 0} is passed over and day three opens
// instead. The number in the design event counts from 1: index 2 of the list is reported as
// DailyLogin:3.
const UnlockNextCase UnlockNextCases[] = {
    {"AfterThreeDaysOpensDayFour", Opened({{2, 2}, {1, 2}, {1, 1}}), Opened({{2, 2}, {1, 2}, {1, 1}, {1, 1}}),
     {"DailyLogin:4"}},
    {"NewRecordOpensDayOne", Opened({}), Opened({{1, 1}}), {"DailyLogin:1"}},
    {"HalfOpenedDayIsNotUnopened", Opened({{2, 2}, {2, 0}}), Opened({{2, 2}, {2, 0}, {1, 1}}), {"DailyLogin:3"}},
    {"AllSevenOpenedOnlyLogsTheStart", Days(7, Day{2, 1}), Days(7, Day{2, 1}), {}},
};

INSTANTIATE_TEST_SUITE_P(PlayerLogin, UnlockNextDayTest, ::testing::ValuesIn(UnlockNextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClaimableCase {
  const char* name;
  Days days;
  bool free, ad, allClaimed;
};

class LoginRewardStateTest : public ::testing::TestWithParam<ClaimableCase> {};

// All answers come from the same seven pairs. The value 3 matches neither reward type and must
// give false even in the row where both types are claimable.
TEST_P(LoginRewardStateTest, ReadsTheDayStates) {
  const ClaimableCase& c = GetParam();
  ProgressTestRig rig;
  rig.record().sevenDaysRewardInfo = c.days;
  EXPECT_EQ(rig.player->IsCanClaimedLoginReward(SevenDayRewardType::Free), c.free);
  EXPECT_EQ(rig.player->IsCanClaimedLoginReward(SevenDayRewardType::Ad), c.ad);
  EXPECT_FALSE(rig.player->IsCanClaimedLoginReward(static_cast<SevenDayRewardType>(3)));
  EXPECT_EQ(rig.player->CheckAllLoginRewardClaimed(), c.allClaimed);
}

// Closed days are neither claimable nor claimed, so a new record gives false three times.
// CheckAllLoginRewardClaimed needs 2 in both parts of all seven days: a single {2, 1} on the last
// day is enough to make it false.
const ClaimableCase ClaimableCases[] = {
    {"NewRecord", Opened({}), false, false, false},
    {"FreeClaimable", Opened({{1, 2}}), true, false, false},
    {"AdClaimable", Opened({{2, 2}, {2, 1}}), false, true, false},
    {"BothClaimable", Opened({{1, 1}}), true, true, false},
    {"AllClaimed", Days(7, Day{2, 2}), false, false, true},
    {"OneAdLeftIsNotAllClaimed", Opened({{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 1}}), false, true,
     false},
};

INSTANTIATE_TEST_SUITE_P(PlayerLogin, LoginRewardStateTest, ::testing::ValuesIn(ClaimableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Blesses ----
// Fixture: "bless_time" 100 s; Bless levels 1, 2, 3 and 5 need 2, 4, 6 and 8 experience.

TEST(BlessTest, RunsForBlessTimeSecondsAfterActivationBoundIncluded) {
  ProgressTestRig rig;
  PlayerBlessData* bless = rig.player->GetPlayerBlessData(EnumBlessType::Health);
  ASSERT_NE(bless, nullptr);
  EXPECT_FALSE(bless->CheckIsBlessing());  // never activated

  bless->ActiveBless();
  EXPECT_EQ(bless->lastActiveTime, rig.NowSeconds());
  // The pointer leads into the record itself, so a stamp written through it is visible there
  // without a separate store step.
  EXPECT_EQ(rig.record().blessDic.at(EnumBlessType::Health).lastActiveTime, rig.NowSeconds());
  // The bound belongs to the running time: at exactly 100 seconds the bless still counts, and one
  // second later it does not.
  rig.clock.AdvanceSeconds(100);
  EXPECT_TRUE(bless->CheckIsBlessing());
  rig.clock.AdvanceSeconds(1);
  EXPECT_FALSE(bless->CheckIsBlessing());
}

// Each activation gives one experience. Level 1 needs 2, so the first call leaves (1, 1), and the
// second reaches the need, raises the level and uses the experience up, giving (2, 0).
TEST(BlessTest, ActivationsGainExperienceAndALevel) {
  ProgressTestRig rig;
  PlayerBlessData* bless = rig.player->GetPlayerBlessData(EnumBlessType::Attack);
  ASSERT_NE(bless, nullptr);
  bless->ActiveBless();
  EXPECT_EQ((std::pair{bless->blessLevel, bless->blessExp}), (std::pair{1, 1}));
  bless->ActiveBless();
  EXPECT_EQ((std::pair{bless->blessLevel, bless->blessExp}), (std::pair{2, 0}));
}

struct ExpCase {
  const char* name;
  int level, exp, added;
  int levelAfter, expAfter;
  const char* error = nullptr;
};

class BlessExpTest : public ::testing::TestWithParam<ExpCase> {};

// Works on a bless of its own instead of one from the record, so a row can begin at any pair of
// level and experience, including a level that has no table row.
TEST_P(BlessExpTest, GainsAtMostOneLevelAndStopsAtTheHighest) {
  const ExpCase& c = GetParam();
  ProgressTestRig rig;
  PlayerBlessData bless;
  bless.blessLevel = c.level;
  bless.blessExp = c.exp;
  LogCapture log;
  bless.AddBlessExp(c.added);
  EXPECT_EQ(bless.blessLevel, c.levelAfter);
  EXPECT_EQ(bless.blessExp, c.expAfter);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A call raises the level once at most: 0 + 9 passes the 2 needed at level 1 and leaves 7 at level
// 2, although level 2 needs only 4. The step is always one level, not one row, so level 3 with 5 +
// 1 = 6 goes to 4, which has no row. At such a level experience is still added, but an error is
// logged and the level stays. At the highest level 8 + 3 simply becomes 11.
const ExpCase ExpCases[] = {
    {"BelowTheLevelsExp", 1, 0, 1, 1, 1},
    {"ReachesTheLevelsExp", 1, 1, 1, 2, 0},
    {"OneLevelPerCall", 1, 0, 9, 2, 7},
    {"HighestLevelKeepsGrowing", 5, 8, 3, 5, 11},
    {"ClimbsOverAGapBelowTheHighest", 3, 5, 1, 4, 0},
    {"LevelWithoutRowStays", 4, 0, 20, 4, 20, "bless level 4 has no Bless row"},
};

INSTANTIATE_TEST_SUITE_P(PlayerLogin, BlessExpTest, ::testing::ValuesIn(ExpCases),
                         [](const auto& info) { return std::string(info.param.name); });

// CanGetBless is true while at least one of the three blesses is not running. Attack and Health
// start at second 0 and Income at second 50. At second 101 the first two are past their 100
// seconds while Income has run for 51, so the answer turns true again.
TEST(BlessTest, CanGetBlessUntilAllThreeRun) {
  ProgressTestRig rig;
  EXPECT_TRUE(rig.player->CanGetBless());
  rig.player->GetPlayerBlessData(EnumBlessType::Attack)->ActiveBless();
  rig.player->GetPlayerBlessData(EnumBlessType::Health)->ActiveBless();
  EXPECT_TRUE(rig.player->CanGetBless());
  rig.clock.AdvanceSeconds(50);
  rig.player->GetPlayerBlessData(EnumBlessType::Income)->ActiveBless();
  EXPECT_FALSE(rig.player->CanGetBless());
  // The bless red point has to agree with CanGetBless, here in its false state; the table below
  // covers the true one.
  EXPECT_FALSE(rig.player->CheckRedPoint(RedPointTypeEnum::BlessRedPoint));
  rig.clock.AdvanceSeconds(51);  // the first two have run out
  EXPECT_TRUE(rig.player->CanGetBless());
}

TEST(BlessTest, MissingBlessIsLoggedAndNull) {
  ProgressTestRig rig;
  rig.record().blessDic.erase(EnumBlessType::Income);
  LogCapture log;
  EXPECT_EQ(rig.player->GetPlayerBlessData(EnumBlessType::Income), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bless 3 is not in the record"));
  // Looking up a bless that is absent must not create it, as a plain map subscript would.
  EXPECT_FALSE(rig.record().blessDic.contains(EnumBlessType::Income));
}

// ---- Red points ----

struct RedPointCase {
  const char* name;
  RedPointTypeEnum point;
  std::function<void(ProgressTestRig&)> setup;
  bool shown;
  const char* error = nullptr;
};

void NewRecord(ProgressTestRig&) {}

// Only day one is set and the other six stay closed, so the answer depends on this pair and on
// whether the daily popup was already shown.
void SevenDays(ProgressTestRig& rig, Day first, bool popupShown) {
  rig.record().sevenDaysRewardInfo = Opened({first});
  rig.record().hasDailyLoginPopup = popupShown;
}

class RedPointTest : public ::testing::TestWithParam<RedPointCase> {};

// The copy is taken after the setup and compared with the whole record afterwards, so any field
// written by the check is found. The pass red point is left out of this table because its check
// may stamp the day.
TEST_P(RedPointTest, AnswersFromTheRecordAndChangesNothing) {
  const RedPointCase& c = GetParam();
  ProgressTestRig rig;
  c.setup(rig);
  const UserData before = rig.record();
  LogCapture log;
  EXPECT_EQ(rig.player->CheckRedPoint(c.point), c.shown);
  if (c.error != nullptr)
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << "missing error: " << c.error;
  else
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(RecordComparison::FirstDifference(before, rig.record()), "");
  EXPECT_FALSE(std::filesystem::exists(rig.modules.rig.dir().path() / "user" / "player.es3"));
}

using R = RedPointTypeEnum;

// For the seven-day point, a claimable free reward shows whether or not the popup appeared, but an
// ad reward shows only before it: {2, 1} gives true, then false once the popup was shown. Values
// outside the enum's range, here 0 and 12, log an error and show nothing.
const RedPointCase RedPointCases[] = {
    {"ShopFreeClaimLeft", R::MainFormShop, NewRecord, true},
    {"ShopNoFreeClaims",
     R::MainFormShop,
     [](ProgressTestRig& rig) {
       // A new record still has free shop claims, as the row above shows, so they are removed from
       // every entry to make the point go out.
       for (auto it = rig.record().shopCountAndTime.begin(); it != rig.record().shopCountAndTime.end(); ++it)
         it.value().FreeCount = 0;
     },
     false},
    {"CardSkillNothingToUpgrade", R::MainFormCardSkill, NewRecord, false},
    {"CardSkillUpgradable", R::MainFormCardSkill,
     [](ProgressTestRig& rig) { rig.record().CollectedCardSkills[1] = {false, 1, 2}; }, true},
    {"BattlePrepareNever", R::MainFormUBattlePrepare, NewRecord, false},
    {"DungeonNever", R::MainFormDungeon, NewRecord, false},
    {"DungeonEventsNever", R::DungeonFormEvents, NewRecord, false},
    {"DungeonResearchNever", R::DungeonFormResearch, NewRecord, false},
    {"SevenDaysNothingOpen", R::SevenDaysLogin, NewRecord, false},
    {"SevenDaysFreeClaimable", R::SevenDaysLogin, [](ProgressTestRig& rig) { SevenDays(rig, {1, 2}, false); }, true},
    {"SevenDaysFreeAfterPopup", R::SevenDaysLogin, [](ProgressTestRig& rig) { SevenDays(rig, {1, 1}, true); }, true},
    {"SevenDaysAdBeforePopup", R::SevenDaysLogin, [](ProgressTestRig& rig) { SevenDays(rig, {2, 1}, false); }, true},
    {"SevenDaysAdAfterPopup", R::SevenDaysLogin, [](ProgressTestRig& rig) { SevenDays(rig, {2, 1}, true); }, false},
    {"SevenDaysAllClaimed", R::SevenDaysLogin, [](ProgressTestRig& rig) { SevenDays(rig, {2, 2}, false); }, false},
    {"ShareNotOpened", R::ShareRedPoint, NewRecord, true},
    {"ShareOpened", R::ShareRedPoint, [](ProgressTestRig& rig) { rig.record().hasOpenedShareForm = true; }, false},
    {"OnlineNothingReached", R::OnlineRedPoint, NewRecord, false},
    {"OnlineReachedUnclaimed", R::OnlineRedPoint,
     [](ProgressTestRig& rig) {
       // The first flag means reached and the second claimed. Entry 1 is finished, so entry 2,
       // reached but not claimed, is what lights the point.
       rig.record().onlineRewardInfo[1] = {true, true};
       rig.record().onlineRewardInfo[2] = {true, false};
     },
     true},
    {"OnlineClaimedOrUnreached", R::OnlineRedPoint,
     [](ProgressTestRig& rig) {
       rig.record().onlineRewardInfo[1] = {true, true};
       // Not reached yet, so although it is unclaimed there is nothing to collect.
       rig.record().onlineRewardInfo[2] = {false, false};
     },
     false},
    {"BlessNoneRunning", R::BlessRedPoint, NewRecord, true},
    {"ValueBelowTheRange", static_cast<R>(0), NewRecord, false, "错误的红点枚举值"},
    {"ValueAboveTheRange", static_cast<R>(12), NewRecord, false, "错误的红点枚举值"},
};

INSTANTIATE_TEST_SUITE_P(PlayerLogin, RedPointTest, ::testing::ValuesIn(RedPointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShareRedPointTest, ShareRewardWhileTheShareFormWasNotOpened) {
  ProgressTestRig rig;
  EXPECT_TRUE(rig.player->CanClaimShareReward());
  rig.record().hasOpenedShareForm = true;
  EXPECT_FALSE(rig.player->CanClaimShareReward());
}

class PassRedPointTest : public ::testing::Test {
 protected:
  // Half an hour before midnight UTC, so a short step of the clock crosses into the next UTC day.
  // In a time zone well ahead of UTC the local date has already changed, which would expose a
  // check that used local time.
  void SetUp() override { rig.clock.Set(DateTime(2024, 3, 3, 23, 30, 0, DateTimeKind::Utc)); }
  ProgressTestRig rig;
};

// A pending reward answers true without touching the day stamp, so it stays MinValue and the point
// remains visible on both calls. One claimed part out of two is not enough to settle the level.
TEST_F(PassRedPointTest, ReachedLevelWithAnUnclaimedRewardShowsOnEveryCheck) {
  rig.record().canClaimPassRewardDic[1] = true;
  rig.record().passMissionRewardDic[1] = {true, false};
  EXPECT_TRUE(rig.player->CheckRedPoint(RedPointTypeEnum::PassRedPoint));
  EXPECT_TRUE(rig.player->CanClaimPassReward());
  EXPECT_EQ(rig.record().lastOpenPassMissionFormTime, DateTime::MinValue());
}

// With nothing to claim, the first question of a UTC day is answered true and stamps that day's
// midnight; later questions on that day get false. CheckRedPoint and CanClaimPassReward share the
// stamp, so either one uses up the day for the other. Here 23:30 gives true, 23:59 gives false,
// and 00:01 on 4 March gives true once more.
TEST_F(PassRedPointTest, NothingPendingShowsOnTheFirstCheckOfEachUtcDay) {
  rig.record().canClaimPassRewardDic[1] = true;
  rig.record().canClaimPassRewardDic[2] = false;
  rig.record().passMissionRewardDic[1] = {true, true};
  rig.record().passMissionRewardDic[2] = {false, false};
  EXPECT_TRUE(rig.player->CheckRedPoint(RedPointTypeEnum::PassRedPoint));
  EXPECT_EQ(rig.record().lastOpenPassMissionFormTime, DateTime(2024, 3, 3, DateTimeKind::Utc));
  EXPECT_FALSE(rig.player->CheckRedPoint(RedPointTypeEnum::PassRedPoint));

  rig.clock.Advance(TimeSpan::FromMinutes(29));  // still 3 March in UTC
  EXPECT_FALSE(rig.player->CanClaimPassReward());
  rig.clock.Advance(TimeSpan::FromMinutes(2));
  EXPECT_TRUE(rig.player->CanClaimPassReward());
  EXPECT_EQ(rig.record().lastOpenPassMissionFormTime, DateTime(2024, 3, 4, DateTimeKind::Utc));
  EXPECT_FALSE(rig.player->CanClaimPassReward());
}

TEST_F(PassRedPointTest, ReachedLevelWithoutRewardStateIsLoggedAndSkipped) {
  rig.record().canClaimPassRewardDic[3] = true;
  // Marks today as already asked. Otherwise the first check of the day would return true and hide
  // whether the level without reward state was skipped.
  rig.record().lastOpenPassMissionFormTime = DateTime(2024, 3, 3, DateTimeKind::Utc);
  LogCapture log;
  EXPECT_FALSE(rig.player->CanClaimPassReward());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "reached pass level 3 has no reward state"));
  EXPECT_FALSE(rig.record().passMissionRewardDic.contains(3));
}

}  // namespace
}  // namespace Corvel::Data
