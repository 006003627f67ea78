#pragma once

#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace QZ {

// A shine that sweeps over the UI image on its object: for `moveTime`
// seconds the image draws with the shine material, whose properties follow
// the fields below and the time into the sweep; then it goes back to the
// default material. The rates place the image's sprite inside its texture.
class SetFlowTexMaterial : public Engine::Behaviour {
 public:
  static constexpr const char* kDefaultShader = "UI/FlowLight";

  ENGINE_CLONEABLE(SetFlowTexMaterial)
  SetFlowTexMaterial() = default;

  float widthRate = 1.0f;
  float heightRate = 1.0f;
  float xOffsetRate = 0.0f;
  float yOffsetRate = 0.0f;
  std::string shader = kDefaultShader;
  Engine::Color color = Engine::Color::yellow();
  float power = 0.55f;
  float speed = 5.0f;
  float largeWidth = 0.003f;
  float littleWidth = 0.0003f;
  float length = 0.1f;
  float skewRadio = 0.2f;
  float moveTime = 0.0f;  // seconds of one sweep when it starts by itself
  float nowTime = 0.0f;
  float endMoveTime = 0.0f;
  Engine::Ref<Engine::Graphic> maskableGraphic;
  Engine::Ref<Engine::Image> image;
  std::shared_ptr<Engine::Material> imageMat;

  // Writes the fields into the shine material.
  void SetShader();
  // Starts a sweep of `time` seconds, ending one that runs.
  void OnWaitAnim(float time);

 protected:
  SetFlowTexMaterial(const SetFlowTexMaterial& other);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Task Sweep();
  void StopSweep();

  bool started_ = false;
  Engine::TaskHandle sweep_;
};

}  // namespace QZ
