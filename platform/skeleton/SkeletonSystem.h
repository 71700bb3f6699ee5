// SkeletonSystem: advances every SkeletonAnimation once a frame, in creation order, after the
// framework components (the level procedure) and before drawing. Skeletons created during the pass
// start on the next frame. It joins the current engine when the first skeleton registers.
#pragma once
#include <vector>

#include "platform/engine/EngineSystem.h"

namespace Corvel::Platform {

class SkeletonAnimation;

class SkeletonSystem final : public EngineSystem {
 public:
  static constexpr int kUpdateOrder = 150;  // after the framework host (100)

  static SkeletonSystem& Instance();

  int Order() const override { return kUpdateOrder; }
  void Update() override;
  // One pass with explicit clocks (Update passes the engine's).
  void Advance(float scaledDelta, float unscaledDelta);

  void Add(SkeletonAnimation* skeleton);
  void Remove(SkeletonAnimation* skeleton);
  int count() const { return static_cast<int>(skeletons_.size()); }

 private:
  SkeletonSystem() = default;
  std::vector<SkeletonAnimation*> skeletons_;
};

}  // namespace Corvel::Platform
