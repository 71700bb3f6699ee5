// INativeClass: a platform-side class as the static-call layer sees it. Whatever implements the
// platform side registers one per class name with NativeClassRegistry.
#pragma once
#include <string>
#include <vector>

#include "platform/services/NativeCallError.h"
#include "platform/services/NativeValue.h"

namespace Corvel::Platform {

class INativeClass {
 public:
  virtual ~INativeClass() = default;
  // Runs the static method. Throws NativeCallError for an unknown method, for arguments or a
  // result kind the method does not have, or when the method fails.
  virtual NativeValue CallStatic(const std::string& method, const std::vector<NativeValue>& args,
                                 NativeResultKind resultKind) = 0;
  // Reads a static field; throws NativeCallError when there is none of that name.
  virtual NativeValue GetStatic(const std::string& field) {
    throw NativeCallError("no static field '" + field + "'");
  }
};

}  // namespace Corvel::Platform
