// EngineSystem: a subsystem the engine ticks at fixed points of each frame (UI input, tweens,
// framework components, audio, rendering). Lower order runs first within a phase.
#pragma once

namespace Corvel::Platform {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int Order() const { return 0; }
  // Before component updates: input dispatch.
  virtual void PreUpdate() {}
  // After component updates and routines (framework components tick here).
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Drawing; only the window runner calls it.
  virtual void Render() {}
};

}  // namespace Corvel::Platform
