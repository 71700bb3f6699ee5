// SdkTestRig: the publisher SDK as a run starts it, without the rest of the game: a headless
// engine with its own user dir, the streaming assets of a temporary package, and the SDK's
// scene object built by SDKSceneSetup (the platform library stand-in, the frame pump, the core
// and the ad wrapper). Optionally the analytics logger, so ad events can be read back.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/services/NativeFramePump.h"
#include "platform/services/PublisherLibraryStandIn.h"
#include "services/sdk/SDKSceneSetup.h"
#include "shell/analytics/GameAnalyticsManager.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Testing {

class SdkTestRig {
 public:
  struct Options {
    // Files of the package's streaming assets (name, text); none: no StreamingAssets folder.
    std::vector<std::pair<std::string, std::string>> streamingAssets{{"VantorSDKConfig.txt", "channel=test;key=1"}};
    bool buildSdk = true;
    bool analytics = false;
  };

  SdkTestRig() : SdkTestRig(Options{}) {}
  explicit SdkTestRig(const Options& options) : engine_(EngineOptionsFor(dir_)) {
    for (const auto& [name, text] : options.streamingAssets) dir_.Write("package/StreamingAssets/" + name, text);
    std::filesystem::create_directories(dir_.path() / "package");
    if (options.analytics) {
      auto* analytics = engine_.world().CreateGameObject("GameAnalyticsManager");
      analyticsManager = analytics->AddComponent<GameAnalyticsManager>();
    }
    if (options.buildSdk) sdk = SDKSceneSetup::Build(engine_.world(), {(dir_.path() / "package").string()});
    else {
      SDKSceneSetup::ResetRunState();
      Platform::NativeFramePump::Install(engine_);
    }
  }

  Platform::Engine& engine() { return engine_; }
  Platform::PublisherLibraryStandIn& library() { return Platform::PublisherLibraryStandIn::Instance(); }
  Platform::LogCapture& log() { return log_; }
  std::string userDir() const { return (dir_.path() / "user").string(); }
  const std::filesystem::path& root() const { return dir_.path(); }

  void RunFrames(int n) { engine_.RunFrames(n); }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine_.RunFrames(1);
    }
    return done();
  }
  // Frames until the SDK reported its init to the game (the auto login has been asked for).
  bool RunUntilLoggedIn() {
    return RunUntil([this] { return library().CallCount("uploadRoleLogin") > 0; });
  }

  // The analytics lines written so far.
  std::vector<Platform::Json> AnalyticsLines() const {
    std::vector<Platform::Json> lines;
    std::ifstream file(dir_.path() / "user" / "analytics.jsonl");
    std::string text;
    while (std::getline(file, text)) lines.push_back(Platform::Json::parse(text));
    return lines;
  }

  Platform::GameObject* sdk = nullptr;
  GameAnalyticsManager* analyticsManager = nullptr;

 private:
  static Platform::EngineOptions EngineOptionsFor(const Platform::Framework::Testing::TempDir& dir) {
    Platform::EngineOptions options;
    options.headless = true;
    options.userDir = (dir.path() / "user").string();
    std::filesystem::create_directories(options.userDir);
    return options;
  }

  Platform::LogCapture log_;
  Platform::Framework::Testing::TempDir dir_;
  Platform::Engine engine_;
};

}  // namespace Corvel::Testing
