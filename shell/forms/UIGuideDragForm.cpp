/*
 * Teaches a drag: OnInit finds the finger and mask by name, OnOpen puts the mask's hole and a
 * looping finger over the target, and OnUpdate waits for a press inside the hole that is released
 * elsewhere. The form then lets some updates pass before closing, and OnClose stops the finger and
 * calls the param's callback. param_ is a raw pointer used from open to close, so the param has to
 * stay alive that long.
 */
#include "shell/forms/UIGuideDragForm.h"

#include <cmath>

#include "data/modules/GuideData.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasUtility.h"
#include "shell/forms/GuideHollowOut.h"
#include "shell/forms/UIBehavior.h"
#include "shell/forms/UIGuideParam.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIGuideDragForm)

void UIGuideDragForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  text_.Bind(*_uiBehavior);
  finger_ = _uiBehavior->FindGameObject("finger");
  if (Platform::GameObject* maskObject = _uiBehavior->FindGameObject("Mask")) mask_ = maskObject->GetComponent<GuideHollowOut>();
}

void UIGuideDragForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The press state is reset here because OnInit does not run again when the same form instance is
  // reopened.
  finished_ = false;
  pressedInside_ = false;
  updatesToClose_ = 0;
  param_ = Platform::UserDataAs<UIGuideDragParam>(userData);
  if (param_ == nullptr) {
    Platform::Log::Error("UIGuideDragParam is nil");
    return;
  }
  text_.Show(param_->GuideData);
  Platform::Transform* target = param_->Target;
  Platform::RectTransform* rect = target != nullptr ? target->gameObject().rectTransform() : nullptr;
  if (target != nullptr && rect == nullptr) {
    // A world target gets a rect of the row's size at its screen point.
    Platform::GameObject* made = targetRect_.Get();
    // The made rect is kept in targetRect_ and reused by later opens, so they do not pile up
    // children.
    if (made == nullptr) {
      made = gameObject().world().CreateGameObject("GuideTargetRect", &transform(), true);
      targetRect_ = made;
    }
    const Platform::Camera* camera = Platform::Camera::main();
    const Platform::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(target->position()) : target->position();
    rect = made->rectTransform();
    // Both anchors sit at one point, so the size delta set below is the rect's full size and does
    // not stretch with the form.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    const float w = param_->GuideData != nullptr ? static_cast<float>(param_->GuideData->RectWidth()) : 100;
    const float h = param_->GuideData != nullptr ? static_cast<float>(param_->GuideData->RectHeight()) : 100;
    rect->SetSizeDelta({w, h});
    if (const Platform::RectTransform* own = gameObject().rectTransform()) {
      // The made rect is a child of this form, so the screen point is converted into the form's
      // local space before it is used as a position.
      const Platform::Vector2 local = Platform::CanvasUtility::ScreenPointToLocalPointInRectangle(*own, {screen.x, screen.y});
      made->transform().SetLocalPosition({local.x, local.y, 0});
    }
  }
  if (GuideHollowOut* hole = Mask()) hole->SetInnerRect(rect);
  if (Platform::GameObject* hand = finger(); hand != nullptr && rect != nullptr) {
    const Platform::Vector2 size(rect->rect().width, rect->rect().height);
    const Platform::Vector2 pivot = rect->pivot();
    const Platform::Vector3 scale = rect->lossyScale();
    // Moves from the pivot to the rect's centre, scaled because the size is in local units and the
    // position in world units. A 100 by 40 rect with pivot (0, 0) and scale 1 adds (50, 20); a
    // centred pivot adds nothing.
    const Platform::Vector3 start = rect->position() + Platform::Vector3((0.5f - pivot.x) * size.x * scale.x,
                                                                         (0.5f - pivot.y) * size.y * scale.y, 0);
    hand->transform().SetPosition(start);
    // The form is set as the tween's target so that OnClose can kill it by that key.
    Platform::Tweens::Move(hand->transform(), param_->VecDragTarget, 1)->SetLoops(-1).SetTarget(this);
  }
}

void UIGuideDragForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (finished_) {
    // Counting starts with the update after the release, and pointer input is no longer read.
    if (++updatesToClose_ >= CloseDelayUpdates) Close(true);
    return;
  }
  const Platform::Input& input = Platform::Input::Current();
  GuideHollowOut* hole = Mask();
  if (hole == nullptr) return;
  if (input.PointerDownThisFrame()) {
    pressAt_ = input.mousePosition();
    // The mask answers false for a point in its hole, where it lets the pointer through, so the
    // result is negated.
    pressedInside_ = !hole->IsRaycastLocationValid(pressAt_);
  }
  if (input.PointerUpThisFrame() && pressedInside_) {
    const Platform::Vector2 at = input.mousePosition();
    pressedInside_ = false;
    // More than 1 on either axis counts as a drag: pressed at (200, 300), a release at (201, 300)
    // does not finish and one at (203, 300) does. The release point is not compared with the drag
    // target.
    if (std::fabs(at.x - pressAt_.x) > 1 || std::fabs(at.y - pressAt_.y) > 1) finished_ = true;
  }
}

void UIGuideDragForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  Platform::Tweens::Kill(Platform::TweenKey(static_cast<const void*>(this)));
  // The callback runs last, from a local copy, after param_ is cleared and the base has closed. If
  // it opens this form again, the new param_ is not wiped by this close.
  UIGuideDragParam* closing = param_;
  param_ = nullptr;
  UGuiFormEx::OnClose(isShutdown, userData);
  if (closing != nullptr && closing->CloseCallBack) closing->CloseCallBack();
}

}  // namespace Corvel
