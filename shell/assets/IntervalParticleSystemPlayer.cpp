/*
 * Compares the clock with a stored due time on each Update and calls the replay hook once that
 * time is reached.
 */
#include "shell/assets/IntervalParticleSystemPlayer.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(IntervalParticleSystemPlayer)

void IntervalParticleSystemPlayer::Start() { m_NextPlayTime = Platform::Clock::Now().AddSeconds(interval); }

void IntervalParticleSystemPlayer::Update() {
  if (!particleSystemToPlay) return;
  const Platform::DateTime now = Platform::Clock::Now();
  if (now < m_NextPlayTime) return;
  particleSystemToPlay();
  // Counts from now, not from the missed due time: due at 10 s but updated at 13.5 s, a 1 s
  // interval plays once and waits until 14.5 s.
  m_NextPlayTime = now.AddSeconds(interval);
}

void IntervalParticleSystemPlayer::Deserialize(const nlohmann::ordered_json& fields) {
  interval = Platform::ReadFloat(fields, "interval", interval);
}

}  // namespace Corvel
