// SoundExtension: plays sounds and music by sound id from the sound data (asset, group and play
// parameters of the Sound tables), stops music, and sets a sound group's volume and mute flag,
// storing them in the settings ("Setting.{0}Volume", "Setting.{0}Muted") and saving.
#pragma once
#include <optional>
#include <string>

#include "platform/core/UserData.h"
#include "shell/assets/EnumSound.h"

namespace Corvel::Platform::Framework {
class Entity;
class SoundComponent;
}  // namespace Corvel::Platform::Framework

namespace Corvel {

class SoundExtension {
 public:
  // Serial id of the music playing; none when there is none.
  static inline std::optional<int> s_MusicSerialId;

  // A sound id without a sound record logs a warning and plays nothing.
  static std::optional<int> PlaySound(Platform::Framework::SoundComponent& soundComponent, int soundId,
                                      Platform::Framework::Entity* bindingEntity = nullptr,
                                      Platform::UserData userData = {});
  // None plays nothing.
  static std::optional<int> PlaySound(Platform::Framework::SoundComponent& soundComponent, EnumSound enumSound,
                                      Platform::Framework::Entity* bindingEntity = nullptr,
                                      Platform::UserData userData = {});
  // None leaves the current music alone.
  static std::optional<int> PlayMusic(Platform::Framework::SoundComponent& soundComponent, EnumSound enumSound,
                                      Platform::UserData userData = {});
  // Stops the current music first; keeps the new serial id in s_MusicSerialId.
  static std::optional<int> PlayMusic(Platform::Framework::SoundComponent& soundComponent, int musicId,
                                      Platform::UserData userData = {});
  static void StopMusic(Platform::Framework::SoundComponent& soundComponent);

  // A bad group name logs "Sound group is invalid." (empty) or "Sound group '{0}' is invalid."
  // and changes nothing; the getters then give 0 and true.
  static void SetVolume(Platform::Framework::SoundComponent& soundComponent, const std::string& soundGroupName,
                        float volume);
  static float GetVolume(Platform::Framework::SoundComponent& soundComponent, const std::string& soundGroupName);
  static void Mute(Platform::Framework::SoundComponent& soundComponent, const std::string& soundGroupName, bool mute);
  static bool IsMuted(Platform::Framework::SoundComponent& soundComponent, const std::string& soundGroupName);

  // Asset-load priority of every sound played by id.
  static constexpr int SoundAssetPriority = 20;
};

}  // namespace Corvel
