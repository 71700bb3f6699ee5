// NativeClassRegistry: the platform-side classes that static calls can reach, by fully qualified
// name. The engine's own player class (NativePlayer) is always there; a platform library adds
// its classes when it is installed and may take them away again (a missing library).
// Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/services/INativeClass.h"

namespace Corvel::Platform {

class NativeClassRegistry {
 public:
  static NativeClassRegistry& Instance();

  void Register(const std::string& className, std::shared_ptr<INativeClass> implementation);
  void Unregister(const std::string& className);
  // Null when no class of that name is registered.
  std::shared_ptr<INativeClass> Find(const std::string& className) const;

 private:
  NativeClassRegistry();
  std::map<std::string, std::shared_ptr<INativeClass>> classes_;
};

}  // namespace Corvel::Platform
