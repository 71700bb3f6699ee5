// Shared by the network tests: a headless engine (which pumps the network delivery queue)
// and a frame loop that waits for answers coming back from worker threads.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/engine/Engine.h"

namespace Corvel::Platform::Net::Testing {

// Ticks frames until the predicate holds; a generous wall-clock guard keeps a broken test from
// hanging (it is no timing assertion: a healthy run returns within milliseconds).
inline bool TickUntil(Engine& engine, const std::function<bool()>& done, double guardSeconds = 20) {
  auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(guardSeconds)) return false;
    engine.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A fresh folder per test and process, removed afterwards.
class NetTempDir {
 public:
  NetTempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("corvel-net-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~NetTempDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace Corvel::Platform::Net::Testing
