/*
 * Shows one guide step and reports back when it closes. OnInit binds the text, frame, hole and
 * button; OnOpen takes the record and places the hole and frame from the target's rect. A tap on
 * the button leads to Close, and OnClose then runs the record's callback.
 */
#include "shell/forms/UIGuideHintForm.h"

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "shell/forms/GuideHollowOut.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIGuideParam.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIGuideHintForm)

void UIGuideHintForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  text_.Bind(*_uiBehavior);
  hint_ = _uiBehavior->FindGameObject("Hint");
  if (Platform::GameObject* maskObject = _uiBehavior->FindGameObject("Mask")) mask_ = maskObject->GetComponent<GuideHollowOut>();
  if (Platform::Button* button = _uiBehavior->FindButton("mask"))
    button->onClick().AddListener([this] { OnMaskClick(); });
}

void UIGuideHintForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  param_ = Platform::UserDataAs<UIGuideParam>(userData);
  if (param_ == nullptr) {
    Platform::Log::Error("UIGuideParam is nil");
    return;
  }
  text_.Show(param_->GuideData);
  Platform::RectTransform* target = param_->Target != nullptr ? param_->Target->gameObject().rectTransform() : nullptr;
  if (GuideHollowOut* hole = mask()) hole->SetInnerRect(target);
  Platform::GameObject* frame = hint();
  if (target != nullptr && frame != nullptr && frame->rectTransform() != nullptr) {
    const Platform::Rect area = target->WorldRect();
    frame->transform().SetPosition({area.center().x, area.center().y, 0});
    // The size delta is in the parent's units, so the world size is divided by the parent's scale:
    // a width of 1.2 under a scale of 0.01 gives 1.2 * 2 / 0.01 = 240. A zero scale counts as 1 to
    // avoid dividing by zero.
    const Platform::Vector3 scale = frame->transform().parent() ? frame->transform().parent()->lossyScale() : Platform::Vector3(1, 1, 1);
    frame->rectTransform()->SetSizeDelta({area.width * 2 / (scale.x != 0 ? scale.x : 1), area.height * 2 / (scale.y != 0 ? scale.y : 1)});
  }
}

void UIGuideHintForm::OnMaskClick() { Close(true); }

void UIGuideHintForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  // The record is kept aside so that param() is already null and the base close is done when the
  // callback runs.
  UIGuideParam* closing = param_;
  param_ = nullptr;
  UGuiFormEx::OnClose(isShutdown, userData);
  if (closing != nullptr && closing->CloseCallBack) closing->CloseCallBack();
}

}  // namespace Corvel
