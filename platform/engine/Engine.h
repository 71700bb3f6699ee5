// Engine: the player loop. It owns the world, time, screen, input, player preferences and
// application services, and ticks the registered systems. Only one engine is current at a time;
// tests make their own with a fixed step.
//
// Frame order in Tick(realDelta):
//   Time::Advance -> systems PreUpdate (input) -> World::RunUpdate (Start, Update, routines)
//   -> systems Update -> World::RunLateUpdate -> systems LateUpdate -> systems Render
//   -> World::RunEndOfFrame (end-of-frame routines, destroy sweep)
// Input queued before the Tick becomes that frame's events (Input::BeginFrame right after
// Time::Advance) and is cleared after RunEndOfFrame. Render runs in window mode, or headless
// when renderHeadless is set. An exception escaping a phase (or one system's step) is logged
// and the frame goes on with the next step.
// The engine makes itself, its world and its services current; destroying it saves player
// preferences, destroys the world's objects and restores what was current before.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace Corvel::Platform {

class World;
class Screen;
class Input;
class PlayerPrefs;
class Application;

struct EngineOptions {
  bool headless = true;
  float fixedFrameStep = 0.02f;  // seconds per frame when headless
  int screenWidth = 750;
  int screenHeight = 1560;
  float dpi = 326;
  std::string userDir;  // where player preferences and other user files live; empty keeps them in memory
  bool renderHeadless = false;  // call systems' Render in headless frames too (screenshots)
};

class Engine {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  const EngineOptions& options() const { return options_; }
  World& world();
  Screen& screen();
  Input& input();
  PlayerPrefs& playerPrefs();
  Application& application();

  // Systems are not owned; they must outlive their registration.
  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  void Tick(float realDelta);
  void Tick() { Tick(options_.fixedFrameStep); }
  // Runs n headless frames of the fixed step.
  void RunFrames(int n);
  bool quitRequested() const;

 private:
  EngineOptions options_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Corvel::Platform
