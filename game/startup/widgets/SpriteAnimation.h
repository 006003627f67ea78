#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace QZ::Main {

// A frame animation of the UI image on the same object: a frame step each
// time more than 1/FPS seconds have gathered (the remainder is dropped),
// forward or backward, wrapping with Loop or stopping at the end.
class SpriteAnimation : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(SpriteAnimation)
  SpriteAnimation() = default;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  int CurrentFrame() const { return mCurFrame; }
  // From frame 0, forward; the image changes on the next step.
  void Play();
  // Backward from the current frame.
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  // Frame 0 shown, not playing.
  void Stop();
  // Frame 0 shown, forward, playing.
  void Rewind();
  void SetSprite(int idx);

  Engine::Ref<Engine::Image> ImageSource;
  float FPS = 5.0f;
  std::vector<Engine::Ref<Engine::Sprite>> SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 protected:
  SpriteAnimation(const SpriteAnimation& other) = default;
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  int mCurFrame = 0;
  float mDelta = 0.0f;
};

}  // namespace QZ::Main
