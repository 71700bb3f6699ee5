// IPointerDownHandler: implemented by components that react to this pointer event. The pointer went down over this object (or a child without its own handler).
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
