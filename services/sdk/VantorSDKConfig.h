// VantorSDKConfig: finds the SDK's config file among the streaming assets. The names are tried
// in order; a file that is missing, or whose text (trimmed, line feeds removed) begins with "{"
// or ends with "}", is passed over, and the first other text ends the search. The text is
// handed on unread; its content belongs to the platform side and is logged by length only.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Corvel::Platform {
class Component;
}

namespace VantorSDKNS {

class VantorSDKConfig {
 public:
  using Callback = std::function<void(const std::string&)>;

  static const std::vector<std::string> fileNames;
  static inline Callback configCallback;

  // Stores the callback and starts the search as a routine on `host`, a frame later. Without an
  // acceptable text the error "missing config file - VantorSDKConfig" is logged and the callback
  // is never called.
  static void GetConfig(Corvel::Platform::Component& host, Callback callback);
  // The accepted text, with its outer white space and every line feed taken out; none when the
  // text is in braces.
  static bool Accept(const std::string& raw, std::string& text);
  // "(N characters)", how config texts appear in the log.
  static std::string ForLog(const std::string& text);
};

}  // namespace VantorSDKNS
