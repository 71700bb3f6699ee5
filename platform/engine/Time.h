// Time: frame times of the current engine. Scaled time follows timeScale (which may be 0);
// unscaled time is the real frame step. Read through the static accessors from game code.
#pragma once

namespace Corvel::Platform {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static int frameCount();
  // Fixed step used for physics; the engine steps fixed updates inside each frame.
  static float fixedDeltaTime();

  // Engine side: advances the clocks by one frame of `realDelta` seconds.
  struct State {
    float deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
    float timeScale = 1, fixedDeltaTime = 0.02f;
    int frameCount = 0;
  };
  static State& Current();
  static void Advance(float realDelta);
  static void Reset();
};

}  // namespace Corvel::Platform
