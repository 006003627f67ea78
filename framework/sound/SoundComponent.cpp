/*
 * Turns play requests into sounds on the audio device. A request gets a serial id and waits in
 * loading_ while the resource component fetches its clip. When the clip arrives, the entry is
 * taken out, the group picks an agent, the clip is opened on the device and the agent plays it.
 * Failures along the way go through Fail, which logs and fires the failure event. Voices must stop
 * before the device's clips are unloaded, and both must happen while the old device is still held.
 */
#include "framework/sound/SoundComponent.h"

#include <utility>

#include "engine/assets/AudioClip.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "framework/base/FrameworkEntry.h"
#include "framework/base/FrameworkException.h"
#include "framework/base/Log.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/PlaySoundFailureEventArgs.h"
#include "framework/sound/PlaySoundSuccessEventArgs.h"
#include "framework/event/FireEvent.h"

namespace Framework {

SoundComponent::SoundComponent() : device_(std::make_shared<Engine::HeadlessAudioDevice>()) {}

// The call resolves to this class's own Shutdown, and running it after an earlier Shutdown finds
// the lists already empty.
SoundComponent::~SoundComponent() { Shutdown(); }

void SoundComponent::SetAudioDevice(std::shared_ptr<Engine::AudioDevice> device) {
  if (!device) throw FrameworkException("Audio device is invalid.");
  // The order matters: agents stop their voices on the old device, then its clips are unloaded,
  // and only then is the old device let go. Requests still loading are kept and will play on the
  // new device.
  for (const auto& group : groups_) group->SetDevice(*device);
  UnloadDeviceClips();
  device_ = std::move(device);
}

// Names are unique because AddSoundGroup refuses a taken one, so the first match is the only one.
SoundGroup* SoundComponent::GetSoundGroup(const std::string& soundGroupName) const {
  for (const auto& group : groups_) {
    if (group->Name() == soundGroupName) return group.get();
  }
  return nullptr;
}

std::vector<SoundGroup*> SoundComponent::GetAllSoundGroups() const {
  std::vector<SoundGroup*> all;
  for (const auto& group : groups_) all.push_back(group.get());
  return all;
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, int soundAgentCount,
                                   bool avoidBeingReplacedBySamePriority, bool mute, float volume) {
  // The arguments are checked before the name, so a bad agent count throws even for a group that
  // already exists.
  if (soundGroupName.empty()) throw FrameworkException("Sound group name is invalid.");
  if (soundAgentCount < 1) throw FrameworkException("Sound group '" + soundGroupName + "' needs an agent.");
  if (HasSoundGroup(soundGroupName)) return false;
  auto group = std::make_unique<SoundGroup>(soundGroupName, soundAgentCount, *device_);
  group->SetAvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority);
  group->SetMute(mute);
  group->SetVolume(volume);
  groups_.push_back(std::move(group));
  return true;
}

int SoundComponent::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                              const PlaySoundParams& params, std::any userData) {
  // Ids start at 1, which leaves 0 free to mean "no sound" in the agents. The id is used up even
  // when the request fails below.
  const int serialId = ++lastSerialId_;
  PendingSound sound{soundAssetName, soundGroupName, params, std::move(userData)};
  if (!HasSoundGroup(soundGroupName)) {
    Fail(serialId, sound, PlaySoundErrorCode::SoundGroupNotExist, "Sound group '" + soundGroupName + "' is not exist.");
    return serialId;
  }
  auto* resource = FrameworkEntry::GetComponent<ResourceComponent>();
  if (!resource) {
    Fail(serialId, sound, PlaySoundErrorCode::LoadAssetFailure, "Resource component is missing.");
    return serialId;
  }

  LoadAssetCallbacks callbacks;
  // The callbacks can outlive this component or a Shutdown. They hold the token weakly, and once
  // it is gone they no longer touch `this`.
  const std::weak_ptr<int> alive = lifeToken_;
  callbacks.LoadAssetSuccessCallback = [this, alive, serialId, resource](const std::string&, Engine::Object* asset,
                                                                         float, const std::any&) {
    // The device keeps its own copy of the clip, so the asset is not held.
    if (!alive.expired()) OnClipLoaded(serialId, asset);
    // Runs even when the sound was dropped or the component has shut down, so the loaded asset is
    // given back either way.
    resource->UnloadAsset(asset);
  };
  callbacks.LoadAssetFailureCallback = [this, alive, serialId](const std::string&, LoadResourceStatus,
                                                               const std::string& errorMessage, const std::any&) {
    if (!alive.expired()) OnClipFailed(serialId, errorMessage);
  };
  // Copied before `sound` is moved into the map on the next line.
  const std::any requestUserData = sound.userData;
  // Entered before the load is requested, so the callbacks find the entry however soon they run.
  loading_.emplace(serialId, std::move(sound));
  resource->LoadAsset(soundAssetName, priority, std::move(callbacks), requestUserData);
  return serialId;
}

// The ids come in no particular order, since the map is unordered.
std::vector<int> SoundComponent::GetAllLoadingSoundSerialIds() const {
  std::vector<int> ids;
  for (const auto& entry : loading_) ids.push_back(entry.first);
  return ids;
}

SoundAgent* SoundComponent::GetSoundAgent(int serialId) const {
  for (const auto& group : groups_) {
    if (SoundAgent* agent = group->FindAgent(serialId)) return agent;
  }
  return nullptr;
}

// A sound still loading is simply forgotten: no event is fired for it and the fade time has no
// effect. A second call for a sound already fading out returns false, because its agent has given
// up the id.
bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
  if (loading_.erase(serialId) > 0) return true;
  SoundAgent* agent = GetSoundAgent(serialId);
  if (!agent) return false;
  agent->Stop(fadeOutSeconds);
  return true;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
  for (const auto& group : groups_) group->StopAllLoadedSounds(fadeOutSeconds);
}

// The loads themselves go on. Their callbacks find no entry here and end quietly.
void SoundComponent::StopAllLoadingSounds() { loading_.clear(); }

// True means the sound was found, not that its state changed: the agent ignores a pause unless it
// is playing.
bool SoundComponent::PauseSound(int serialId, float fadeOutSeconds) {
  SoundAgent* agent = GetSoundAgent(serialId);
  if (!agent) return false;
  agent->Pause(fadeOutSeconds);
  return true;
}

bool SoundComponent::ResumeSound(int serialId, float fadeInSeconds) {
  SoundAgent* agent = GetSoundAgent(serialId);
  if (!agent) return false;
  agent->Resume(fadeInSeconds);
  return true;
}

void SoundComponent::Update(float /*elapseSeconds*/, float realElapseSeconds) {
  for (const auto& group : groups_) group->Update(realElapseSeconds);
}

// Agents are reset first because that stops their voices, and the device's clips are unloaded
// after that. The id and play counters are not reset, so ids handed out before a shutdown are not
// reused afterwards.
void SoundComponent::Shutdown() {
  loading_.clear();
  for (const auto& group : groups_) {
    for (const auto& agent : group->SoundAgents()) agent->Reset();
  }
  groups_.clear();
  UnloadDeviceClips();
  // Replacing the token expires the weak copies held by earlier requests, while requests made from
  // now on get the new one.
  lifeToken_ = std::make_shared<int>(0);
}

void SoundComponent::OnClipLoaded(int serialId, Engine::Object* asset) {
  const auto it = loading_.find(serialId);
  if (it == loading_.end()) return;  // stopped while it was loading
  // Taken out of the map before anything else, so the sound no longer counts as loading when its
  // success or failure event is fired.
  const PendingSound sound = std::move(it->second);
  loading_.erase(it);

  // The cast gives null for a null asset as well as for one of another type, and both are reported
  // as not being an audio clip.
  const auto* clip = dynamic_cast<const Engine::AudioClip*>(asset);
  if (!clip) {
    Fail(serialId, sound, PlaySoundErrorCode::SetSoundAssetFailure,
         "Sound asset '" + sound.assetName + "' is not an audio clip.");
    return;
  }
  SoundGroup* group = GetSoundGroup(sound.groupName);
  if (!group) {
    Fail(serialId, sound, PlaySoundErrorCode::SoundGroupNotExist, "Sound group '" + sound.groupName + "' is not exist.");
    return;
  }
  // Chosen before the clip is opened, so a sound that loses on priority costs the device no load.
  // Choosing leaves the agent's current sound alone, and it is cut off only by Play below, so a
  // clip that cannot be opened interrupts nothing.
  SoundAgent* agent = group->SelectAgent(sound.params.Priority);
  if (!agent) {
    Fail(serialId, sound, PlaySoundErrorCode::IgnoredDueToLowPriority,
         "Sound group '" + sound.groupName + "' has no agent for priority " + std::to_string(sound.params.Priority) + ".");
    return;
  }
  const Engine::AudioClipId deviceClip = DeviceClip(*clip);
  if (deviceClip == 0) {
    Fail(serialId, sound, PlaySoundErrorCode::SetSoundAssetFailure, "Can not open sound file '" + clip->filePath() + "'.");
    return;
  }
  // The growing count lets SelectAgent tell older sounds from newer ones across all groups.
  agent->Play(deviceClip, sound.assetName, serialId, sound.params, ++playCount_);
  FireEvent<PlaySoundSuccessEventArgs>(this, [&](PlaySoundSuccessEventArgs& e) {
    e.SerialId = serialId;
    e.SoundAssetName = sound.assetName;
    e.SoundGroupName = sound.groupName;
    e.UserData = sound.userData;
  });
}

void SoundComponent::OnClipFailed(int serialId, const std::string& errorMessage) {
  const auto it = loading_.find(serialId);
  if (it == loading_.end()) return;
  const PendingSound sound = std::move(it->second);
  loading_.erase(it);
  Fail(serialId, sound, PlaySoundErrorCode::LoadAssetFailure,
       "Can not load sound '" + sound.assetName + "' with error message '" + errorMessage + "'.");
}

void SoundComponent::Fail(int serialId, const PendingSound& sound, PlaySoundErrorCode code,
                          const std::string& message) const {
  Log::Warning("Play sound failure: " + message);
  FireEvent<PlaySoundFailureEventArgs>(this, [&](PlaySoundFailureEventArgs& e) {
    e.SerialId = serialId;
    e.SoundAssetName = sound.assetName;
    e.SoundGroupName = sound.groupName;
    e.Params = sound.params;
    e.ErrorCode = code;
    e.ErrorMessage = message;
    e.UserData = sound.userData;
  });
}

// Failures are not remembered, so a file that could not be opened is tried again on the next play.
// Opened clips stay on the device until it is replaced or the component shuts down.
Engine::AudioClipId SoundComponent::DeviceClip(const Engine::AudioClip& clip) {
  if (const auto it = deviceClips_.find(clip.filePath()); it != deviceClips_.end()) return it->second;
  const Engine::AudioClipInfo info = device_->LoadClip(clip.filePath());
  if (info) deviceClips_.emplace(clip.filePath(), info.id);
  return info.id;
}

// Call this while device_ is still the device that issued the ids, since they mean nothing to
// another one.
void SoundComponent::UnloadDeviceClips() {
  for (const auto& entry : deviceClips_) device_->UnloadClip(entry.second);
  deviceClips_.clear();
}

}  // namespace Framework
