// UGuiGroupHelper: the canvas set-up of a UI group. The group object gets its own canvas
// (sorted at group depth x 100, so every form of a higher group draws above) and a graphic
// raycaster; on its first frame the group rect is stretched over the UI root.
#pragma once
#include "platform/engine/Component.h"
#include "platform/framework/IUIGroupHelper.h"

namespace Corvel::Platform {
class Canvas;
}

namespace Corvel {

class UGuiGroupHelper : public Platform::Component, public Platform::Framework::IUIGroupHelper {
 public:
  static constexpr int DepthFactor = 100;

  // Helper factory for UIComponent::SetUIGroupHelperFactory: adds a helper to the group object.
  static Platform::Framework::IUIGroupHelper* Create(Platform::GameObject& groupObject);

  void SetDepth(int depth) override;
  int Depth() const { return m_Depth; }
  Platform::Canvas* CachedCanvas() const { return m_CachedCanvas; }

  void Awake() override;
  void Start() override;

 private:
  void EnsureCanvas();
  void ApplySorting();

  int m_Depth = 0;
  Platform::Canvas* m_CachedCanvas = nullptr;
};

}  // namespace Corvel
