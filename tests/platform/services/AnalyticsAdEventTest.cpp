/*
 * Pins the JSON line written for an ad event, with and without an error. Two events go through an
 * initialized service into a file in a temporary folder, and the lines are read back and compared
 * as parsed JSON, so the line breaks in the expected text don't matter. A manual clock holds the
 * time still, which makes the timestamps exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/ManualClock.h"
#include "platform/services/AnalyticsService.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform {
namespace {

TEST(AnalyticsAdEventTest, AdEventsAreOneLineEachWithTheErrorOnlyForAFailure) {
  Framework::Testing::TempDir dir;
  ManualClock clock(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
  Clock::SetCurrent(&clock);
  AnalyticsService service;
  service.SetFilePath((dir.path() / "a.jsonl").string());
  service.Initialize();
  service.AddAdEvent(AnalyticsAdAction::Clicked, AnalyticsAdType::RewardedVideo, "applovin", "DoubleCoin");
  service.AddAdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::RewardedVideo, "applovin", "DoubleCoin",
                     AnalyticsAdError::Unknown);
  // The global clock points at a local object, so it is reset before that object goes out of
  // scope.
  Clock::SetCurrent(nullptr);

  std::ifstream file(dir.path() / "a.jsonl");
  std::string first, second;
  std::getline(file, first);
  std::getline(file, second);
  EXPECT_EQ(Json::parse(first), Json::parse(R"({"seq":1,"utc":"2024-05-01T10:00:00.0000000Z","kind":"ad",
      "action":"Clicked","adType":"RewardedVideo","network":"applovin","placement":"DoubleCoin"})"));
  // The second event carries on the numbering at 2, and its error appears by name as a last key
  // that the first line lacks.
  EXPECT_EQ(Json::parse(second), Json::parse(R"({"seq":2,"utc":"2024-05-01T10:00:00.0000000Z","kind":"ad",
      "action":"FailedShow","adType":"RewardedVideo","network":"applovin","placement":"DoubleCoin","error":"Unknown"})"));
}

}  // namespace
}  // namespace Corvel::Platform
