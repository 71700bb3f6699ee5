/*
 * Exercises the process-wide Log: how a message is formatted, which levels get through, who hears
 * it and how log files are rotated between runs. LogCapture collects the lines logged while it is
 * alive, and most checks read from it. Because sinks, minimum level and log file are shared state,
 * the tests put back or remove what they set.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Corvel::Platform {
namespace {

TEST(LogTest, PositionalPlaceholdersFormatAndMismatchesAreLoggedRaw) {
  LogCapture capture;
  Log::Info("Loaded {0} rows from '{1}'.", 12, "Entity.txt");
  // Placeholders go by index, so an argument may be used out of order and more than once.
  Log::Info("{1} before {0}, {0} again", "a", "b");
  Log::Info("No arguments keeps {0} as written");
  Log::Info("Too few arguments: {0} {1}", 1);  // a mistake in a message never throws
  Log::Info("Bad placeholder {x}", 1);
  // An argument's text is not searched for placeholders again, so "{1}" comes out as it went in.
  Log::Info("Braces inside an argument stay: {0}", "{1}");
  std::vector<std::string> messages;
  for (const auto& line : capture.Lines()) messages.push_back(line.message);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Loaded 12 rows from 'Entity.txt'.",
                          "b before a, a again",
                          "No arguments keeps {0} as written",
                          "Too few arguments: {0} {1}",
                          "Bad placeholder {x}",
                          "Braces inside an argument stay: {1}",
                      }));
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

  // The level outlives the capture, so it is saved and put back; otherwise later tests would lose
  // their info and warning lines.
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
    // Recording comes before the nested call, which re-enters this same sink. That gives the order
    // "first", "from the sink", and the second message ends the recursion because it is not
    // "first".
    heard.push_back(message);
    // Logging from a sink must not deadlock; guard against recursion.
    if (message == "first") Log::Info("from the sink");
  });
  Log::Info("first");
  // The sink refers to the local vector heard, so it has to be removed before the test returns.
  Log::RemoveSink(id);
  Log::Info("second");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "from the sink"}));
  EXPECT_TRUE(capture.Contains("second"));
}

}  // namespace
}  // namespace Corvel::Platform

namespace Corvel::Platform {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(LogTest, EachRunLogStartsFreshAndTheLastRunsAreKeptAside) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running side by side out of each other's
  // files.
  const fs::path dir = fs::temp_directory_path() / ("corvel-log-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "corvel.log").string();
  LogCapture quiet;
  // Five runs with three kept: run 5 is in the plain file, run 4 in .1, run 2 in .3, and run 1 has
  // dropped off the end.
  for (int run = 1; run <= 5; ++run) {
    ASSERT_TRUE(Log::StartRunLogFile(path, 3));
    Log::Info("run {0}", run);
  }
  Log::SetLogFile("");
  EXPECT_EQ(ReadAll(path), "[INFO] run 5\n");
  EXPECT_EQ(ReadAll(path + ".1"), "[INFO] run 4\n");
  EXPECT_EQ(ReadAll(path + ".3"), "[INFO] run 2\n");
  EXPECT_FALSE(fs::exists(path + ".4"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Corvel::Platform
