/*
 * Polls the pointer each frame and acts on a press only while the enter and exit events leave
 * isPointerInside false.
 */
#include "shell/forms/UIPopupClose.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(UIPopupClose)

void UIPopupClose::Update() {
  if (Platform::Input::Current().PointerDownThisFrame() && !isPointerInside) gameObject().SetActive(false);
}

}  // namespace Corvel
