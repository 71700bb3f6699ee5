// UIPopupClose: closes (deactivates) its popup object when the primary pointer goes down
// anywhere outside it; a press inside keeps it open.
#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"

namespace Corvel {

class UIPopupClose : public Platform::Component,
                     public Platform::IPointerEnterHandler,
                     public Platform::IPointerExitHandler {
 public:
  void OnPointerEnter(Platform::PointerEventData& eventData) override { isPointerInside = true; }
  void OnPointerExit(Platform::PointerEventData& eventData) override { isPointerInside = false; }
  void Update() override;

  bool isPointerInside = false;
};

}  // namespace Corvel
