// Log: the game's one log, at info, warning and error, with "{0}" placeholders.
// Messages go to every attached sink (stderr, the log file, a test capture).
#pragma once
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  // Placeholders are positional ("{0}", "{1}") as in the game's message texts.
  // A message whose placeholders do not match its arguments is logged raw, never thrown.
  template <typename... Args>
  static void Debug(std::string_view format, Args&&... args) { Write(LogLevel::Debug, format, std::forward<Args>(args)...); }
  template <typename... Args>
  static void Info(std::string_view format, Args&&... args) { Write(LogLevel::Info, format, std::forward<Args>(args)...); }
  template <typename... Args>
  static void Warning(std::string_view format, Args&&... args) { Write(LogLevel::Warning, format, std::forward<Args>(args)...); }
  template <typename... Args>
  static void Error(std::string_view format, Args&&... args) { Write(LogLevel::Error, format, std::forward<Args>(args)...); }
  template <typename... Args>
  static void Fatal(std::string_view format, Args&&... args) { Write(LogLevel::Fatal, format, std::forward<Args>(args)...); }

  template <typename... Args>
  static void Write(LogLevel level, std::string_view format, Args&&... args) {
    if (level < MinimumLevel()) return;
    if constexpr (sizeof...(Args) == 0) {
      Emit(level, std::string(format));
    } else {
      std::string text;
      try {
        text = fmt::vformat(format, fmt::make_format_args(args...));
      } catch (const fmt::format_error&) {
        text = std::string(format);
      }
      Emit(level, text);
    }
  }

  static void Emit(LogLevel level, const std::string& message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  // Stderr output can be silenced in tests; attached sinks still receive messages.
  static void SetStderrEnabled(bool enabled);
  // Appends every message to a file; empty path stops it.
  static bool SetLogFile(const std::string& path);
  // Starts a run's own log file: the previous run's file moves aside to "<path>.1" (older ones
  // to ".2" ... "<path>.<keepPrevious>", the oldest dropped) and a new file is opened, so the
  // log stays bounded. When a file can not be moved, the new run appends rather than lose it.
  static bool StartRunLogFile(const std::string& path, int keepPrevious);
};

// Collects log lines while it lives; tests use it to check what was reported.
class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string message;
  };
  std::vector<Line> Lines() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(LogLevel level) const;
  void ClearLines();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sinkId_ = 0;
  bool silenced_ = false;
};

}  // namespace Corvel::Platform
