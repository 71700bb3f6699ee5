// INativeMessageReceiver: a component that takes messages from the platform side by method
// name, each with at most one text (null when none was sent).
#pragma once
#include <optional>
#include <string>

namespace Corvel::Platform {

class INativeMessageReceiver {
 public:
  virtual ~INativeMessageReceiver() = default;
  // False when the component has no handler of that name.
  virtual bool ReceiveNativeMessage(const std::string& method, const std::optional<std::string>& text) = 0;
};

}  // namespace Corvel::Platform
