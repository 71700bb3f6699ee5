// IDragHandler: implemented by components that react to this pointer event. The held pointer moved during a drag.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
