/*
 * Keeps a map from class names to shared implementations, filled with NativePlayer when the single
 * instance is first used.
 */
#include "platform/services/NativeClassRegistry.h"

#include "platform/services/NativePlayer.h"

namespace Corvel::Platform {

NativeClassRegistry& NativeClassRegistry::Instance() {
  static NativeClassRegistry registry;
  return registry;
}

NativeClassRegistry::NativeClassRegistry() { classes_[NativePlayer::ClassName] = std::make_shared<NativePlayer>(); }

void NativeClassRegistry::Register(const std::string& className, std::shared_ptr<INativeClass> implementation) {
  // A null implementation is ignored, so an earlier entry stays; a second one for the same name
  // replaces the first.
  if (implementation) classes_[className] = std::move(implementation);
}

void NativeClassRegistry::Unregister(const std::string& className) { classes_.erase(className); }

std::shared_ptr<INativeClass> NativeClassRegistry::Find(const std::string& className) const {
  auto it = classes_.find(className);
  return it == classes_.end() ? nullptr : it->second;
}

}  // namespace Corvel::Platform
