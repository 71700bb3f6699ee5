/*
 * Completes a class name with the namespace and looks up its entity logic in the registry, trying
 * the full name before the bare one.
 */
#include "shell/util/TypeUtility.h"

#include <fmt/format.h>

#include "platform/framework/EntityLogic.h"

namespace Corvel {

std::string TypeUtility::GetEntitFullTypeName(std::string_view entityTypeName) {
  if (entityTypeName.empty()) return {};
  if (entityTypeName.starts_with("Corvel.")) return std::string(entityTypeName);
  return fmt::format("{0}.{1}", NAMESPACE_NAME, entityTypeName);
}

const Platform::Framework::LogicType* TypeUtility::GetEntityType(std::string_view entityTypeName) {
  std::string fullName = GetEntitFullTypeName(entityTypeName);
  // Past this check the name starts with "Corvel.", so cutting seven characters for the second
  // lookup stays in range.
  if (fullName.empty()) return nullptr;
  const auto& registry = Platform::Framework::EntityLogicRegistry::Instance();
  if (const auto* type = registry.Find(fullName)) return type;
  // Logic classes register under their bare class name.
  return registry.Find(fullName.substr(NAMESPACE_NAME.size() + 1));
}

}  // namespace Corvel
