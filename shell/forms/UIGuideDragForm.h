// UIGuideDragForm: a guide step that asks for a drag: the finger slides from the target to the
// drag target again and again over a hole on the target; a press inside the hole released more
// than a pixel away ends the step, and the form closes five updates later, running its close
// callback. Opened with a UIGuideDragParam; no form id opens it yet.
#pragma once
#include "platform/engine/Math.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/GuideTextPanel.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

class GuideHollowOut;
class UIBehavior;
class UIGuideDragParam;

class UIGuideDragForm : public UGuiFormEx {
 public:
  static constexpr int CloseDelayUpdates = 5;

  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;

  UIGuideDragParam* param() const { return param_; }
  GuideHollowOut* Mask() const { return mask_.Get(); }
  Platform::GameObject* finger() const { return finger_.Get(); }
  bool finished() const { return finished_; }

 private:
  UIBehavior* _uiBehavior = nullptr;
  GuideTextPanel text_;
  Platform::ComponentRef<GuideHollowOut> mask_;
  Platform::GameObjectRef finger_;
  Platform::GameObjectRef targetRect_;
  UIGuideDragParam* param_ = nullptr;
  bool pressedInside_ = false;
  Platform::Vector2 pressAt_;
  bool finished_ = false;
  int updatesToClose_ = 0;
};

}  // namespace Corvel
