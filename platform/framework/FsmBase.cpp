#include "platform/framework/FsmBase.h"

namespace Corvel::Platform::Framework {

bool FsmBase::RemoveData(std::string_view name) {
  auto it = data_.find(name);
  if (it == data_.end()) return false;
  data_.erase(it);
  return true;
}

}  // namespace Corvel::Platform::Framework
