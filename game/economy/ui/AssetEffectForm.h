#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/task/Task.h"
#include "game/economy/AssetEffectData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class GameObject;
class Image;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// One flying icon of the effect.
struct AssetPathItem {
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Transform> transform;
  std::vector<Engine::Vector3> path;
  int Step = 1;
  bool alive = true;
};

// The reward fly effect (form 10006): the data's icons scale in at its
// start, fly along a slightly bent curve to its end and vanish there; the
// last arrival runs the completion, which applies the pending offset. The
// completion always runs once: a form closed before its icons arrived (a
// scene change, a closed group) runs it on closing, so no offset stays
// pending.
class AssetEffectForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(AssetEffectForm)
  AssetEffectForm() = default;

  static constexpr float ScaleInSeconds = 0.2f;
  static constexpr float MaxSpawnGap = 0.15f;
  static constexpr float CurveSpread = 1.5f;  // in layout units (LayoutUnits)
  static constexpr float CurveStep = 0.05f;

  Engine::Ref<Engine::Image> Icon_Asset;
  AssetEffectData data;
  std::vector<AssetPathItem> ListRedPacks;
  bool IsCompleted = false;

 protected:
  AssetEffectForm(const AssetEffectForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Engine::Task GenerateAll();
  void GenerateAsset(Engine::Vector3 start, Engine::Vector3 end, int index);
  void OnArrive(Engine::GameObject* icon, int index);
  void RunComplete();

  Engine::Ref<Engine::GameObject> template_;
  std::vector<Engine::Ref<Engine::GameObject>> spawned_;
  int arrived_ = 0;
  bool completeRun_ = false;
};

}  // namespace QZ::Main
