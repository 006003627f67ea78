#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/SkeletonData.h"

namespace Engine {

class TrackEntry;
using TrackEntryHandler = std::function<void(TrackEntry&)>;

// One animation placed on a track. Handles stay valid after the entry left
// its track (it then no longer advances).
class TrackEntry {
 public:
  const SpriteClip& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name(); }
  int trackIndex() const { return trackIndex_; }

  bool loop = false;
  float timeScale = 1.0f;
  // Queued entries: seconds after the previous entry started (AddAnimation).
  float delay = 0.0f;
  // Seconds this entry has played; set it to start part way into the clip.
  float trackTime = 0.0f;
  float animationStart = 0.0f;
  float animationEnd = 0.0f;  // the clip's duration unless changed

  // Start at its first update on the track; Complete each time it reaches its end (every
  // loop when looping, once otherwise); End when it leaves its track.
  TrackEntryHandler onStart;
  TrackEntryHandler onComplete;
  TrackEntryHandler onEnd;

  // The time inside the clip: wrapped when looping, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return trackTime >= animationEnd - animationStart; }

 private:
  friend class AnimationState;
  TrackEntry(std::shared_ptr<const SpriteClip> animation, int trackIndex, bool loop);

  std::shared_ptr<const SpriteClip> animation_;  // keeps its skeleton data alive
  int trackIndex_;
  bool started_ = false;
};

// The tracks of a skeleton: each plays one entry and may hold a queue of
// entries to follow. Higher tracks are drawn over lower ones.
class AnimationState {
 public:
  float timeScale = 1.0f;

  AnimationState() = default;
  explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
  const SkeletonData* data() const { return data_.get(); }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  void SetData(std::shared_ptr<const SkeletonData> data);

  // Plays `animationName` on the track now, dropping what was there and what
  // was queued. nullptr (and an error on the log) for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  // Queues it after the track's last entry, `delay` seconds after that one
  // starts; a delay <= 0 counts from that entry's end (one loop's duration).
  // On an empty track it starts after `delay` seconds.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName, bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();

  // Advances every track by `delta` seconds (times both time scales).
  void Update(float delta);
  // The sprite of the highest track that plays something; nullptr when none.
  Sprite* CurrentSprite() const;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };

  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, const std::string& animationName, bool loop);
  Track& TrackAt(int trackIndex);
  void UpdateTrack(int trackIndex, float delta);
  // Makes `entry` the current one of its track, ending the one it replaces.
  void Begin(const std::shared_ptr<TrackEntry>& entry);
  void End(std::shared_ptr<TrackEntry> entry);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
};

}  // namespace Engine
