#include "shell/util/TypeUtility.h"

#include <fmt/format.h>

namespace Corvel {

std::string TypeUtility::GetEntitFullTypeName(std::string_view entityTypeName) {
  if (entityTypeName.empty()) return {};
  if (entityTypeName.starts_with("Corvel.")) return std::string(entityTypeName);
  return fmt::format("{0}.{1}", NAMESPACE_NAME, entityTypeName);
}

}  // namespace Corvel
