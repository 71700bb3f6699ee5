/*
 * Gives a UI group's object its canvas, raycaster, sorting order and full-size rect. SetDepth may
 * come before or after Awake, since each entry point first makes sure that the canvas exists.
 */
#include "shell/forms/UGuiGroupHelper.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UGuiGroupHelper)

Platform::Framework::IUIGroupHelper* UGuiGroupHelper::Create(Platform::GameObject& groupObject) {
  return groupObject.AddComponent<UGuiGroupHelper>();
}

void UGuiGroupHelper::EnsureCanvas() {
  // The cached pointer makes repeat calls do nothing, so callers need not track whether set-up has
  // run.
  if (m_CachedCanvas != nullptr) return;
  m_CachedCanvas = gameObject().GetOrAddComponent<Platform::Canvas>();
  gameObject().GetOrAddComponent<Platform::GraphicRaycaster>();
}

void UGuiGroupHelper::ApplySorting() {
  m_CachedCanvas->SetOverrideSorting(true);
  m_CachedCanvas->SetSortingOrder(DepthFactor * m_Depth);
}

void UGuiGroupHelper::Awake() { EnsureCanvas(); }

void UGuiGroupHelper::SetDepth(int depth) {
  // The group may set its depth before the helper's object has woken.
  EnsureCanvas();
  m_Depth = depth;
  ApplySorting();
}

void UGuiGroupHelper::Start() {
  EnsureCanvas();
  // Applies the stored depth again: 0 if SetDepth was not called, 300 for a depth of 3.
  ApplySorting();
  if (Platform::RectTransform* rect = gameObject().rectTransform()) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
  }
}

}  // namespace Corvel
