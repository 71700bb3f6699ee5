/*
 * Turns a play request into a running voice in two stages. PlaySound hands out a serial id, checks
 * the group and starts the asset load; OnClipLoaded later makes the clip, asks the group for an
 * agent and reports the result as an event. Until the load ends the id sits in loading_, and
 * stopping it then moves it to cancelledLoads_, where the late callback finds it and ends
 * silently. Once loaded, a sound is reached by searching the groups for the agent with its id.
 */
#include "platform/framework/SoundComponent.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/framework/Asset.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/PlaySoundSuccessEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceComponent.h"

namespace Corvel::Platform::Framework {

// The silent backend makes backend_ valid from the start, so the other methods use it without a
// null check. The alive_ flag is shared with pending load callbacks, which test it before touching
// this object.
SoundComponent::SoundComponent()
    : backend_(std::make_shared<NullAudioBackend>()), alive_(std::make_shared<bool>(true)) {}

SoundComponent::~SoundComponent() { *alive_ = false; }

// Running voices are stopped while the old backend is still in place. The clip cache goes too,
// because its clips were made by that backend. Loads still pending are kept and use whichever
// backend is set when they arrive.
void SoundComponent::SetBackend(std::shared_ptr<IAudioBackend> backend) {
  if (!backend) {
    Log::Warning("A null audio backend was given; using the silent one.");
    backend = std::make_shared<NullAudioBackend>();
  }
  StopAllLoadedSounds();
  clips_.clear();
  backend_ = std::move(backend);
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, bool avoidBeingReplacedBySamePriority,
                                   bool soundGroupMute, float soundGroupVolume, int soundAgentCount) {
  if (soundGroupName.empty()) {
    Log::Error("Sound group name is invalid.");
    return false;
  }
  if (HasSoundGroup(soundGroupName)) return false;
  // A negative count still adds the group and returns true, but with 0 agents; PlaySound then
  // fails there with SoundGroupHasNoAgent.
  if (soundAgentCount < 0) {
    Log::Error("Sound group '{0}': agent count {1} is invalid, using 0.", soundGroupName, soundAgentCount);
    soundAgentCount = 0;
  }
  // Each group is held by its own pointer, so the addresses given out by GetSoundGroup stay the
  // same when this vector grows.
  groups_.push_back(std::make_unique<SoundGroup>(soundGroupName, avoidBeingReplacedBySamePriority, soundGroupMute,
                                                 soundGroupVolume, soundAgentCount));
  return true;
}

SoundGroup* SoundComponent::GetSoundGroup(const std::string& soundGroupName) const {
  for (auto& group : groups_)
    if (group->Name() == soundGroupName) return group.get();
  return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
  std::vector<SoundGroup*> result;
  for (auto& group : groups_) result.push_back(group.get());
  return result;
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                              PlaySoundParams* playSoundParams, Platform::UserData userData) {
  return PlaySound(soundAssetName, soundGroupName, priority, playSoundParams, nullptr, std::move(userData));
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                              PlaySoundParams* playSoundParams, Component* bindingEntity,
                              Platform::UserData userData) {
  // Every call uses up an id, even one that fails below, so the caller can match the failure event
  // to the returned id.
  int serialId = ++serial_;
  PlayRequest request{serialId, soundAssetName, soundGroupName, PlaySoundParams(), bindingEntity, std::move(userData)};
  // The settings are copied before the record goes back to the pool, where it may be cleared or
  // reused. Only a record marked as referenced is released, so a caller's own object is left
  // alone; a pooled one must not be used after this call.
  if (playSoundParams) {
    request.params = *playSoundParams;
    if (playSoundParams->Referenced()) ReferencePool::Release(playSoundParams);
  }

  SoundGroup* group = GetSoundGroup(soundGroupName);
  if (!group) {
    Fail(request, PlaySoundErrorCode::SoundGroupNotExist,
         fmt::format("Sound group '{}' is not exist.", soundGroupName));
    return serialId;
  }
  if (group->SoundAgentCount() <= 0) {
    Fail(request, PlaySoundErrorCode::SoundGroupHasNoAgent,
         fmt::format("Sound group '{}' has no sound agent.", soundGroupName));
    return serialId;
  }
  auto* resources = FrameworkHost::Instance().Get<ResourceComponent>();
  if (!resources) {
    Fail(request, PlaySoundErrorCode::AssetLoadFailure, "There is no resource component to load sounds.");
    return serialId;
  }

  // The id is entered before the load starts. If a callback ran inside LoadAsset, its erase would
  // otherwise come first and the sound would stay listed as loading.
  loading_[serialId] = soundAssetName;
  std::weak_ptr<bool> alive = alive_;
  LoadAssetCallbacks callbacks;
  // The request is captured by value because the caller's strings may be gone when the load ends.
  // The weak flag is checked before any member is used: it can not be locked once the component is
  // destroyed, and it reads false after OnDestroy.
  callbacks.success = [this, alive, request](const std::string&, const AssetPtr& asset, float duration,
                                             const Platform::UserData&) {
    if (auto a = alive.lock(); a && *a) OnClipLoaded(request, asset, duration);
  };
  callbacks.failure = [this, alive, request](const std::string&, LoadResourceStatus, const std::string& message,
                                             const Platform::UserData&) {
    if (auto a = alive.lock(); a && *a) OnClipFailed(request, message);
  };
  // This priority orders the asset load; the priority of the voice comes from the play settings.
  resources->LoadAsset(soundAssetName, std::move(callbacks), {}, priority);
  return serialId;
}

// Clips are cached by asset name, so playing the same asset again skips LoadClip. A failed clip is
// not cached and is tried again next time. The asset must not be null, which OnClipLoaded checks.
AudioClipPtr SoundComponent::ClipOf(const AssetPtr& asset) {
  if (auto it = clips_.find(asset->name()); it != clips_.end()) return it->second;
  AudioClipPtr clip = backend_->LoadClip(asset->name(), asset->bytes());
  if (clip) clips_[asset->name()] = clip;
  return clip;
}

void SoundComponent::OnClipLoaded(const PlayRequest& request, const AssetPtr& asset, float duration) {
  // A cancelled load raises neither a success nor a failure event. Erasing the id consumes the
  // cancellation, and loading_ was already cleared of it when the sound was stopped.
  if (cancelledLoads_.erase(request.serialId) > 0 || shutDown_) return;
  loading_.erase(request.serialId);

  AudioClipPtr clip = asset ? ClipOf(asset) : nullptr;
  if (!clip) {
    Fail(request, PlaySoundErrorCode::NotLoaded,
         fmt::format("Sound asset '{}' is not a playable clip.", request.soundAssetName));
    return;
  }
  // The group is looked up again by name, as the request keeps no pointer to it across the load.
  SoundGroup* group = GetSoundGroup(request.soundGroupName);
  if (!group) {
    Fail(request, PlaySoundErrorCode::SoundGroupNotExist,
         fmt::format("Sound group '{}' is not exist.", request.soundGroupName));
    return;
  }
  // The group fills in the code when it refuses the sound. Start numbers follow the order in which
  // loads finish: if sound 8 arrives before sound 7, then 8 gets the smaller number.
  PlaySoundErrorCode code = PlaySoundErrorCode::Unknown;
  SoundAgent* agent =
      group->PlaySound(request.serialId, clip, request.params, backend_, request.bindingEntity, ++startOrder_, code);
  if (!agent) {
    Fail(request, code, fmt::format("Sound '{}' was not played in group '{}'.", request.soundAssetName,
                                    request.soundGroupName));
    return;
  }
  Fire(PlaySoundSuccessEventArgs::Create(request.serialId, request.soundAssetName, agent, duration,
                                         request.userData));
}

void SoundComponent::OnClipFailed(const PlayRequest& request, const std::string& errorMessage) {
  if (cancelledLoads_.erase(request.serialId) > 0 || shutDown_) return;
  loading_.erase(request.serialId);
  Fail(request, PlaySoundErrorCode::AssetLoadFailure,
       fmt::format("Load sound failure, asset name '{}', error message '{}'.", request.soundAssetName,
                   errorMessage));
}

// Every failure raises the event, including the low priority one that is kept out of the log.
void SoundComponent::Fail(const PlayRequest& request, PlaySoundErrorCode code, const std::string& errorMessage) {
  // Losing a voice to a louder sound is ordinary; everything else points at data or assets.
  if (code != PlaySoundErrorCode::IgnoredDueToLowPriority)
    Log::Error("Play sound '[{0}]{1}' failed ({2}): {3}", request.serialId, request.soundAssetName,
               PlaySoundErrorCodeName(code), errorMessage);
  Fire(PlaySoundFailureEventArgs::Create(request.serialId, request.soundAssetName, request.soundGroupName, code,
                                         errorMessage, request.userData));
}

SoundAgent* SoundComponent::FindAgent(int serialId) const {
  for (auto& group : groups_)
    if (SoundAgent* agent = group->FindAgent(serialId)) return agent;
  return nullptr;
}

// A loading sound has no agent yet, so it is handled first and the fade time plays no part. True
// means that a loading or playing sound was found; with a fade it may still be heard for a while.
bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
  if (IsLoadingSound(serialId)) {
    loading_.erase(serialId);
    cancelledLoads_.insert(serialId);
    return true;
  }
  SoundAgent* agent = FindAgent(serialId);
  if (!agent) return false;
  agent->Stop(fadeOutSeconds);
  return true;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& group : groups_) group->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundComponent::StopAllLoadingSounds() {
  // The ids must be copied before the map is cleared, or the late callbacks would play these
  // sounds after all.
  for (auto& [serialId, asset] : loading_) cancelledLoads_.insert(serialId);
  loading_.clear();
}

// A sound still loading has no agent, so pausing it ends in the error below and does not hold it
// back once it arrives.
void SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
  if (SoundAgent* agent = FindAgent(serialId))
    agent->Pause(fadeOutSeconds);
  else
    Log::Error("Can not find sound '{0}'.", serialId);
}

void SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
  if (SoundAgent* agent = FindAgent(serialId))
    agent->Resume(fadeInSeconds);
  else
    Log::Error("Can not find sound '{0}'.", serialId);
}

std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
  std::vector<int> result;
  for (auto& [serialId, asset] : loading_) result.push_back(serialId);
  return result;
}

// Only real time is passed on, so fades ignore the first argument. The backend goes first so that
// agents asking whether their channel still plays get this frame's answer.
void SoundComponent::FrameworkUpdate(float, float realElapseSeconds) {
  backend_->Update(realElapseSeconds);
  for (auto& group : groups_) group->Update(realElapseSeconds);
}

void SoundComponent::Shutdown() {
  if (shutDown_) return;
  // Raising the flag first makes a second call return at once and late load callbacks end early.
  // That is also why the cancelled ids can be dropped below.
  shutDown_ = true;
  StopAllLoadedSounds();
  StopAllLoadingSounds();
  cancelledLoads_.clear();
}

// The flag falls before the base class is torn down, since the object can outlive this call and a
// load may still finish in between.
void SoundComponent::OnDestroy() {
  *alive_ = false;
  FrameworkComponent::OnDestroy();
}

// Takes over the pooled event: it goes to the event component, or straight back to the pool when
// there is none, so callers must not touch it afterwards.
void SoundComponent::Fire(GameEventArgs* e) {
  if (auto* events = FrameworkHost::Instance().Get<EventComponent>())
    events->Fire(this, e);
  else
    ReferencePool::Release(e);
}

}  // namespace Corvel::Platform::Framework
