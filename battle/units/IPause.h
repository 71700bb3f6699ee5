// IPause: what the battle controller calls on every battle entity it has shown: pause, resume at
// a rate, and change the rate without touching the pause flag.
#pragma once

namespace Corvel {

class IPause {
 public:
  virtual ~IPause() = default;
  virtual void Pause() = 0;
  virtual void Resume(float speedUpMulti) = 0;
  virtual void SpeedUp(float speedUpMulti) = 0;
};

}  // namespace Corvel
