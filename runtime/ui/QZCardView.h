#pragma once

#include <string>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/events/EventHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"

namespace QZ {

// Cards fanned out horizontally around a front card. Dragging slides the
// fan, tapping a side card brings it to the front, and the front card can
// cycle by itself every 5 seconds; each card may have a companion page
// object, and the front card can be flown out to a point and back.
//
// `current` is the fractional index of the front card; a card's distance
// from it sets its place (offset per step, or the curves), its scale, its
// drawing order and its alpha.
class QZCardView : public Engine::Behaviour,
                   public Engine::IDragHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IPointerClickHandler {
 public:
  struct Card {
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<Engine::GameObject> page;  // may be empty
  };

  ENGINE_CLONEABLE(QZCardView)
  QZCardView() = default;

  Engine::Ref<Engine::GameObject> template_;  // the card template ("template" is a keyword here)
  Engine::Ref<Engine::GameObject> pageTemplate;
  Engine::Vector2 offset{100.0f, 0.0f};
  float mMoveSpeed = 0.01f;
  bool IfLoop = false;
  bool m_IsScale = false;
  float m_ReduceScale = 0.2f;
  bool m_ChangeAlpha = true;
  bool m_ChangeColor = true;  // kept for templates; the view does not use it
  bool m_AutoChangeTop = false;
  bool m_UseCurve = false;
  Engine::AnimationCurve ScaleCurve;
  Engine::AnimationCurve PosCurve;
  bool mDisableDrag = false;  // set while the front card is flown out
  Engine::Event<Engine::GameObject*, int> onTopChanged;
  bool draging = false;
  float current = 0.0f;
  Engine::Ref<Engine::RectTransform> top;
  std::vector<Card> cards;
  bool autoChangeDirRight = true;
  float lastAutoChangeTime = 0.0f;
  std::vector<Engine::Ref<Engine::GameObject>> cache;
  Engine::Vector2 mStartVector2;

  // A card (a cached one when there is one) named `name`, appended to the fan.
  Engine::GameObject* Spawn(const std::string& name);
  void BringUp(const std::string& name);
  Engine::Transform* SetCardName(int index, const std::string& name);
  Engine::Transform* GetCardByName(const std::string& name) const;
  Engine::GameObject* GetTop() const;
  // Flies the front card to `to` (world position) at `scale`, the rest hidden.
  void Move(Engine::Vector2 to, float scale, float duration);
  void MoveBack(float duration);
  void Remove(const std::string& name);
  void Clear();
  void ClearToCache();
  void ResetAutoChangeTime();

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  QZCardView(const QZCardView& other);
  void Awake() override;
  void OnEnable() override { ResetAutoChangeTime(); }
  void Start() override;
  void Update() override;

 private:
  void Refresh(bool withEvent);
  void Fade();
  int FindCard(const std::string& name) const;
  // Tweens `current` to `to` in 0.2 s, refreshing on every step.
  void TweenCurrent(float to, bool eventOnSteps);
  void SetOthersActive(bool active);

  Engine::Tween currentTween_;
};

}  // namespace QZ
