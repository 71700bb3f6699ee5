/*
 * Moves the tutorial finger and cuts the hole in the dark layer in answer to three events. OnInit
 * looks up the children, and OnOpen hides them before it subscribes, so nothing shows until an
 * event arrives. Each handler checks the event's type and hands over to a public method that does
 * the work. The finger object marks the target while its first child carries the bobbing tween,
 * keyed on that child; the notice's timer is keyed on the form, so OnClose stops the two
 * separately.
 */
#include "shell/forms/UIGuideForm.h"

#include "data/player/DataPlayer.h"
#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TemplateReference.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"
#include "shell/events/HideGuidePrintFingerEventArgs.h"
#include "shell/events/ShowAdNotReadyEventArgs.h"
#include "shell/events/ShowGuidePrintFingerEventArgs.h"
#include "shell/forms/GuideHollowOut.h"
#include "shell/forms/UIBehavior.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIGuideForm)

using Platform::Framework::EventHandler;
using Platform::Tweens;

// Must run before OnInit, which logs an error if the reference set here is still empty; the other
// objects are found by child name instead.
void UIGuideForm::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  UGuiFormEx::OnTemplateLinked(fields);
  maskImage_ = Platform::TemplateReference::ReadComponent<GuideHollowOut>(*this, fields, "maskImage");
}

void UIGuideForm::OnInit(const Platform::UserData& userData) {
  UGuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetOrAddComponent<UIBehavior>();
  _uiBehavior->Build();
  maskBtn_ = _uiBehavior->FindGameObject("mask");
  finger_ = _uiBehavior->FindGameObject("finger_spine");
  adNotReady_ = _uiBehavior->FindGameObject("ad_not_ready");
  // A missing child is only logged, because the methods below test each object for null before
  // using it.
  for (const char* child : {"mask", "finger_spine", "ad_not_ready"})
    if (_uiBehavior->FindGameObject(child) == nullptr) Platform::Log::Error("UIGuideForm '{0}' has no \"{1}\".", name(), child);
  if (!maskImage_) Platform::Log::Error("UIGuideForm '{0}' has no mask image.", name());
  dataPlayer = GameEntry::Data != nullptr ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
}

void UIGuideForm::OnOpen(const Platform::UserData& userData) {
  UGuiFormEx::OnOpen(userData);
  // The dark layer starts hidden too: a guide with no step must not block the screen.
  for (Platform::GameObject* object : {maskBtn(), printFingerSpine(), adNotReady()})
    if (object != nullptr) object->SetActive(false);
  if (GuideHollowOut* mask = maskImage()) mask->gameObject().SetActive(false);
  Subscribe(ShowGuidePrintFingerEventArgs::EventId(), EventHandler(this, &UIGuideForm::OnShowFinger));
  Subscribe(HideGuidePrintFingerEventArgs::EventId(), EventHandler(this, &UIGuideForm::OnHideFinger));
  Subscribe(ShowAdNotReadyEventArgs::EventId(), EventHandler(this, &UIGuideForm::OnAdNotReady));
}

void UIGuideForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  Tweens::Kill(Platform::TweenKey(static_cast<const void*>(this)));
  StopBob();
  UGuiFormEx::OnClose(isShutdown, userData);
}

Platform::Transform* UIGuideForm::Target() const {
  Platform::GameObject* object = target_.Get();
  return object != nullptr ? &object->transform() : nullptr;
}

void UIGuideForm::OnShowFinger(const void*, Platform::Framework::GameEventArgs& e) {
  if (auto* show = dynamic_cast<ShowGuidePrintFingerEventArgs*>(&e)) ShowFinger(show->Target, show->guideStep);
}

void UIGuideForm::OnHideFinger(const void*, Platform::Framework::GameEventArgs& e) {
  if (dynamic_cast<HideGuidePrintFingerEventArgs*>(&e) != nullptr) HideFinger();
}

void UIGuideForm::OnAdNotReady(const void*, Platform::Framework::GameEventArgs& e) {
  if (dynamic_cast<ShowAdNotReadyEventArgs*>(&e) != nullptr) ShowAdNotReady();
}

// The finger takes the target's world position, but the hole needs its rect, so a target without a
// RectTransform is logged and leaves finger and hole as they were. The target and step are stored
// before that check.
void UIGuideForm::ShowFinger(Platform::Transform* target, Data::GuideStep step) {
  target_ = target != nullptr ? &target->gameObject() : nullptr;
  guideStep = step;
  Platform::RectTransform* targetRtf = target != nullptr ? target->gameObject().rectTransform() : nullptr;
  if (targetRtf == nullptr) {
    Platform::Log::Error("空数据错误");
    return;
  }
  if (Platform::GameObject* finger = printFingerSpine()) {
    finger->transform().SetPosition(target->position());
    finger->SetActive(true);
    StartBob();
  }
  if (GuideHollowOut* mask = maskImage()) {
    mask->gameObject().SetActive(true);
    mask->SetInnerRect(targetRtf);
  }
}

Platform::GameObject* UIGuideForm::FingerPicture() const {
  Platform::GameObject* finger = printFingerSpine();
  if (finger == nullptr || finger->transform().children().empty()) return nullptr;
  return &finger->transform().children().front()->gameObject();
}

// The finger's picture bobs towards the target; its tween is found by the picture object.
void UIGuideForm::StartBob() {
  Platform::GameObject* picture = FingerPicture();
  if (picture == nullptr) return;
  // Ends an earlier bob first, so a second show event does not leave two endless tweens pulling at
  // one picture.
  StopBob();
  // The bob starts from where the picture stands: stopped at height 10 and not reset, it would
  // swing between 10 and 24 instead of 0 and 24.
  picture->transform().SetLocalPosition({0, 0, 0});
  // Rises for 0.45 s and returns in the next 0.45 s, so a full bob takes 0.9 s; -1 repeats it
  // until StopBob kills it.
  Tweens::LocalMoveY(picture->transform(), 24, 0.45f)
      ->SetEase(Platform::Ease::InOutQuad)
      .SetLoops(-1, Platform::LoopType::Yoyo)
      .SetUpdate(true);
}

void UIGuideForm::StopBob() {
  if (Platform::GameObject* picture = FingerPicture()) Tweens::Kill(Platform::TweenKey(static_cast<const void*>(picture)));
}

void UIGuideForm::HideFinger() {
  StopBob();
  if (Platform::GameObject* finger = printFingerSpine()) finger->SetActive(false);
  if (GuideHollowOut* mask = maskImage()) mask->gameObject().SetActive(false);
}

void UIGuideForm::ShowAdNotReady() {
  Platform::GameObject* notice = adNotReady();
  // A notice already showing is left alone, so repeated events within its second neither restart
  // the timer nor add another.
  if (notice == nullptr || notice->activeSelf()) return;
  notice->SetActive(true);
  auto sequence = Tweens::Sequence();
  sequence->AppendInterval(AdNotReadySeconds)
      .AppendCallback([ref = Platform::GameObjectRef(notice)] {
        if (Platform::GameObject* shown = ref.Get()) shown->SetActive(false);
      });
  // Lets OnClose kill the timer with the form; a notice left active that way is hidden by the next
  // OnOpen.
  sequence->SetTarget(this);
}

}  // namespace Corvel
