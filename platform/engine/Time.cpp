/*
 * Keeps one process-wide set of clocks, which Advance moves once per frame and the accessors read.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace Corvel::Platform {

Time::State& Time::Current() {
  static State state;
  return state;
}

float Time::deltaTime() { return Current().deltaTime; }
float Time::unscaledDeltaTime() { return Current().unscaledDeltaTime; }
float Time::time() { return Current().time; }
float Time::unscaledTime() { return Current().unscaledTime; }
float Time::timeScale() { return Current().timeScale; }
void Time::SetTimeScale(float scale) { Current().timeScale = std::max(0.0f, scale); }
int Time::frameCount() { return Current().frameCount; }
float Time::fixedDeltaTime() { return Current().fixedDeltaTime; }

void Time::Advance(float realDelta) {
  State& s = Current();
  // A negative step counts as 0, so the clocks never run backwards.
  float real = std::max(0.0f, realDelta);
  s.unscaledDeltaTime = real;
  s.unscaledTime += real;
  // At timeScale 0.5, a real step of 0.02 adds 0.01 to scaled time; at 0, only unscaled time
  // moves.
  s.deltaTime = real * s.timeScale;
  s.time += s.deltaTime;
  ++s.frameCount;
}

void Time::Reset() { Current() = State{}; }

}  // namespace Corvel::Platform
