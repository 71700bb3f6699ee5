// NativeProxy: a game-side object that stands for a platform-side listener interface. The
// platform side calls its methods by name, on any of its threads, so an implementation must do
// no more than hand the call over (post it to the main-thread dispatcher).
#pragma once
#include <string>
#include <vector>

#include "platform/services/NativeValue.h"

namespace Corvel::Platform {

class NativeProxy {
 public:
  explicit NativeProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~NativeProxy() = default;
  NativeProxy(const NativeProxy&) = delete;
  NativeProxy& operator=(const NativeProxy&) = delete;

  // The fully qualified platform interface it implements.
  const std::string& interfaceName() const { return interfaceName_; }
  // False for a method the interface does not have, or arguments it does not take.
  virtual bool Invoke(const std::string& method, const std::vector<NativeValue>& args) = 0;

 private:
  std::string interfaceName_;
};

}  // namespace Corvel::Platform
