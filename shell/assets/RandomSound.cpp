/*
 * Reads a weighted list of sounds from template fields and draws one of them. GetRandomSound picks
 * a number between 0 and the total weight, and SoundAt walks the running sum to find the item that
 * number falls in.
 */
#include "shell/assets/RandomSound.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"

namespace Corvel {

CORVEL_REGISTER_COMPONENT(RandomSound)

namespace {

// A sound given by id or by name; None (and logged) when it is neither.
EnumSound ReadSound(const Platform::Json& value) {
  // A number with a fraction takes neither branch and ends at the error, as does an integer no
  // entry has.
  if (value.is_number_integer()) {
    int id = value.get<int>();
    for (const auto& entry : AllEnumSounds())
      if (static_cast<int>(entry.value) == id) return entry.value;
  } else if (value.is_string()) {
    for (const auto& entry : AllEnumSounds())
      if (entry.name == value.get<std::string>()) return entry.value;
  }
  Platform::Log::Error("RandomSound: '{0}' is not a sound id.", value.dump());
  return EnumSound::None;
}

}  // namespace

int RandomSound::TotalWeight() const {
  int total = 0;
  for (const auto& item : weightedItems) total += item.weight;
  return total;
}

EnumSound RandomSound::GetRandomSound() const {
  if (weightedItems.empty()) return EnumSound::None;
  return SoundAt(Platform::Random::Instance().Range(0.0f, static_cast<float>(TotalWeight())));
}

EnumSound RandomSound::SoundAt(float r) const {
  if (weightedItems.empty()) return EnumSound::None;
  int running = 0;
  // With weights 3 and 1, r = 2.9 gives the first item, r = 3 the second, and r = 4 passes both
  // and falls back to the first.
  for (const auto& item : weightedItems) {
    running += item.weight;
    if (static_cast<float>(running) > r) return item.sound;
  }
  return weightedItems.front().sound;
}

void RandomSound::Deserialize(const nlohmann::ordered_json& fields) {
  auto items = fields.find("weightedItems");
  if (items == fields.end()) return;
  if (!items->is_array()) {
    Platform::Log::Error("RandomSound: \"weightedItems\" must be an array.");
    return;
  }
  // Cleared only once the field is known to be an array, so a missing or malformed one keeps the
  // earlier items.
  weightedItems.clear();
  for (const auto& item : *items) {
    if (!item.is_object() || !item.contains("sound")) {
      Platform::Log::Error("RandomSound: every weighted item needs a \"sound\".");
      continue;
    }
    // An unknown sound is kept as None with its weight, so the other items' chances stay the same.
    weightedItems.push_back({ReadSound(item["sound"]), Platform::ReadInt(item, "weight", 1)});
  }
}

}  // namespace Corvel
