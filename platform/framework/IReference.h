// IReference: a record the reference pool can hand out again; Clear resets it on release.
#pragma once

namespace Corvel::Platform::Framework {

class IReference {
 public:
  virtual ~IReference() = default;
  virtual void Clear() = 0;
};

}  // namespace Corvel::Platform::Framework
