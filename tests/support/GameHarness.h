// GameHarness: the whole game booted headless for a test: an engine with a fixed step, the UI
// event system, tweens and the framework, the first scene built as the executable builds it,
// and a fresh user dir. Tests drive frames, click widgets by path and read the log.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Corvel::Testing {

class GameHarness {
 public:
  struct Options {
    // Empty: the build's compiled package, then the source assets.
    std::vector<std::string> packageRoots;
    // Kept between two harnesses to test a second start; empty makes a fresh one.
    std::string userDir;
  };

  GameHarness() : GameHarness(Options{}) {}
  explicit GameHarness(const Options& options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  Platform::Engine& engine() { return *engine_; }
  const std::string& userDir() const { return userDir_; }
  Platform::LogCapture& log() { return *log_; }

  void RunFrames(int n) { engine_->RunFrames(n); }
  // Runs frames until the predicate holds; false when maxFrames pass first.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000);
  // Clicks the active object at the path (from a scene root), as a tap on it would.
  bool Click(const std::string& path);
  bool Click(Platform::GameObject& object);

  // A fresh temporary folder for a test (removed by the harness unless kept).
  static std::string MakeTempDir(const std::string& tag);
  // A copy of the whole package (compiled tables and sources) a test may break.
  static std::string CopyPackage(const std::string& tag);

 private:
  std::unique_ptr<Platform::LogCapture> log_;
  std::unique_ptr<Platform::Engine> engine_;
  std::unique_ptr<Platform::EventSystem> eventSystem_;
  std::string userDir_;
  bool ownsUserDir_ = false;
};

}  // namespace Corvel::Testing
