// FrameworkTestRig: a headless engine (which ticks the framework host), a temporary package folder,
// and one "Framework" object holding the resource and event components; tests add the
// component under test to it and drive frames.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ResourceComponent.h"

namespace Corvel::Platform::Framework::Testing {

// A fresh empty folder removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("corvel-fw-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  void Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  std::filesystem::path path_;
};

class FrameworkTestRig {
 public:
  // The host joins the engine's systems when the first component registers.
  FrameworkTestRig() : engine_(Options(dir_)) {
    root_ = engine_.world().CreateGameObject("Framework");
    resource = root_->AddComponent<ResourceComponent>();
    resource->SetPackageRoot(dir_.path().string());
    events = root_->AddComponent<EventComponent>();
  }

  template <typename T>
  T* Add() {
    return root_->AddComponent<T>();
  }
  // `assetName` as the game names it: "Assets/GameMain/...".
  void WriteAsset(const std::string& assetName, const std::string& content) const {
    dir_.Write(assetName.substr(std::string("Assets/").size()), content);
  }
  void RunFrames(int n) { engine_.RunFrames(n); }
  Engine& engine() { return engine_; }
  const TempDir& dir() const { return dir_; }

  ResourceComponent* resource = nullptr;
  EventComponent* events = nullptr;

 private:
  static EngineOptions Options(const TempDir& dir) {
    EngineOptions options;
    options.headless = true;
    options.userDir = (dir.path() / "user").string();
    return options;
  }
  TempDir dir_;
  Engine engine_;
  GameObject* root_ = nullptr;
};

// Records what a pair of load events carried: {asset name, error message ("" on success)}.
template <typename Success, typename Failure>
class LoadEventRecorder {
 public:
  struct Seen {
    std::string assetName;
    std::string errorMessage;
    bool success;
    UserData userData;
  };
  explicit LoadEventRecorder(EventComponent& events) : events_(events) {
    events_.Subscribe(Success::EventId(), EventHandler(this, &LoadEventRecorder::OnSuccess));
    events_.Subscribe(Failure::EventId(), EventHandler(this, &LoadEventRecorder::OnFailure));
  }
  ~LoadEventRecorder() {
    events_.Unsubscribe(Success::EventId(), EventHandler(this, &LoadEventRecorder::OnSuccess));
    events_.Unsubscribe(Failure::EventId(), EventHandler(this, &LoadEventRecorder::OnFailure));
  }
  std::vector<Seen> seen;

 private:
  void OnSuccess(const void*, GameEventArgs& e) {
    auto& s = static_cast<Success&>(e);
    seen.push_back({s.assetName, "", true, s.userData});
  }
  void OnFailure(const void*, GameEventArgs& e) {
    auto& f = static_cast<Failure&>(e);
    seen.push_back({f.assetName, f.errorMessage, false, f.userData});
  }
  EventComponent& events_;
};

}  // namespace Corvel::Platform::Framework::Testing
