// UISefaAreaAdapt: fits a UI node into the screen's safe area. The node is stretched over its
// parent and its top and right edges are pulled in to the safe area, in canvas units of the
// form root's canvas scaler; it adapts again whenever the safe area's size changes.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {
class CanvasScaler;
class RectTransform;
class Transform;
}  // namespace Corvel::Platform

namespace Corvel {

class UISefaAreaAdapt : public Platform::Component {
 public:
  // Without a canvas scaler it logs "error: 无法获取InstanceRootCanvasScaler!!!" and changes
  // nothing; a screen with a zero width or height changes nothing either.
  void Adapt();
  // Whether the screen's safe-area width or height differs from the one last applied.
  bool SafeAreaIsChange() const;

  // Tablet layout: size 1 leaves the node; otherwise its anchored position (x, y) becomes
  // (x / (1 - size), y x size) with z 0.
  static void IpadAdaptPos(Platform::RectTransform* rect, float size);
  // Popup forms call it with their popup background; it does nothing.
  static void IpadAdaptPopForm(Platform::Transform* transform);

  Platform::Rect safeArea() const { return safeArea_; }
  Platform::CanvasScaler* scaler() const { return scaler_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Platform::CanvasScaler* FindScaler();

  Platform::CanvasScaler* scaler_ = nullptr;
  Platform::RectTransform* rectTransform_ = nullptr;
  Platform::Rect safeArea_;
};

}  // namespace Corvel
