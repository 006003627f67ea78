/*
 * Declares the view of a single tier, whose members are public because the form reads its data,
 * sets its handler and cancels its timer directly.
 */
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/economy/GetCashManager.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace QZ::Main {

// One tier of the cash-out screen, wrapping an instance of the tier template.
class GetCashFormItem {
 public:
  explicit GetCashFormItem(Engine::Transform* transform);

  void RefreshUI(const GetCashModel& tier);
  void SetSelect(bool select);
  void ShowFinger(bool show);
  bool IsSelected() const;

  // Refers to the scene object without owning it: deleting the item leaves that object in the
  // scene.
  Engine::Ref<Engine::Transform> Transform;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> MoneyText;
  Engine::Ref<Engine::GameObject> SelectTransform;
  Engine::Ref<Engine::GameObject> HaveGetCashTip;
  Engine::Ref<Engine::GameObject> UpNode;
  Engine::Ref<Engine::GameObject> LeftNodeImage;
  Engine::Ref<Engine::Text> LeftText;
  Engine::Ref<Engine::GameObject> RightNodeImage;
  Engine::Ref<Engine::Text> RightText;
  Engine::Ref<Engine::Image> MiddleImage;
  Engine::Ref<Engine::Image> FingerImage;
  // The tier as of the last RefreshUI; its Index is how the form finds this item again.
  GetCashModel CashModel;
  // May be empty, in which case a tap only marks this item.
  std::function<void(GetCashFormItem*)> OnGetCashItemClick;
  Engine::Timer Timer;
  Engine::Tween fingerTween;

 private:
  void OnClick();
};

}  // namespace QZ::Main
