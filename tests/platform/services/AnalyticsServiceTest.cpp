/*
 * Checks where analytics events end up: in a file with one JSON object per line, in the log, or in
 * both. Each test drives its own service through the same order, with an optional path set first,
 * then Initialize, then events, and reads the file back through a shared helper. Between them the
 * tests cover events sent too early, a file that already has content, no file at all, and a path
 * that can't be written.
 */
#include "platform/services/AnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform {
namespace {

using Framework::Testing::TempDir;

// Parses each line as a JSON document of its own. A file that can't be opened gives an empty list,
// because the first getline already fails, so callers check the size before they index.
std::vector<Json> Lines(const std::filesystem::path& path) {
  std::vector<Json> lines;
  std::ifstream file(path);
  std::string text;
  while (std::getline(file, text)) lines.push_back(Json::parse(text));
  return lines;
}

TEST(AnalyticsServiceTest, EventsSentBeforeInitializeAreWrittenInOrderWhenItRuns) {
  TempDir dir;
  EngineOptions options;
  // With no path set on the service, the file is expected in this folder under the name
  // analytics.jsonl.
  options.userDir = (dir.path() / "user").string();
  Engine engine(options);
  ManualClock clock(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
  Clock::SetCurrent(&clock);

  AnalyticsService service;
  // Sent before Initialize, so it must be held back: no file exists yet, and later it comes out
  // first, with seq 1.
  service.AddDesignEvent("Early", 1.0f);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "user" / "analytics.jsonl"));
  service.Initialize();
  service.AddProgressionEvent(AnalyticsProgressionStatus::Complete, "MainLine", "Episode_1", "Level_3");
  service.AddResourceEvent(AnalyticsResourceFlowType::Sink, "Gem", 2.5f, "Card", "Draw");
  // The clock is a local object, so the global pointer to it is cleared once the last event has
  // been sent.
  Clock::SetCurrent(nullptr);

  EXPECT_EQ(service.FilePath(), (dir.path() / "user" / "analytics.jsonl").string());
  const std::vector<Json> lines = Lines(service.FilePath());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Json::parse(R"({"seq":1,"utc":"2024-05-01T10:00:00.0000000Z","kind":"design",
                                      "eventId":"Early","value":1.0})"));
  EXPECT_EQ(lines[1], Json::parse(R"({"seq":2,"utc":"2024-05-01T10:00:00.0000000Z","kind":"progression",
      "status":"Complete","progression01":"MainLine","progression02":"Episode_1","progression03":"Level_3"})"));
  EXPECT_EQ(lines[2], Json::parse(R"({"seq":3,"utc":"2024-05-01T10:00:00.0000000Z","kind":"resource",
      "flowType":"Sink","currency":"Gem","amount":2.5,"itemType":"Card","itemId":"Draw"})"));
  EXPECT_EQ(service.EventCount(), 3);
}

TEST(AnalyticsServiceTest, AppendsToWhatIsThereAndLogsEveryEvent) {
  TempDir dir;
  const std::string path = (dir.path() / "deep" / "events.jsonl").string();
  std::filesystem::create_directories(dir.path() / "deep");
  // The temporary stream closes at the end of this statement, so the old line is on disk before
  // the service opens the file.
  std::ofstream(path) << R"({"seq":1,"kind":"design","eventId":"FromBefore","value":1.0})" << '\n';
  LogCapture log;
  AnalyticsService service;
  service.SetFilePath(path);
  service.Initialize();
  service.AddDesignEvent("PassTask:3", 1.0f);
  const std::vector<Json> lines = Lines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["eventId"], "FromBefore");
  EXPECT_EQ(lines[1]["eventId"], "PassTask:3");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "\"eventId\":\"PassTask:3\""));
}

TEST(AnalyticsServiceTest, WithoutAFileEventsAreOnlyLoggedAndAnUnwritableFileIsReportedOnce) {
  LogCapture log;
  AnalyticsService logOnly;  // no engine: no user folder
  logOnly.Initialize();
  logOnly.AddDesignEvent("UIBattle", 1.0f);
  EXPECT_TRUE(logOnly.FilePath().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "UIBattle"));
  // Having no file is not an error. The zero here also means that the single error counted further
  // down comes from the second service.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  TempDir dir;
  AnalyticsService unwritable;
  unwritable.SetFilePath(dir.path().string());  // a folder, not a file
  unwritable.Initialize();
  unwritable.AddDesignEvent("A", 1.0f);
  unwritable.AddDesignEvent("B", 1.0f);
  // Two events fail to reach the file but leave one error between them, while the second event
  // still gets to the log.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "\"eventId\":\"B\""));
}

}  // namespace
}  // namespace Corvel::Platform
