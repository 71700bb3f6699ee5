// IPointerExitHandler: implemented by components that react to this pointer event. The pointer left this object and its children.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
