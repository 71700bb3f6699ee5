// RandomSound: a scene component that picks one of several sounds by weight (for example one of
// a few hit sounds), drawing from the game's seeded random source.
// Template fields: "weightedItems": [{"sound": 2002 or "attack_1", "weight": 3}, ...].
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "shell/assets/EnumSound.h"

namespace Corvel {

struct WeightedSound {
  EnumSound sound = EnumSound::None;
  int weight = 1;
};

class RandomSound : public Platform::Component {
 public:
  std::vector<WeightedSound> weightedItems;

  int TotalWeight() const;
  // SoundAt of a draw uniform in [0, total], both ends included, from the game's random source.
  EnumSound GetRandomSound() const;
  // The first item whose running weight exceeds r; the first item when none does (r equal to
  // the total); None without items.
  EnumSound SoundAt(float r) const;

  void Deserialize(const nlohmann::ordered_json& fields) override;
};

}  // namespace Corvel
