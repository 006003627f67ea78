/*
 * Plays a timed shine on a UI image by lending it a private material while a task runs. Awake
 * builds the material and measures the sprite, Start writes the fields into it, and OnWaitAnim
 * launches Sweep, which rewrites them through SetShader every frame. Only one sweep runs at a
 * time, tracked by its task handle.
 */
#include "runtime/effect/SetFlowTexMaterial.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"

namespace QZ {

// A copy keeps the settings and makes its own material when it wakes.
SetFlowTexMaterial::SetFlowTexMaterial(const SetFlowTexMaterial& other)
    : Engine::Behaviour(other),
      shader(other.shader),
      color(other.color),
      power(other.power),
      speed(other.speed),
      largeWidth(other.largeWidth),
      littleWidth(other.littleWidth),
      length(other.length),
      skewRadio(other.skewRadio),
      moveTime(other.moveTime) {}

void SetFlowTexMaterial::Awake() {
  maskableGraphic = GetComponent<Engine::Graphic>();
  image = dynamic_cast<Engine::Image*>(maskableGraphic.get());
  if (!image) return;
  imageMat = std::make_shared<Engine::Material>(shader);
  if (const Engine::Sprite* sprite = image->sprite(); sprite != nullptr && sprite->texture() != nullptr) {
    const auto width = static_cast<float>(sprite->texture()->width());
    const auto height = static_cast<float>(sprite->texture()->height());
    if (width > 0.0f && height > 0.0f) {
      const Engine::Rect& rect = sprite->rect();
      // For a sprite 64 wide at x 128 in a texture 256 wide, widthRate is 0.25 and xOffsetRate
      // 0.5.
      widthRate = rect.width / width;
      heightRate = rect.height / height;
      xOffsetRate = rect.x / width;
      yOffsetRate = rect.y / height;
    }
  }
  image->SetMaterial(nullptr);
}

void SetFlowTexMaterial::Start() {
  started_ = true;
  SetShader();
  if (moveTime > 0.0f) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnEnable() {
  // The first enabling comes before Start, so started_ leaves the first sweep to Start; later
  // enablings start it here.
  if (started_ && moveTime > 0.0f) OnWaitAnim(moveTime);
}

void SetFlowTexMaterial::OnDisable() { StopSweep(); }

void SetFlowTexMaterial::SetShader() {
  // The clamped values are written back to the fields, even when there is no material.
  skewRadio = std::clamp(skewRadio, 0.0f, 1.0f);
  length = std::clamp(length, 0.0f, 0.5f);
  if (!imageMat) return;
  imageMat->SetColor("_FlowlightColor", color);
  imageMat->SetFloat("_Power", power);
  imageMat->SetFloat("_MoveSpeed", speed);
  imageMat->SetFloat("_LargeWidth", largeWidth);
  imageMat->SetFloat("_LittleWidth", littleWidth);
  imageMat->SetFloat("_SkewRadio", skewRadio);
  imageMat->SetFloat("_Lengthlitandlar", length);
  imageMat->SetFloat("_MoveTime", nowTime);
  imageMat->SetFloat("_WidthRate", widthRate);
  imageMat->SetFloat("_HeightRate", heightRate);
  imageMat->SetFloat("_XOffset", xOffsetRate);
  imageMat->SetFloat("_YOffset", yOffsetRate);
}

void SetFlowTexMaterial::OnWaitAnim(float time) {
  // Ends the old sweep first, since two would both advance nowTime.
  StopSweep();
  endMoveTime = time;
  if (gameObject()->activeInHierarchy()) sweep_ = Engine::StartTask(*this, Sweep());
}

void SetFlowTexMaterial::StopSweep() {
  Engine::StopTask(sweep_);
  sweep_ = {};
}

Engine::Task SetFlowTexMaterial::Sweep() {
  if (image) image->SetMaterial(imageMat.get());
  nowTime = 0.0f;
  // The last write can pass the end: 1 second at 0.4 per frame writes 0.4, 0.8 and 1.2.
  while (nowTime < endMoveTime) {
    nowTime += Engine::Time::deltaTime();
    SetShader();
    co_await Engine::NextFrame{};
  }
  if (image) image->SetMaterial(nullptr);
}

}  // namespace QZ
