// NativeCallError: a static call that the platform side cannot take: no such class, no such
// method, arguments of the wrong kinds, or an error raised while it ran. Its text names the class
// and method only, never an argument.
#pragma once
#include <stdexcept>
#include <string>

namespace Corvel::Platform {

class NativeCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Corvel::Platform
