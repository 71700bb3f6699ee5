/*
 * Default behaviour of a form, built around two flags: whether it is open, and whether it was last
 * shown or hidden. OnOpen, OnClose, OnPause and OnResume all go through SetVisible, which passes
 * only real changes to InternalSetVisible, the one place that switches the object.
 */
#include "platform/framework/UIFormLogic.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/UIForm.h"

namespace Corvel::Platform::Framework {

const std::string& UIFormLogic::Name() const { return gameObject().name(); }

void UIFormLogic::SetName(std::string name) { gameObject().SetName(std::move(name)); }

void UIFormLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("UI form '{0}' is not available.", Name());
    return;
  }
  // OnOpen followed by OnResume asks for true twice; the second request ends here and the object
  // is not activated again.
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

void UIFormLogic::OnInit(const Platform::UserData&) {
  if (!cachedTransform_) cachedTransform_ = &transform();
  uiForm_ = gameObject().GetComponent<Framework::UIForm>();
}

void UIFormLogic::OnRecycle() {}

void UIFormLogic::OnOpen(const Platform::UserData&) {
  // Must precede SetVisible, which refuses while the flag is false; OnClose hides first and clears
  // the flag last for the same reason.
  available_ = true;
  SetVisible(true);
}

void UIFormLogic::OnClose(bool isShutdown, const Platform::UserData&) {
  // At shutdown the world may be going down; leave the object alone.
  if (!isShutdown) SetVisible(false);
  available_ = false;
}

void UIFormLogic::OnPause() { SetVisible(false); }

void UIFormLogic::OnResume() { SetVisible(true); }

void UIFormLogic::OnCover() {}

void UIFormLogic::OnReveal() {}

void UIFormLogic::OnRefocus(const Platform::UserData&) {}

void UIFormLogic::OnUpdate(float, float) {}

void UIFormLogic::OnDepthChanged(int, int) {}

void UIFormLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace Corvel::Platform::Framework
