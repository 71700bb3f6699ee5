/*
 * Runs the player loop and swaps the process-wide current services in and out. The constructor
 * records whatever was current before installing its own objects, and the destructor puts those
 * back, so nested engines must be destroyed in the reverse order of their creation. In between,
 * Tick drives time, input, the world and the registered systems through one frame, with the world
 * and system steps going through Guarded. Time is not part of Impl: it is shared static state that
 * the constructor resets.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Corvel::Platform {
namespace {
Engine* currentEngine = nullptr;
}

struct Engine::Impl {
  explicit Impl(const EngineOptions& o)
      : screen(o.screenWidth, o.screenHeight, o.dpi),
        playerPrefs(o.userDir),
        application(!o.headless, o.userDir),
        world(std::make_unique<World>()) {}

  Screen screen;
  Input input;
  PlayerPrefs playerPrefs;
  Application application;
  // Held by pointer so that ~Engine can free it while the services beside it still exist and are
  // still current.
  std::unique_ptr<World> world;
  std::vector<EngineSystem*> systems;  // by Order, then registration

  // Non-owning pointers to what was current when this engine was built; they must stay valid until
  // it is destroyed. A null engine means there was no outer engine.
  struct Previous {
    Engine* engine;
    World* world;
    Screen* screen;
    Input* input;
    PlayerPrefs* playerPrefs;
    Application* application;
  } previous{};
};

Engine::Engine(const EngineOptions& options) : options_(options), impl_(std::make_unique<Impl>(options)) {
  Time::Reset();
  Time::Current().fixedDeltaTime = options_.fixedFrameStep;
  // Must be taken before the SetCurrent calls below, or Current() would return this engine's own
  // services and nothing older could be restored.
  impl_->previous = {currentEngine, World::Current(), &Screen::Current(), &Input::Current(), &PlayerPrefs::Current(),
                     &Application::Current()};
  currentEngine = this;
  World::SetCurrent(impl_->world.get());
  Screen::SetCurrent(&impl_->screen);
  Input::SetCurrent(&impl_->input);
  PlayerPrefs::SetCurrent(&impl_->playerPrefs);
  Application::SetCurrent(&impl_->application);
}

Engine::~Engine() {
  if (impl_->playerPrefs.dirty()) impl_->playerPrefs.Save();
  // Done while this engine and its services are still current, so code run by the destruction can
  // still reach them through Current().
  impl_->world->DestroyAll();
  impl_->world.reset();
  Impl::Previous& p = impl_->previous;
  // The fall-back services are the function statics behind Current(); restoring them is clearing.
  currentEngine = p.engine;
  World::SetCurrent(p.world);
  // Without an outer engine the saved pointers refer to the fall-back objects, so null is passed
  // to make Current() choose them again.
  Screen::SetCurrent(p.engine ? p.screen : nullptr);
  Input::SetCurrent(p.engine ? p.input : nullptr);
  PlayerPrefs::SetCurrent(p.engine ? p.playerPrefs : nullptr);
  Application::SetCurrent(p.engine ? p.application : nullptr);
}

Engine* Engine::Current() { return currentEngine; }

World& Engine::world() { return *impl_->world; }
Screen& Engine::screen() { return impl_->screen; }
Input& Engine::input() { return impl_->input; }
PlayerPrefs& Engine::playerPrefs() { return impl_->playerPrefs; }
Application& Engine::application() { return impl_->application; }

// Null and already registered systems are ignored, so a system is never ticked twice in a phase.
void Engine::AddSystem(EngineSystem* system) {
  auto& systems = impl_->systems;
  if (!system || std::find(systems.begin(), systems.end(), system) != systems.end()) return;
  // upper_bound places the system after those of equal order: with orders 0, 0, 10 a new 0 goes to
  // index 2. Order() must not change while a system is registered, because the list is not sorted
  // again and this search relies on it being sorted.
  auto at = std::upper_bound(systems.begin(), systems.end(), system,
                             [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
  systems.insert(at, system);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(impl_->systems, system); }

namespace {

void Guarded(const char* phase, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Log::Error("Frame {0}: {1} threw: {2}", Time::frameCount(), phase, e.what());
  } catch (...) {
    Log::Error("Frame {0}: {1} threw a non-standard exception", Time::frameCount(), phase);
  }
}

}  // namespace

void Engine::Tick(float realDelta) {
  Impl& s = *impl_;
  World& world = *s.world;
  // Systems added or removed during the frame take effect in the next phase.
  auto eachSystem = [&s](const char* phase, void (EngineSystem::*step)()) {
    // The copy keeps the loop valid when a step adds or removes systems. The lookup in the live
    // list makes a removal count at once: if the first system removes the third, the third is not
    // called in this phase and its pointer is not used. An added system waits for the next phase.
    std::vector<EngineSystem*> snapshot = s.systems;
    for (EngineSystem* system : snapshot)
      if (std::find(s.systems.begin(), s.systems.end(), system) != s.systems.end())
        Guarded(phase, [&] { (system->*step)(); });
  };

  Time::Advance(realDelta);
  s.input.BeginFrame();
  eachSystem("PreUpdate", &EngineSystem::PreUpdate);
  Guarded("World.RunUpdate", [&] { world.RunUpdate(); });
  eachSystem("Update", &EngineSystem::Update);
  Guarded("World.RunLateUpdate", [&] { world.RunLateUpdate(); });
  eachSystem("LateUpdate", &EngineSystem::LateUpdate);
  if (!options_.headless || options_.renderHeadless) eachSystem("Render", &EngineSystem::Render);
  Guarded("World.RunEndOfFrame", [&] { world.RunEndOfFrame(); });
  s.input.EndFrame();
}

// Does not stop early on a quit request; zero or negative n runs nothing.
void Engine::RunFrames(int n) {
  for (int i = 0; i < n; ++i) Tick(options_.fixedFrameStep);
}

bool Engine::quitRequested() const { return impl_->application.quitRequested(); }

}  // namespace Corvel::Platform
