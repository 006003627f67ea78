/*
 * Steps an image through a list of sprites as frame time gathers in Update. The play methods set
 * only direction, position and the playing flag that Update reads, while Stop and Rewind also show
 * frame 0 themselves.
 */
#include "game/startup/widgets/SpriteAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace QZ::Main {

void SpriteAnimation::Awake() {
  if (!ImageSource) ImageSource = gameObject()->GetComponent<Engine::Image>();
}

void SpriteAnimation::Start() {
  if (AutoPlay) {
    Play();
  } else {
    IsPlaying = false;
  }
}

void SpriteAnimation::Play() {
  mCurFrame = 0;
  Foward = true;
  IsPlaying = true;
}

void SpriteAnimation::PlayReverse() {
  Foward = false;
  IsPlaying = true;
}

void SpriteAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void SpriteAnimation::Rewind() {
  mCurFrame = 0;
  SetSprite(0);
  Foward = true;
  IsPlaying = true;
}

void SpriteAnimation::SetSprite(int idx) {
  if (ImageSource && idx >= 0 && idx < FrameCount()) ImageSource->SetSprite(SpriteFrames[idx].get());
}

void SpriteAnimation::Update() {
  if (!IsPlaying || SpriteFrames.empty()) return;
  mDelta += Engine::Time::deltaTime();
  // At 5 FPS a step needs more than 0.2 s; a single 1 s frame still gives one step.
  if (!(mDelta > 1.0f / FPS)) return;
  mCurFrame += Foward ? 1 : -1;
  mDelta = 0.0f;
  if (mCurFrame >= FrameCount()) {
    if (!Loop) {
      // The index returns to the last frame and the image stays as the previous step left it.
      mCurFrame = FrameCount() - 1;
      IsPlaying = false;
      return;
    }
    mCurFrame = 0;
  } else if (mCurFrame < 0) {
    if (!Loop) {
      mCurFrame = 0;
      IsPlaying = false;
      return;
    }
    mCurFrame = FrameCount() - 1;
  }
  SetSprite(mCurFrame);
}

}  // namespace QZ::Main
