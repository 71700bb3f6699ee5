// NativeClass: a game-side handle to a platform class, for static calls by method name:
//   NativeClass bridge("com.example.Bridge");
//   bridge.CallStatic("init", {NativeValue(config)});
//   bool ready = bridge.CallStaticBool("hasReward", {NativeValue(entry)});
// Making the handle throws NativeCallError when the class does not exist; every call throws it
// when the platform side refuses the call or its result is not of the asked kind. A null text
// result is an empty optional.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/INativeClass.h"
#include "platform/services/NativeValue.h"

namespace Corvel::Platform {

class NativeClass {
 public:
  explicit NativeClass(std::string className);

  const std::string& className() const { return className_; }

  void CallStatic(const std::string& method, const std::vector<NativeValue>& args = {}) const;
  std::optional<std::string> CallStaticText(const std::string& method, const std::vector<NativeValue>& args = {}) const;
  bool CallStaticBool(const std::string& method, const std::vector<NativeValue>& args = {}) const;
  NativeValue GetStatic(const std::string& field) const;

 private:
  std::string className_;
  std::shared_ptr<INativeClass> target_;
};

}  // namespace Corvel::Platform
