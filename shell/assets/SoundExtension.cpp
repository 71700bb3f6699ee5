/*
 * Plays sounds from table records and controls sound groups. Every play call ends in the PlaySound
 * overload that takes a number, which copies the record's parameters into a request for the sound
 * component. Music is an ordinary sound whose serial id is remembered in s_MusicSerialId, so that
 * it can be stopped before the next one starts. Group changes act on the live group first and are
 * then written to the settings.
 */
#include "shell/assets/SoundExtension.h"

#include <fmt/format.h>

#include <functional>

#include "data/modules/DataSound.h"
#include "platform/core/Log.h"
#include "platform/framework/Entity.h"
#include "platform/framework/PlaySoundParams.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "shell/entry/DataComponent.h"
#include "shell/entry/GameEntry.h"

namespace Corvel {

using Platform::Log;
using Platform::Framework::SoundComponent;
using Platform::Framework::SoundGroup;

namespace {

// The group of a valid name, or null after the warning.
SoundGroup* CheckedGroup(SoundComponent& soundComponent, const std::string& soundGroupName) {
  // Tested before the lookup, so an empty name gets its own message.
  if (soundGroupName.empty()) {
    Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  SoundGroup* group = soundComponent.GetSoundGroup(soundGroupName);
  if (group == nullptr) Log::Warning("Sound group '{0}' is invalid.", soundGroupName);
  return group;
}

// Runs write and then saves at once, so each change of volume or mute is a save of its own.
// Callers have already changed the group by now: without a setting component the change still
// applies but is not stored.
void SaveSetting(const std::function<void(Platform::Framework::SettingComponent&)>& write) {
  if (GameEntry::Setting == nullptr) {
    Log::Error("Sound settings can not be stored: there is no setting component.");
    return;
  }
  write(*GameEntry::Setting);
  GameEntry::Setting->Save();
}

}  // namespace

std::optional<int> SoundExtension::PlaySound(SoundComponent& soundComponent, int soundId,
                                             Platform::Framework::Entity* bindingEntity, Platform::UserData userData) {
  // Each step passes null on, so a missing data component, table or record all end in the one
  // warning below.
  const Data::DataSound* dataSound = GameEntry::Data ? GameEntry::Data->GetData<Data::DataSound>() : nullptr;
  const Data::SoundData* sound = dataSound ? dataSound->GetSoundDataBySoundId(soundId) : nullptr;
  // The group and the play parameters are both dereferenced further down, so a record lacking
  // either counts as unplayable.
  if (sound == nullptr || sound->SoundGroupData() == nullptr || sound->SoundPlayParam() == nullptr) {
    Log::Warning("Can not play sound '{0}': it has no sound data.", soundId);
    return std::nullopt;
  }
  const auto& param = *sound->SoundPlayParam();
  // Created after the checks, so the early return above has no parameter object to deal with.
  auto* playSoundParams = Platform::Framework::PlaySoundParams::Create();
  playSoundParams->Time = param.Time();
  playSoundParams->MuteInSoundGroup = param.Mute();
  playSoundParams->Loop = param.Loop();
  playSoundParams->Priority = param.Priority();
  playSoundParams->VolumeInSoundGroup = param.Volume();
  playSoundParams->FadeInSeconds = param.FadeInSeconds();
  playSoundParams->Pitch = param.Pitch();
  playSoundParams->PanStereo = param.PanStereo();
  playSoundParams->SpatialBlend = param.SpatialBlend();
  playSoundParams->MaxDistance = param.MaxDistance();
  playSoundParams->DopplerLevel = param.DopplerLevel();
  return soundComponent.PlaySound(std::string(sound->AssetPath()), std::string(sound->SoundGroupData()->Name()), SoundAssetPriority,
                                  playSoundParams, bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlaySound(SoundComponent& soundComponent, EnumSound enumSound,
                                             Platform::Framework::Entity* bindingEntity, Platform::UserData userData) {
  if (enumSound == EnumSound::None) return std::nullopt;
  return PlaySound(soundComponent, static_cast<int>(enumSound), bindingEntity, std::move(userData));
}

std::optional<int> SoundExtension::PlayMusic(SoundComponent& soundComponent, EnumSound enumSound,
                                             Platform::UserData userData) {
  // Tested here because the overload below stops the current music before it looks at the id.
  if (enumSound == EnumSound::None) return std::nullopt;
  return PlayMusic(soundComponent, static_cast<int>(enumSound), std::move(userData));
}

std::optional<int> SoundExtension::PlayMusic(SoundComponent& soundComponent, int musicId, Platform::UserData userData) {
  // Must come before the assignment: once s_MusicSerialId is overwritten, the old track can no
  // longer be stopped from here. An id without a record therefore still ends the current music,
  // and the field stays empty.
  StopMusic(soundComponent);
  s_MusicSerialId = PlaySound(soundComponent, musicId, nullptr, std::move(userData));
  return s_MusicSerialId;
}

void SoundExtension::StopMusic(SoundComponent& soundComponent) {
  if (!s_MusicSerialId) return;
  soundComponent.StopSound(*s_MusicSerialId, 0);
  // Cleared so that a second call returns early instead of stopping an old id again.
  s_MusicSerialId.reset();
}

void SoundExtension::SetVolume(SoundComponent& soundComponent, const std::string& soundGroupName, float volume) {
  SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
  if (group == nullptr) return;
  group->SetVolume(volume);
  // For a group named "Music" the key is "Setting.MusicVolume". The value stored is the one
  // requested, not one read back from the group.
  SaveSetting([&](auto& setting) { setting.SetFloat(fmt::format("Setting.{0}Volume", soundGroupName), volume); });
}

float SoundExtension::GetVolume(SoundComponent& soundComponent, const std::string& soundGroupName) {
  SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
  return group ? group->Volume() : 0.0f;
}

void SoundExtension::Mute(SoundComponent& soundComponent, const std::string& soundGroupName, bool mute) {
  SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
  if (group == nullptr) return;
  group->SetMute(mute);
  // Uses a key separate from the volume, such as "Setting.MusicMuted", so muting leaves the stored
  // volume untouched.
  SaveSetting([&](auto& setting) { setting.SetBool(fmt::format("Setting.{0}Muted", soundGroupName), mute); });
}

bool SoundExtension::IsMuted(SoundComponent& soundComponent, const std::string& soundGroupName) {
  SoundGroup* group = CheckedGroup(soundComponent, soundGroupName);
  return group ? group->Mute() : true;
}

}  // namespace Corvel
