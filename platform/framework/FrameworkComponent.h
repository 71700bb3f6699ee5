// FrameworkComponent: base of the framework's components (event, entity, UI, ...). Each lives
// on an object under the framework root and is ticked once a frame by FrameworkHost with the
// scaled and unscaled frame times, in priority order (higher first).
#pragma once
#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {

class FrameworkComponent : public Component {
 public:
  // Leaves the host, so a component destroyed without OnDestroy is never ticked again.
  ~FrameworkComponent() override;
  virtual int Priority() const { return 0; }
  virtual void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) {}
  // Called once when the framework shuts down, highest priority last.
  virtual void Shutdown() {}
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Corvel::Platform::Framework
