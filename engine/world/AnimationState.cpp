/*
 * Plays sprite clips on numbered tracks, each with a current entry and a queue. SetAnimation and
 * AddAnimation create entries, Update moves their time and promotes queued ones, and CurrentSprite
 * reads the result. Handlers run in the middle of these steps and may change the tracks, so the
 * code finishes its own changes before notifying and looks tracks up again afterwards.
 */
#include "engine/world/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SafeInvoke.h"

namespace Engine {

namespace {

void Notify(const TrackEntryHandler& handler, TrackEntry& entry) {
  if (handler) SafeInvoke([&] { handler(entry); });
}

}  // namespace

// The duration is read before the pointer is moved because animationEnd is declared ahead of
// animation_; members initialise in declaration order.
TrackEntry::TrackEntry(std::shared_ptr<const SpriteClip> animation, int trackIndex, bool loop_)
    : loop(loop_), animationEnd(animation->duration()), animation_(std::move(animation)), trackIndex_(trackIndex) {}

// With start 1, end 3 and trackTime 5, a looping entry gives 1 + fmod(5, 2) = 2 and a non-looping
// one stays at 3. Negative track times count as 0.
float TrackEntry::AnimationTime() const {
  const float span = animationEnd - animationStart;
  if (loop && span > 0.0f) return animationStart + std::fmod(std::max(trackTime, 0.0f), span);
  return std::min(animationStart + std::max(trackTime, 0.0f), animationEnd);
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  ClearTracks();
  data_ = std::move(data);
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, const std::string& animationName, bool loop) {
  const SpriteClip* clip = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (!clip || trackIndex < 0) {
    Debug::LogError("Animation not found: " + animationName + (data_ ? " in skeleton " + data_->name : ""));
    return nullptr;
  }
  // The pointer aims at the clip but shares ownership of the whole skeleton data, so an entry
  // outlives a later SetData.
  return std::shared_ptr<TrackEntry>(new TrackEntry(std::shared_ptr<const SpriteClip>(data_, clip), trackIndex, loop));
}

// Growing the vector may move the tracks, so references obtained earlier must not be used
// afterwards. The index must not be negative; MakeEntry rejects those.
AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
  if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  return tracks_[static_cast<size_t>(trackIndex)];
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, const std::string& animationName,
                                                         bool loop) {
  std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
  if (!entry) return nullptr;
  // Cleared before Begin, so whatever the old entry's onEnd handler queues is kept. A failed
  // lookup above leaves the track as it was.
  TrackAt(trackIndex).queue.clear();
  Begin(entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, const std::string& animationName, bool loop,
                                                         float delay) {
  std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
  if (!entry) return nullptr;
  Track& track = TrackAt(trackIndex);
  const TrackEntry* last = track.queue.empty() ? track.current.get() : track.queue.back().get();
  if (!last && delay <= 0.0f) {
    Begin(entry);
    return entry;
  }
  // After a 2 second entry, delay 0 becomes 2 and delay -0.5 becomes 1.5. Results below 0 are
  // raised to 0.
  if (last && delay <= 0.0f) delay = std::max(0.0f, delay + (last->animationEnd - last->animationStart));
  entry->delay = delay;
  track.queue.push_back(entry);
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  return trackIndex >= 0 && trackIndex < static_cast<int>(tracks_.size())
             ? tracks_[static_cast<size_t>(trackIndex)].current
             : nullptr;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  Track& track = tracks_[static_cast<size_t>(trackIndex)];
  track.queue.clear();
  // Detached before onEnd runs, so the handler sees an empty track and may start something on it.
  std::shared_ptr<TrackEntry> old = std::move(track.current);
  track.current.reset();
  if (old) End(std::move(old));
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
  tracks_.clear();
}

// The new entry is in place before the old one's onEnd runs. That handler may resize the tracks,
// so `track` is not touched after it.
void AnimationState::Begin(const std::shared_ptr<TrackEntry>& entry) {
  Track& track = TrackAt(entry->trackIndex_);
  std::shared_ptr<TrackEntry> old = std::move(track.current);
  track.current = entry;
  if (old) End(std::move(old));
}

void AnimationState::End(std::shared_ptr<TrackEntry> entry) { Notify(entry->onEnd, *entry); }

void AnimationState::Update(float delta) {
  // Handlers may add tracks; the ones added now wait for the next update.
  const int count = static_cast<int>(tracks_.size());
  // The size is tested again each round because a handler may clear the tracks.
  for (int i = 0; i < count && i < static_cast<int>(tracks_.size()); ++i) UpdateTrack(i, delta * timeScale);
}

void AnimationState::UpdateTrack(int trackIndex, float delta) {
  std::shared_ptr<TrackEntry> entry = tracks_[static_cast<size_t>(trackIndex)].current;
  if (!entry) {
    Track& track = tracks_[static_cast<size_t>(trackIndex)];
    if (track.queue.empty()) return;
    std::shared_ptr<TrackEntry> next = track.queue.front();
    // Nothing is playing, so the delay itself is counted down. With 0.3 left and a step of 0.5,
    // the entry begins 0.2 seconds in; onStart follows at the next update.
    next->delay -= delta;
    if (next->delay > 0.0f) return;
    const float over = -next->delay;
    track.queue.erase(track.queue.begin());
    Begin(next);
    next->trackTime += over;
    return;
  }
  // Checked after each handler call: once the entry has been replaced or cleared, the rest of this
  // update no longer concerns it.
  const auto stillCurrent = [&] { return GetCurrent(trackIndex) == entry; };
  if (!entry->started_) {
    entry->started_ = true;
    Notify(entry->onStart, *entry);
    if (!stillCurrent()) return;
  }

  const float previous = entry->trackTime;
  entry->trackTime += delta * entry->timeScale;
  const float span = entry->animationEnd - entry->animationStart;
  // For a loop this counts the ends crossed: span 2, going from 3.5 to 6.1, gives 3 - 1 = 2.
  // Playing backwards gives none.
  int completions = 0;
  if (span <= 0.0f) {
    completions = previous <= 0.0f && entry->trackTime > 0.0f ? 1 : 0;
  } else if (entry->loop) {
    // At most a few dozen per update: a stalled frame does not flood the handler.
    completions = std::clamp(static_cast<int>(std::floor(entry->trackTime / span) - std::floor(previous / span)), 0, 64);
  } else {
    completions = previous < span && entry->trackTime >= span ? 1 : 0;
  }
  for (int k = 0; k < completions && stillCurrent(); ++k) Notify(entry->onComplete, *entry);
  if (!stillCurrent()) return;

  // Fetched only now, since the handlers above may have moved the vector.
  Track& track = tracks_[static_cast<size_t>(trackIndex)];
  if (track.queue.empty() || entry->trackTime < track.queue.front()->delay) return;
  std::shared_ptr<TrackEntry> next = track.queue.front();
  track.queue.erase(track.queue.begin());
  // The time past the switch point carries over: 2.3 against a delay of 2 starts the next entry at
  // 0.3, so chained clips do not drift.
  const float over = entry->trackTime - next->delay;
  Begin(next);
  next->trackTime += over;
}

Sprite* AnimationState::CurrentSprite() const {
  for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it) {
    if (!it->current) continue;
    // A clip that yields no sprite at this time lets a lower track show through.
    if (Sprite* sprite = it->current->animation().SpriteAt(it->current->AnimationTime())) return sprite;
  }
  return nullptr;
}

}  // namespace Engine
