/*
 * Runs a form's canvas set-up, fades, closing and sorting. OnInit must run first, because it finds
 * or adds the canvas and canvas group that the other methods use. Opening and resuming both go
 * through FadeIn, and both ways of closing end in CloseNow. Fades share the form's routines, so
 * starting one first stops whatever the form was running.
 */
#include "shell/forms/UGuiForm.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/framework/UIComponent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "shell/assets/SoundExtension.h"
#include "shell/entry/GameEntry.h"
#include "shell/forms/UIExtension.h"

namespace Corvel {

UGuiForm::UGuiForm() { m_CachedCanvasContainer.reserve(4); }

int UGuiForm::Depth() const { return m_CachedCanvas != nullptr ? m_CachedCanvas->sortingOrder() : 0; }

void UGuiForm::Close(bool ignoreFade) {
  // Drops a running fade-in, which would pull alpha the other way, and an earlier pending close,
  // which would otherwise reach CloseNow a second time.
  StopAllRoutines();
  if (ignoreFade || !IsActiveAndEnabled()) {
    CloseNow();
    return;
  }
  StartRoutine(CloseCo(FadeTime));
}

Platform::Routine UGuiForm::CloseCo(float duration) {
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, duration);
  CloseNow();
}

void UGuiForm::CloseNow() {
  // Without the UI component the form stays open and only the error tells of it.
  if (GameEntry::UI == nullptr) {
    Platform::Log::Error("UI form '{0}' can not close: there is no UI component.", Name());
    return;
  }
  UIExtension::CloseUIForm(*GameEntry::UI, this);
}

void UGuiForm::PlayUISound(int uiSoundId) {
  if (GameEntry::Sound == nullptr) {
    Platform::Log::Warning("UI sound '{0}' not played: there is no sound component.", uiSoundId);
    return;
  }
  SoundExtension::PlaySound(*GameEntry::Sound, uiSoundId);
}

void UGuiForm::SetMainFont(const Platform::FontRef* mainFont) {
  if (mainFont == nullptr) {
    Platform::Log::Error("Main font is invalid.");
    return;
  }
  // The font reference is copied, so the caller's pointer is not kept.
  s_MainFont = *mainFont;
  // Handing the font to a text once makes it load now rather than on the first form.
  if (Platform::World* world = Platform::World::Current()) {
    Platform::GameObject* probe = world->CreateGameObject("Main Font Probe", nullptr, true);
    probe->AddComponent<Platform::Text>()->SetFont(*mainFont);
    world->Destroy(probe);
  }
}

void UGuiForm::OnInit(const Platform::UserData& userData) {
  UIFormLogic::OnInit(userData);
  m_CachedCanvas = gameObject().GetOrAddComponent<Platform::Canvas>();
  m_CachedCanvas->SetOverrideSorting(true);
  // Must be read before the first depth change, which overwrites the canvas's order; a later read
  // would count the group and form depths twice.
  originalDepth_ = m_CachedCanvas->sortingOrder();
  m_CanvasGroup = gameObject().GetOrAddComponent<Platform::CanvasGroup>();
  // Anchors at the parent's corners with zero offset and size delta make the form fill its parent.
  if (Platform::RectTransform* rect = gameObject().rectTransform()) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
  gameObject().GetOrAddComponent<Platform::GraphicRaycaster>();
}

void UGuiForm::OnRecycle() { UIFormLogic::OnRecycle(); }

void UGuiForm::OnOpen(const Platform::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // FadeIn stops all the form's routines, so a derived form should start its own after calling
  // this base method; the same holds for OnResume.
  FadeIn();
}

void UGuiForm::OnClose(bool isShutdown, const Platform::UserData& userData) {
  UIFormLogic::OnClose(isShutdown, userData);
}

void UGuiForm::OnPause() { UIFormLogic::OnPause(); }

void UGuiForm::OnResume() {
  UIFormLogic::OnResume();
  FadeIn();
}

void UGuiForm::FadeIn() {
  if (m_CanvasGroup == nullptr) return;
  m_CanvasGroup->SetAlpha(0);
  StopAllRoutines();
  // A form hidden again by its own hook cannot run routines; it shows at full alpha next time.
  if (!IsActiveAndEnabled()) {
    m_CanvasGroup->SetAlpha(1);
    return;
  }
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

void UGuiForm::OnCover() { UIFormLogic::OnCover(); }

void UGuiForm::OnReveal() { UIFormLogic::OnReveal(); }

void UGuiForm::OnRefocus(const Platform::UserData& userData) { UIFormLogic::OnRefocus(userData); }

void UGuiForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Taken before the loop, since the loop rewrites the form's own canvas, from which Depth reads.
  const int oldDepth = Depth();
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // For group depth 2, place 3 and original depth 10 this is 20000 + 300 + 10 = 20310. A nested
  // canvas that sat 5 above the form's old depth moves to 20315; the form's own canvas has offset
  // 0 and lands on 20310.
  const int baseDepth = uiGroupDepth * GroupDepthFactor + depthInUIGroup * DepthFactor + OriginalDepth();
  m_CachedCanvasContainer = gameObject().GetComponentsInChildren<Platform::Canvas>(true);
  for (Platform::Canvas* canvas : m_CachedCanvasContainer)
    canvas->SetSortingOrder(baseDepth + (canvas->sortingOrder() - oldDepth));
  m_CachedCanvasContainer.clear();
}

}  // namespace Corvel
