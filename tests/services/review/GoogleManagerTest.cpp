/*
 * Drives a review component against a scripted store, advancing engine frames by hand and reading
 * the outcome from the store's recorded calls, the log lines and the number of reviews shown. The
 * store is a single instance shared by the tests, so the fixture resets it before and after each
 * test, and the table-driven tests reset it again for each row. A script has to be set before the
 * request it governs, and frames have to run before the outcome can be checked.
 */
#include "services/review/GoogleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/ReviewManager.h"
#include "platform/services/StoreReviewStandIn.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::Services::StoreReviewStandIn;

class GoogleManagerTest : public ::testing::Test {
 protected:
  GoogleManagerTest() {
    store().Reset();
    manager = engine.world().CreateGameObject("GoogleManager")->AddComponent<GoogleManager>();
  }
  ~GoogleManagerTest() override { store().Reset(); }
  static StoreReviewStandIn& store() { return StoreReviewStandIn::Instance(); }
  // The review lines of the log, in order.
  std::vector<std::string> ReviewLines() const {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.message.find("Operation") != std::string::npos) lines.push_back(line.message);
    return lines;
  }

  // Members are built in declaration order and destroyed in reverse, so the capture exists before
  // the engine starts and outlives it.
  LogCapture log;
  Platform::Engine engine;
  GoogleManager* manager = nullptr;
};

struct ReviewCase {
  // Passed to the expectations so that a failing row can be told from the others in a shared loop.
  const char* name;
  int requestError;
  int launchError;
  std::vector<std::string> calls;
  std::vector<std::string> lines;
  int shown;
};

TEST_F(GoogleManagerTest, OpenReviewWaitsOnEachStepAndNeverLaunchesAfterAFailedRequest) {
  const ReviewCase cases[] = {
      {"both succeed", 0, 0, {"requestReviewFlow", "launchReviewFlow"},
       {"requestFlowOperation Start", "launchFlowOperation Start", "launchFlowOperation Complete", "launchFlowOperation Ok"}, 1},
      {"launch fails", 0, 5, {"requestReviewFlow", "launchReviewFlow"},
       {"requestFlowOperation Start", "launchFlowOperation Start", "launchFlowOperation Complete", "launchFlowOperation Error:5"}, 0},
      {"request fails", 3, 0, {"requestReviewFlow"}, {"requestFlowOperation Start", "requestFlowOperation Error:3"}, 0},
  };
  for (const auto& c : cases) {
    store().Reset();
    log.ClearLines();
    store().SetScript({3, c.requestError, c.launchError});
    manager->OpenReview();
    EXPECT_EQ(ReviewLines(), std::vector<std::string>{"requestFlowOperation Start"}) << c.name;
    // The script's first value is 3, so after two frames the start line still stands alone; ten
    // more are enough for both steps to finish.
    engine.RunFrames(2);
    EXPECT_EQ(ReviewLines().size(), 1u) << c.name << ": the request takes a few frames";
    engine.RunFrames(10);
    EXPECT_EQ(store().calls(), c.calls) << c.name;
    EXPECT_EQ(ReviewLines(), c.lines) << c.name;
    EXPECT_EQ(store().reviewsShown(), c.shown) << c.name;
  }
}

TEST_F(GoogleManagerTest, RequireRateLaunchesFromTheCompletionOnlyWithoutError) {
  // The completion line is expected with and without an error, so reaching completion is not
  // enough to launch: error 7 leaves requestReviewFlow as the only call.
  const ReviewCase cases[] = {
      {"no error", 0, 0, {"requestReviewFlow", "launchReviewFlow"},
       {"playReviewInfoAsyncOperation start", "playReviewInfoAsyncOperation complete", "playReviewInfoAsyncOperation NoError"}, 1},
      {"request fails", 7, 0, {"requestReviewFlow"},
       {"playReviewInfoAsyncOperation start", "playReviewInfoAsyncOperation complete", "playReviewInfoAsyncOperation Error:7"}, 0},
  };
  for (const auto& c : cases) {
    store().Reset();
    log.ClearLines();
    store().SetScript({2, c.requestError, c.launchError});
    manager->RequireRate();
    EXPECT_EQ(ReviewLines().size(), 1u) << c.name;
    engine.RunFrames(10);
    EXPECT_EQ(store().calls(), c.calls) << c.name;
    EXPECT_EQ(ReviewLines(), c.lines) << c.name;
    EXPECT_EQ(store().reviewsShown(), c.shown) << c.name;
  }
}

TEST_F(GoogleManagerTest, ALaunchWithInformationNoRequestGaveFails) {
  Platform::Services::ReviewManager reviewManager;
  // The information is default-built rather than taken from a finished request, which makes the
  // launch end with kInvalidRequest and show nothing.
  auto launch = reviewManager.LaunchReviewFlow({});
  engine.RunFrames(5);
  ASSERT_TRUE(launch->IsDone());
  EXPECT_EQ(launch->Error(), StoreReviewStandIn::kInvalidRequest);
  EXPECT_EQ(store().reviewsShown(), 0);
}

TEST_F(GoogleManagerTest, ASecondManagerDestroysItsOwnObject) {
  EXPECT_EQ(GoogleManager::Instance, manager);
  auto* second = engine.world().CreateGameObject("Second")->AddComponent<GoogleManager>();
  // The first component keeps the Instance slot; the newcomer's object is destroyed, not the
  // established one.
  EXPECT_TRUE(second->gameObject().IsDestroyed());
  EXPECT_EQ(GoogleManager::Instance, manager);
}

}  // namespace
}  // namespace Corvel
