// IPointerClickHandler: implemented by components that react to this pointer event. A tap: the pointer went down and up on the same handler object.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
