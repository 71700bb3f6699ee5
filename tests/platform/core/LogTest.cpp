#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Corvel::Platform {
namespace {

TEST(LogTest, PositionalPlaceholdersFormatAndMismatchesAreLoggedRaw) {
  struct Case {
    std::string logged;
    std::string expected;
  };
  LogCapture capture;
  Log::Info("Loaded {0} rows from '{1}'.", 12, "Entity.txt");
  Log::Info("{1} before {0}, {0} again", "a", "b");
  Log::Info("No arguments keeps {0} as written");
  Log::Info("Too few arguments: {0} {1}", 1);  // a mistake in a message never throws
  Log::Info("Bad placeholder {x}", 1);
  Log::Info("Braces inside an argument stay: {0}", "{1}");
  const std::vector<Case> cases = {
      {capture.Lines().at(0).message, "Loaded 12 rows from 'Entity.txt'."},
      {capture.Lines().at(1).message, "b before a, a again"},
      {capture.Lines().at(2).message, "No arguments keeps {0} as written"},
      {capture.Lines().at(3).message, "Too few arguments: {0} {1}"},
      {capture.Lines().at(4).message, "Bad placeholder {x}"},
      {capture.Lines().at(5).message, "Braces inside an argument stay: {1}"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.logged, c.expected);
  EXPECT_EQ(capture.Lines().size(), cases.size());
}

TEST(LogTest, LevelsReachSinksAndTheMinimumLevelFilters) {
  LogCapture capture;
  Log::Info("info {0}", 1);
  Log::Warning("warning {0}", 2);
  Log::Error("error {0}", 3);
  EXPECT_EQ(capture.Count(LogLevel::Info), 1);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "warning 2"));
  EXPECT_FALSE(capture.Contains(LogLevel::Info, "error 3"));

  const LogLevel before = Log::MinimumLevel();
  Log::SetMinimumLevel(LogLevel::Error);
  Log::Warning("dropped");
  Log::Error("kept");
  Log::SetMinimumLevel(before);
  EXPECT_FALSE(capture.Contains("dropped"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "kept"));
}

TEST(LogTest, RemovedSinkHearsNothingAndASinkMayLog) {
  LogCapture capture;
  std::vector<std::string> heard;
  const int id = Log::AddSink([&](LogLevel, const std::string& message) {
    heard.push_back(message);
    // Logging from a sink must not deadlock; guard against recursion.
    if (message == "first") Log::Info("from the sink");
  });
  Log::Info("first");
  Log::RemoveSink(id);
  Log::Info("second");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "from the sink"}));
  EXPECT_TRUE(capture.Contains("second"));
}

}  // namespace
}  // namespace Corvel::Platform
