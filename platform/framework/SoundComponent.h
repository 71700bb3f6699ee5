// SoundComponent: plays sounds by asset name in named sound groups. PlaySound returns a serial
// id at once; the clip loads through the resource component, is decoded by the audio backend
// and then takes an agent of its group (see SoundGroup) on a later frame. Success and failure
// are fired queued on the event component. The backend is the null one until SetBackend.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.h"
#include "platform/core/UserData.h"
#include "platform/framework/FrameworkComponent.h"
#include "platform/framework/PlaySoundFailureEventArgs.h"
#include "platform/framework/PlaySoundParams.h"
#include "platform/framework/SoundGroup.h"

namespace Corvel::Platform::Framework {

class Asset;
class GameEventArgs;

class SoundComponent : public FrameworkComponent {
 public:
  SoundComponent();
  ~SoundComponent() override;

  // Sounds already playing stop; clips decoded by the old backend are dropped.
  void SetBackend(std::shared_ptr<IAudioBackend> backend);
  IAudioBackend& Backend() const { return *backend_; }
  const std::shared_ptr<IAudioBackend>& BackendPtr() const { return backend_; }

  // False when the name is empty or taken.
  bool AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority = false,
                     bool soundGroupMute = false, float soundGroupVolume = 1, int soundAgentCount = 1);
  bool HasSoundGroup(const std::string& soundGroupName) const { return GetSoundGroup(soundGroupName) != nullptr; }
  SoundGroup* GetSoundGroup(const std::string& soundGroupName) const;
  std::vector<SoundGroup*> GetAllSoundGroups() const;
  int SoundGroupCount() const { return static_cast<int>(groups_.size()); }

  // `priority` orders the asset load; the sound's own priority is playSoundParams->Priority.
  // Params made by PlaySoundParams::Create go back to the pool once the play is decided; null
  // params mean the defaults. Serial ids start at 1.
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority = 0,
                PlaySoundParams* playSoundParams = nullptr, Platform::UserData userData = {});
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                PlaySoundParams* playSoundParams, Component* bindingEntity, Platform::UserData userData);

  // Stopping a sound that is still loading cancels it. False when the serial is unknown.
  bool StopSound(int serialId, float fadeOutSeconds = 0);
  void StopAllLoadedSounds(float fadeOutSeconds = 0);
  void StopAllLoadingSounds();
  void PauseSound(int serialId, float fadeOutSeconds = 0);
  void ResumeSound(int serialId, float fadeInSeconds = 0);

  bool IsLoadingSound(int serialId) const { return loading_.count(serialId) > 0; }
  std::vector<int> GetAllLoadingSoundSerialIds() const;
  // The agent playing that serial, or null.
  SoundAgent* FindAgent(int serialId) const;

  int Priority() const override { return 40; }
  void FrameworkUpdate(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  void OnDestroy() override;

 private:
  struct PlayRequest {
    int serialId;
    std::string soundAssetName;
    std::string soundGroupName;
    PlaySoundParams params;  // a copy; the caller's pooled record is released at once
    Component* bindingEntity;
    Platform::UserData userData;
  };

  void OnClipLoaded(const PlayRequest& request, const std::shared_ptr<Asset>& asset, float duration);
  void OnClipFailed(const PlayRequest& request, const std::string& errorMessage);
  void Fail(const PlayRequest& request, PlaySoundErrorCode code, const std::string& errorMessage);
  AudioClipPtr ClipOf(const std::shared_ptr<Asset>& asset);
  void Fire(GameEventArgs* e);

  std::shared_ptr<IAudioBackend> backend_;
  std::vector<std::unique_ptr<SoundGroup>> groups_;
  std::map<std::string, AudioClipPtr> clips_;  // decoded clips by asset name, for this backend
  std::map<int, std::string> loading_;         // serial -> asset
  std::set<int> cancelledLoads_;
  std::shared_ptr<bool> alive_;
  int serial_ = 0;
  long long startOrder_ = 0;
  bool shutDown_ = false;
};

}  // namespace Corvel::Platform::Framework
