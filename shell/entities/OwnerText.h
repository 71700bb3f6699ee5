// OwnerText: the text form of a helper's owner, used only in log lines: "name (Type)" for a
// component (forms, entity logics), the type name for anything else, "null" for no owner.
#pragma once
#include <string>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/framework/LogicType.h"

namespace Corvel {

template <typename TOwner>
std::string OwnerText(const TOwner* owner) {
  if (owner == nullptr) return "null";
  const std::string type = Platform::Framework::LogicType::ReadableName(typeid(*owner).name());
  if constexpr (std::is_base_of_v<Platform::Component, TOwner>) {
    return owner->name() + " (" + type + ")";
  } else {
    return type;
  }
}

}  // namespace Corvel
