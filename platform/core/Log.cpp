/*
 * Keeps the process-wide log state and hands each emitted message to stderr, the log file and the
 * attached sinks. Log::Write in the header filters by minimum level and formats the text; Emit
 * then writes to stderr and the file under one mutex and calls the sinks after releasing it. The
 * static setters change the same state under the same mutex. LogCapture builds on this: it
 * attaches a sink that stores lines under its own mutex, and detaches it when destroyed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace Corvel::Platform {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  LogLevel minimum = LogLevel::Info;
  // A count rather than a flag, so overlapping captures can each mute stderr until the last one
  // ends; kept apart from stderrEnabled, whose setting outlives them.
  int stderrMutes = 0;
  bool stderrEnabled = true;
  std::ofstream file;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "DEBUG";
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Fatal: return "FATAL";
  }
  return "?";
}

void Log::Emit(LogLevel level, const std::string& message) {
  std::map<int, Sink> sinks;
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.stderrEnabled && s.stderrMutes == 0) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
    if (s.file.is_open()) {
      s.file << '[' << LogLevelName(level) << "] " << message << '\n';
      // Flushed per message, so lines already logged do not sit in the stream's buffer if the
      // process dies.
      s.file.flush();
    }
    sinks = s.sinks;
  }
  // Sinks run outside the lock so a sink may log without deadlock.
  for (auto& [id, sink] : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Ids start at 1 and are not reused after removal; the map is walked in id order, so sinks run
  // in the order they were attached.
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.erase(id);
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

LogLevel Log::MinimumLevel() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  return s.minimum;
}

void Log::SetStderrEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrEnabled = enabled;
}

bool Log::SetLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // An open ofstream refuses a second open, so the old file is closed first.
  if (s.file.is_open()) s.file.close();
  if (path.empty()) return true;
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

bool Log::StartRunLogFile(const std::string& path, int keepPrevious) {
  namespace fs = std::filesystem;
  std::error_code error;
  bool rotated = true;
  auto numbered = [&](int n) { return fs::path(path + "." + std::to_string(n)); };
  if (fs::exists(path, error)) {
    if (keepPrevious > 0) {
      fs::remove(numbered(keepPrevious), error);
      // Highest number first, so no file lands on one that has yet to move: with keepPrevious 3,
      // ".3" is removed, ".2" becomes ".3", then ".1" becomes ".2". A failed rename ends the loop
      // and leaves the current file in place.
      for (int n = keepPrevious - 1; n >= 1 && rotated; --n) {
        if (!fs::exists(numbered(n), error)) continue;
        fs::rename(numbered(n), numbered(n + 1), error);
        rotated = !error;
      }
      if (rotated) {
        fs::rename(path, numbered(1), error);
        rotated = !error;
      }
    } else {
      rotated = fs::remove(path, error) && !error;
    }
  }
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file.is_open()) s.file.close();
  s.file.open(path, rotated ? std::ios::trunc : std::ios::app);
  return s.file.is_open();
}

LogCapture::LogCapture(bool silenceStderr) : silenced_(silenceStderr) {
  // The lock must end with this block: AddSink takes the same non-recursive mutex.
  if (silenced_) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    ++s.stderrMutes;
  }
  sinkId_ = Log::AddSink([this](LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  if (silenced_) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    --s.stderrMutes;
  }
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.message.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.level == level && line.message.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& line : lines_)
    if (line.level == level) ++n;
  return n;
}

void LogCapture::ClearLines() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace Corvel::Platform
