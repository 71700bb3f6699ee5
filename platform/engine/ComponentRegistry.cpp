/*
 * Looks up component factories, registered names and bound methods in maps filled by the
 * registration templates. Unknown names give null or an empty string rather than an error.
 */
#include "platform/engine/ComponentRegistry.h"

#include <typeinfo>

namespace Corvel::Platform {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations during static initialisation work in whatever order the
  // source files are initialised.
  static ComponentRegistry registry;
  return registry;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
  auto it = factories_.find(typeName);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto it = typeNames_.find(typeid(component).name());
  return it == typeNames_.end() ? std::string() : it->second;
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(const std::string& qualifiedName) const {
  auto it = methods_.find(qualifiedName);
  // Points into the map, so it stays valid while the entry exists.
  return it == methods_.end() ? nullptr : &it->second;
}

}  // namespace Corvel::Platform
