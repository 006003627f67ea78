#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Shows a list of sprites one after another at a frame rate, through
// AnimationTargets (the object's SpriteRenderer or an added setter). Once
// through, it starts again when looping; otherwise it stays on the last
// frame, stops and calls onComplete.
class SpriteFrameAnimation : public Behaviour {
 public:
  ENGINE_CLONEABLE(SpriteFrameAnimation)

  std::vector<Ref<Sprite>> sprites;
  float frameRate = 12.0f;  // frames per second
  bool loop = true;
  bool playOnAwake = true;
  bool unscaledTime = false;
  std::function<void()> onComplete;

  // From the first frame, shown at once.
  void Play();
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(int frame);

  bool playing_ = false;
  double time_ = 0.0;
  int frame_ = -1;
};

}  // namespace Engine
