// Rewarded videos through the game's wrapper: one answer per request, whatever the platform
// library's outcome, with the analytics ad events of each step.
#include "services/sdk/OstraVantorSDK.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/services/MainThreadDispatcher.h"
#include "services/sdk/VantorSDKAd.h"
#include "tests/services/sdk/SdkTestRig.h"

namespace Corvel {
namespace {

using Platform::Json;
using Platform::LogLevel;
using Outcome = Platform::PublisherLibraryStandIn::RewardedOutcome;
using Testing::SdkTestRig;

class OstraVantorSDKTest : public ::testing::Test {
 protected:
  // Static because it initialises the rig member, which happens before the fixture's own
  // construction is complete.
  static SdkTestRig::Options Options() {
    SdkTestRig::Options options;
    // AdEvents reads the analytics lines, so these tests need analytics switched on in the rig.
    options.analytics = true;
    return options;
  }
  void SetUp() override { ASSERT_TRUE(rig.RunUntilLoggedIn()); }
  OstraVantorSDK& wrapper() { return *OstraVantorSDK::instance; }
  // The ad events sent so far, as "action placement [error]".
  std::vector<std::string> AdEvents() {
    std::vector<std::string> events;
    // Lines of another kind are skipped. An error is appended only where the line has one, giving
    // "Show P" in one case and "FailedShow P Unknown" in another.
    for (const Json& line : rig.AnalyticsLines())
      if (line["kind"] == "ad")
        events.push_back(line["action"].get<std::string>() + " " + line["placement"].get<std::string>() +
                         (line.contains("error") ? " " + line["error"].get<std::string>() : ""));
    return events;
  }

  SdkTestRig rig{Options()};
};

TEST_F(OstraVantorSDKTest, EachOutcomeAnswersOnceWithItsResult) {
  struct Case {
    Outcome outcome;
    bool earned;
    std::vector<std::string> events;
  };
  // The first of reward or close settles the answer. In CloseThenReward the close has already
  // answered false, so the later reward adds its RewardReceived event but no second answer.
  const std::vector<Case> cases = {
      {Outcome::RewardThenClose, true, {"Clicked P", "Show P", "RewardReceived P", "Undefined P"}},
      {Outcome::CloseThenReward, false, {"Clicked P", "Show P", "Undefined P", "RewardReceived P"}},
      {Outcome::CloseOnly, false, {"Clicked P", "Show P", "Undefined P"}},
      {Outcome::PlayFail, false, {"Clicked P", "FailedShow P Unknown"}},
      {Outcome::LoadFail, false, {"Clicked P", "Loaded P Unknown"}},
  };
  // Events pile up over the whole test, so each row compares only what lies past this mark. If it
  // starts at 0, the first row adds four events and the second row's slice begins at index 4.
  size_t eventsBefore = AdEvents().size();
  for (const Case& c : cases) {
    rig.library().SetRewardedOutcome("P", c.outcome);
    std::vector<bool> answers;
    wrapper().ShowVideoAd([&](bool earned) { answers.push_back(earned); }, "P", "", "");
    EXPECT_EQ(rig.library().LastCall("showReward")->args[0].text(), "P");
    EXPECT_TRUE(answers.empty());  // never inside the call
    rig.RunFrames(6);
    // Comparing the whole vector checks the value and that there was exactly one answer.
    EXPECT_EQ(answers, (std::vector<bool>{c.earned})) << static_cast<int>(c.outcome);
    // The slot has to be empty once answered, otherwise a later message for the same video could
    // answer again.
    EXPECT_FALSE(wrapper().WatchAdCallBack);
    auto events = AdEvents();
    EXPECT_EQ(std::vector<std::string>(events.begin() + eventsBefore, events.end()), c.events);
    eventsBefore = events.size();
  }
  EXPECT_TRUE(rig.log().Contains("give reward in onReward, unitId:P, adInfo:P"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "reward video play fail, adEntry:P, code:3, message: video could not play, adInfo:P"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "reward video load failed, unitId:P, errorCode:2, errorMsg:no fill, adInfo:P"));
  EXPECT_TRUE(rig.log().Contains("============onReward==============1"));
  EXPECT_TRUE(rig.log().Contains("开始播放广告"));
}

TEST_F(OstraVantorSDKTest, ASilentVideoStaysPendingUntilTheNextRequestReplacesIt) {
  rig.library().SetRewardedOutcome("quiet", Outcome::Silent);
  std::vector<std::string> answers;
  wrapper().ShowVideoAd([&](bool e) { answers.push_back(std::string("first ") + (e ? "true" : "false")); }, "quiet", "", "");
  rig.RunFrames(10);
  EXPECT_TRUE(answers.empty());
  // With no message from the library the callback simply stays in its slot; ten frames bring no
  // timeout.
  EXPECT_TRUE(wrapper().WatchAdCallBack);
  // Takes over the slot, and the first callback is discarded without being called: "first false"
  // is not expected either.
  wrapper().ShowVideoAd([&](bool e) { answers.push_back(std::string("second ") + (e ? "true" : "false")); }, "loud",
                        "name", "id");
  rig.RunFrames(6);
  EXPECT_EQ(answers, (std::vector<std::string>{"second true"}));
  // The stored adInfo is the second argument, not the "name" or "id" passed after it.
  EXPECT_EQ(wrapper().adInfo, "loud");
}

// The callback leaves the slot before it runs, so a request it makes is not lost.
TEST_F(OstraVantorSDKTest, ARequestMadeInsideTheCallbackGetsItsOwnAnswer) {
  rig.library().SetRewardedOutcome("First", Outcome::CloseOnly);
  std::vector<std::string> answers;
  // The inner request is made while the outer answer is still being delivered. Clearing the slot
  // after the callback returned would erase the new request, and "second true" would never come.
  wrapper().ShowVideoAd(
      [&](bool earned) {
        answers.push_back(std::string("first ") + (earned ? "true" : "false"));
        wrapper().ShowVideoAd([&](bool again) { answers.push_back(std::string("second ") + (again ? "true" : "false")); },
                              "Again", "", "");
      },
      "First", "", "");
  // Enough frames for two videos in sequence, since the second starts only when the first is
  // answered.
  rig.RunFrames(12);
  EXPECT_EQ(answers, (std::vector<std::string>{"first false", "second true"}));
  EXPECT_EQ(rig.library().CallCount("showReward"), 2);
}

TEST_F(OstraVantorSDKTest, AMessageWithNothingPendingOnlyLogsAndCounts) {
  rig.library().SendUnasked("onReward", Platform::PublisherLibraryStandIn::InfoPayload("stray"));
  rig.RunFrames(2);
  EXPECT_TRUE(rig.log().Contains("give reward in onReward, unitId:stray, adInfo:"));
  // No request has set a placement, so the event text ends with the separating space.
  EXPECT_EQ(AdEvents().back(), "RewardReceived ");
}

TEST_F(OstraVantorSDKTest, AVideoThatCannotBeAskedForFailsAtTheNextTurn) {
  // The library call now throws. ShowVideoAd keeps the exception from its caller and turns it into
  // a false answer, delivered on the next frame and not inside the call.
  rig.library().SetThrows("showReward", true);
  std::vector<bool> answers;
  wrapper().ShowVideoAd([&](bool earned) { answers.push_back(earned); }, "Broken", "", "");
  EXPECT_TRUE(answers.empty());
  rig.RunFrames(1);
  EXPECT_EQ(answers, (std::vector<bool>{false}));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "platform call 'showReward' failed"));
  EXPECT_TRUE(rig.log().Contains(LogLevel::Error, "reward video could not be asked for, adInfo:Broken"));
  EXPECT_EQ(AdEvents().back(), "FailedShow Broken Unknown");

  // A newer request in the same frame is not failed by the older one's deferred answer.
  std::vector<std::string> later;
  wrapper().ShowVideoAd([&](bool e) { later.push_back(std::string("old ") + (e ? "true" : "false")); }, "Broken", "", "");
  // Both requests are made before a frame runs, so the first one's failure is still waiting when
  // the second takes the slot. That failure must recognise that its request was replaced;
  // otherwise "Fine" would be answered false.
  rig.library().SetThrows("showReward", false);
  wrapper().ShowVideoAd([&](bool e) { later.push_back(std::string("new ") + (e ? "true" : "false")); }, "Fine", "", "");
  rig.RunFrames(6);
  EXPECT_EQ(later, (std::vector<std::string>{"new true"}));
}

}  // namespace
}  // namespace Corvel
