// NativeObject: a handle to an object that lives on the platform side (the current activity,
// for one). The game only passes it back into static calls; it names its platform class.
#pragma once
#include <string>

namespace Corvel::Platform {

class NativeObject {
 public:
  explicit NativeObject(std::string className) : className_(std::move(className)) {}
  const std::string& className() const { return className_; }

 private:
  std::string className_;
};

}  // namespace Corvel::Platform
