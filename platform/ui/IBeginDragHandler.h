// IBeginDragHandler: implemented by components that react to this pointer event. The pointer moved far enough while held for a drag to begin.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
