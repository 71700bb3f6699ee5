// IPointerEnterHandler: implemented by components that react to this pointer event. The pointer moved over this object or one of its children.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
