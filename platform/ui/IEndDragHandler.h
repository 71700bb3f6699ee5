// IEndDragHandler: implemented by components that react to this pointer event. The pointer was released at the end of a drag.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
