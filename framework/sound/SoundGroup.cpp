/*
 * Holds a fixed set of agents and decides which of them a new sound may take. Its mute flag and
 * volume are not copied into the agents: a change makes each agent work out its volume again and
 * pass it to the device. Agents also reach the device through the group, so switching it here
 * switches it for all of them.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>
#include <utility>

namespace Framework {

SoundGroup::SoundGroup(std::string name, int agentCount, Engine::AudioDevice& device)
    : name_(std::move(name)), device_(&device) {
  // Each agent keeps a reference to this group, so the group must stay at one address for as long
  // as they live.
  for (int i = 0; i < agentCount; ++i) agents_.push_back(std::make_unique<SoundAgent>(*this));
}

void SoundGroup::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolumes();
}

void SoundGroup::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

// Take three busy agents with priorities 0, 0 and 2 and play orders 5, 3 and 1. A new sound of
// priority 1 gets the second agent: both zeros are below 1, and order 3 is older than 5. A new
// sound of priority 0 also gets it, or null when equal priorities are protected.
SoundAgent* SoundGroup::SelectAgent(int priority) const {
  SoundAgent* stopping = nullptr;
  SoundAgent* replaceable = nullptr;
  for (const auto& agent : agents_) {
    // Ends the search at once, so a free agent wins even over a stopping one seen earlier.
    if (!agent->IsBusy()) return agent.get();
    // A stopping agent is on its way out: cut its fade short rather than a sound.
    if (agent->SerialId() == 0) {
      stopping = agent.get();
      continue;
    }
    const bool mayReplace = agent->Priority() < priority ||
                            (agent->Priority() == priority && !avoidBeingReplacedBySamePriority_);
    const bool better = replaceable == nullptr || agent->Priority() < replaceable->Priority() ||
                        (agent->Priority() == replaceable->Priority() && agent->PlayOrder() < replaceable->PlayOrder());
    if (mayReplace && better) replaceable = agent.get();
  }
  return stopping ? stopping : replaceable;
}

SoundAgent* SoundGroup::FindAgent(int serialId) const {
  // Free and stopping agents all carry id 0, so without this check a search for 0 would return one
  // of them.
  if (serialId == 0) return nullptr;
  for (const auto& agent : agents_) {
    if (agent->SerialId() == serialId) return agent.get();
  }
  return nullptr;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
  for (const auto& agent : agents_) {
    // Agents already stopping are skipped, so their running fade is neither restarted nor cut
    // short.
    if (agent->SerialId() != 0) agent->Stop(fadeOutSeconds);
  }
}

void SoundGroup::Update(float realElapseSeconds) {
  for (const auto& agent : agents_) agent->Update(realElapseSeconds);
}

void SoundGroup::SetDevice(Engine::AudioDevice& device) {
  // Must come before the switch, because Reset stops each voice through Device(), which has to be
  // the old device still.
  for (const auto& agent : agents_) agent->Reset();
  device_ = &device;
}

void SoundGroup::ApplyVolumes() {
  for (const auto& agent : agents_) agent->ApplyVolume();
}

}  // namespace Framework
