// IInitializePotentialDragHandler: implemented by components that react to this pointer event. A press landed where a drag may start; called before any drag.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
