/*
 * Hands out sound parameter records from the reference pool and resets them on release.
 */
#include "platform/framework/PlaySoundParams.h"

#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform::Framework {

PlaySoundParams* PlaySoundParams::Create() {
  auto* params = ReferencePool::Acquire<PlaySoundParams>();
  // Clear wipes this mark, so it is set again on every acquire.
  params->referenced_ = true;
  return params;
}

void PlaySoundParams::Clear() { *this = PlaySoundParams(); }

}  // namespace Corvel::Platform::Framework
