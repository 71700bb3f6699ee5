// DebugDrawable: a debug component that draws over the battle (grid, lines, markers). Enabled
// ones are drawn, in the order they were enabled, by the overlay BattleDebugDraw installs.
#pragma once
#include <vector>

namespace Corvel::Platform {
class Camera;
class IRenderer;
}  // namespace Corvel::Platform

namespace Corvel {

class DebugDrawable {
 public:
  virtual ~DebugDrawable();
  virtual void DebugDraw(Platform::IRenderer& renderer, const Platform::Camera& camera) = 0;

  static const std::vector<DebugDrawable*>& Enabled();

 protected:
  void BeginDebugDraw();
  void EndDebugDraw();
};

}  // namespace Corvel
