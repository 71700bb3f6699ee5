#include "battle/units/UnitTriggerHandlers.h"

#include <map>

namespace Corvel {

namespace {

// Function-local so registrations from other files' statics find it built.
std::map<std::string, UnitTriggerHandler>& Handlers() {
  static std::map<std::string, UnitTriggerHandler> handlers;
  return handlers;
}

}  // namespace

bool UnitTriggerHandlers::Register(const std::string& tag, UnitTriggerHandler handler) {
  Handlers().insert_or_assign(tag, std::move(handler));
  return true;
}

const UnitTriggerHandler* UnitTriggerHandlers::Find(const std::string& tag) {
  auto it = Handlers().find(tag);
  return it == Handlers().end() ? nullptr : &it->second;
}

}  // namespace Corvel
