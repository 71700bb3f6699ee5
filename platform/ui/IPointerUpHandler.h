// IPointerUpHandler: implemented by components that react to this pointer event. The pointer that went down on this object was released (anywhere).
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
