// UIGuideHintForm: a guide step that highlights its target: the dark layer's hole and a "Hint"
// frame twice the target's size around it, with the step's text; a tap on the "mask" button
// closes it and runs the close callback. Opened with a UIGuideParam; no form id opens it yet.
#pragma once
#include "platform/ui/ComponentRef.h"
#include "platform/ui/GameObjectRef.h"
#include "shell/forms/GuideTextPanel.h"
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

class GuideHollowOut;
class UIBehavior;
class UIGuideParam;

class UIGuideHintForm : public UGuiFormEx {
 public:
  void OnInit(const Platform::UserData& userData) override;
  void OnOpen(const Platform::UserData& userData) override;
  void OnClose(bool isShutdown, const Platform::UserData& userData) override;
  void OnMaskClick();

  UIGuideParam* param() const { return param_; }
  Platform::GameObject* hint() const { return hint_.Get(); }
  GuideHollowOut* mask() const { return mask_.Get(); }

 private:
  UIBehavior* _uiBehavior = nullptr;
  GuideTextPanel text_;
  Platform::ComponentRef<GuideHollowOut> mask_;
  Platform::GameObjectRef hint_;
  UIGuideParam* param_ = nullptr;
};

}  // namespace Corvel
