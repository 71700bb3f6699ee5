// IntervalParticleSystemPlayer: a scene component that replays an effect every `interval`
// seconds of the device's local clock. The engine has no particle systems, so the effect is a
// replay hook (the owner sets what "play" means); without one the component does nothing.
// Template fields: "interval".
#pragma once
#include <functional>

#include "platform/core/DateTime.h"
#include "platform/engine/Component.h"

namespace Corvel {

class IntervalParticleSystemPlayer : public Platform::Component {
 public:
  // Called to play the effect; empty means no effect is set.
  std::function<void()> particleSystemToPlay;
  float interval = 1;

  void Start() override;
  void Update() override;
  void Deserialize(const nlohmann::ordered_json& fields) override;

  Platform::DateTime nextPlayTime() const { return m_NextPlayTime; }

 private:
  Platform::DateTime m_NextPlayTime;
};

}  // namespace Corvel
