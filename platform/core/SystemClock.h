// SystemClock: the real wall clock of the machine.
#pragma once
#include "platform/core/IClock.h"

namespace Corvel::Platform {

class SystemClock final : public IClock {
 public:
  DateTime UtcNow() const override;
};

}  // namespace Corvel::Platform
