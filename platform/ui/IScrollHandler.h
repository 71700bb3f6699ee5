// IScrollHandler: implemented by components that react to this pointer event. The scroll wheel turned over this object.
#pragma once
#include "platform/ui/PointerEventData.h"

namespace Corvel::Platform {

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace Corvel::Platform
