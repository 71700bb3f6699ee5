// TweenFixture: a headless engine with the tween manager installed and a frame step that is
// exact in binary (0.125 s), so frame counts and values can be checked without rounding slack.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/tween/Tweens.h"

namespace Corvel::Platform {

inline EngineOptions TweenEngineOptions(float step) {
  EngineOptions options;
  options.fixedFrameStep = step;
  return options;
}

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.125f;

  explicit TweenFixture(float step = kStep) : engine(TweenEngineOptions(step)) { Tweens::Install(engine); }
  ~TweenFixture() override { TweenManager::Instance().Reset(); }

  void Frames(int n) { engine.RunFrames(n); }
  // Appends "name@frame" to the event log; frames count from 1 for the first tick.
  Tween::Callback Record(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(Time::frameCount())); };
  }

  LogCapture log;
  Engine engine;
  World& world = engine.world();
  std::vector<std::string> events;
};

}  // namespace Corvel::Platform
