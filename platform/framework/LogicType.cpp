/*
 * Turns a mangled C++ type name into readable text, keeping the mangled form when demangling
 * fails.
 */
#include "platform/framework/LogicType.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Corvel::Platform::Framework {

std::string LogicType::ReadableName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangledName;
  // The demangler allocates its result with malloc; freeing null is harmless.
  std::free(demangled);
  return name;
}

}  // namespace Corvel::Platform::Framework
