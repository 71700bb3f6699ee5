// BossLevelStateEventArgs: a boss fight of a boss event begins or ends.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS(BossLevelStateEventArgs,
                  ((bool, IsBegin)),
                  (IsBegin),
                  (),
  // A record with the flag left as the pool hands it over.
  static BossLevelStateEventArgs* Create() { return Platform::Framework::ReferencePool::Acquire<BossLevelStateEventArgs>(); })

}  // namespace Corvel
