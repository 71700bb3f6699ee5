// IFixedUpdateHandler: a component on a rigid body's object that runs once per fixed physics step,
// before the bodies move (the units' turning and walking). Bodies are visited in creation order.
#pragma once

namespace Corvel::Platform {

class IFixedUpdateHandler {
 public:
  virtual ~IFixedUpdateHandler() = default;
  virtual void FixedUpdate() = 0;
};

}  // namespace Corvel::Platform
