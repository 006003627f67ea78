/*
 * Shows cards as a fan around `current`, a fractional index into the card list. Drags, clicks and
 * the automatic cycling change `current`, directly or by a tween, and Refresh then derives
 * position, scale, order, buttons and the front card `top` from it. Cards taken out wait inactive
 * in a cache for Spawn to use again. Move flies the front card off and sets mDisableDrag, which
 * stops Refresh and dragging until MoveBack has finished or Clear is called.
 */
#include "runtime/ui/QZCardView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/events/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Destroy.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

namespace {

constexpr float kAutoChangeSeconds = 5.0f;
constexpr float kSnapSeconds = 0.2f;
constexpr float kFrontAlpha = 1.0f;
constexpr float kNeighbourAlpha = 0.7f;
constexpr float kOtherAlpha = 0.5f;

std::string VectorText(Engine::Vector2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", v.x, v.y);
  return text;
}

}  // namespace

// A copy shares the settings, not the cards or running tweens.
QZCardView::QZCardView(const QZCardView& other)
    : Engine::Behaviour(other),
      template_(other.template_),
      pageTemplate(other.pageTemplate),
      offset(other.offset),
      mMoveSpeed(other.mMoveSpeed),
      IfLoop(other.IfLoop),
      m_IsScale(other.m_IsScale),
      m_ReduceScale(other.m_ReduceScale),
      m_ChangeAlpha(other.m_ChangeAlpha),
      m_ChangeColor(other.m_ChangeColor),
      m_AutoChangeTop(other.m_AutoChangeTop),
      m_UseCurve(other.m_UseCurve),
      ScaleCurve(other.ScaleCurve),
      PosCurve(other.PosCurve) {}

// The template only serves for copying and stays hidden; Spawn activates each copy itself.
void QZCardView::Awake() {
  if (template_) template_->SetActive(false);
}

void QZCardView::Start() {
  ResetAutoChangeTime();
  for (int i = 0; i < 3; ++i) Spawn("Test-" + std::to_string(i));
}

void QZCardView::ResetAutoChangeTime() { lastAutoChangeTime = Engine::Time::realtimeSinceStartup(); }

// --- cards ---

Engine::GameObject* QZCardView::Spawn(const std::string& name) {
  // Takes the most recently cached card that still exists and drops destroyed entries on the way.
  // With none left it copies the template, or returns null and adds nothing if there is no
  // template. The new card goes to the end of the list and is laid out by the next Refresh, not
  // here.
  Engine::GameObject* root = nullptr;
  while (root == nullptr && !cache.empty()) {
    root = cache.back().get();
    cache.pop_back();
  }
  if (root == nullptr) {
    if (!template_) return nullptr;
    root = Engine::Instantiate(*template_, transform());
  } else {
    root->transform()->SetParent(transform(), false);
  }
  root->SetName(name);
  root->SetActive(true);
  Engine::GameObject* page = nullptr;
  if (pageTemplate) {
    page = Engine::Instantiate(*pageTemplate, pageTemplate->transform()->parent());
    page->SetActive(true);
  }
  cards.push_back({root, page});
  return root;
}

// Names need not be unique; the first card with the name is found. Destroyed cards are skipped, so
// callers may use the root at the returned index.
int QZCardView::FindCard(const std::string& name) const {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].root && cards[i].root->name() == name) return static_cast<int>(i);
  }
  return -1;
}

// Jumps without a tween and raises onTopChanged; an unknown name changes nothing.
void QZCardView::BringUp(const std::string& name) {
  const int index = FindCard(name);
  if (index < 0) return;
  current = static_cast<float>(index);
  Refresh(true);
}

Engine::Transform* QZCardView::SetCardName(int index, const std::string& name) {
  if (index < 0 || index >= static_cast<int>(cards.size()) || !cards[static_cast<size_t>(index)].root) return nullptr;
  Engine::GameObject* root = cards[static_cast<size_t>(index)].root.get();
  root->SetName(name);
  return root->transform();
}

Engine::Transform* QZCardView::GetCardByName(const std::string& name) const {
  const int index = FindCard(name);
  return index < 0 ? nullptr : cards[static_cast<size_t>(index)].root->transform();
}

Engine::GameObject* QZCardView::GetTop() const { return top ? top->gameObject() : nullptr; }

void QZCardView::Remove(const std::string& name) {
  const int index = FindCard(name);
  if (index < 0) return;
  Engine::GameObject* root = cards[static_cast<size_t>(index)].root.get();
  // Cached cards move beside the view, so they no longer count among its children, which
  // SetOthersActive goes through.
  root->transform()->SetParent(transform()->parent(), false);
  cache.emplace_back(root);
  root->SetActive(false);
  cards.erase(cards.begin() + index);
  ResetAutoChangeTime();
  if (top && top->gameObject() == root) {
    // Cleared before the refresh, because Refresh returns at once when this was the last card and
    // would leave `top` on a cached one.
    top = nullptr;
    Refresh(true);
  }
}

// Destroys the listed cards but keeps the cached ones. The drag lock goes too, since the card that
// Move flew off is destroyed with the rest.
void QZCardView::Clear() {
  for (const Card& card : cards) {
    Engine::Destroy(card.root);
    Engine::Destroy(card.page);
  }
  cards.clear();
  mDisableDrag = false;
  draging = false;
}

// Keeps the cards for later use. Spawn takes from the end of the cache, so after A, B, C it hands
// out C first.
void QZCardView::ClearToCache() {
  for (const Card& card : cards) {
    if (!card.root) continue;
    card.root->transform()->SetParent(transform()->parent(), false);
    cache.push_back(card.root);
    card.root->SetActive(false);
  }
  cards.clear();
}

// --- layout ---

void QZCardView::Refresh(bool withEvent) {
  if (mDisableDrag || cards.empty()) return;
  const int n = static_cast<int>(cards.size());
  const auto last = static_cast<float>(n - 1);
  // Without looping `current` stops at the first and last card. With looping and six cards, 6
  // becomes 0 and -1.2 becomes 5; -1 itself may stay, as the wrapping below gives the last card an
  // offset of 0 there.
  if (!IfLoop) {
    current = std::clamp(current, 0.0f, last);
  } else if (current >= static_cast<float>(n)) {
    current = 0.0f;
  } else if (current < -1.0f) {
    current = last;
  }
  const int half = n / 2 - 1;
  for (int i = 0; i < n; ++i) {
    Engine::GameObject* root = cards[static_cast<size_t>(i)].root.get();
    if (root == nullptr) continue;
    float off = static_cast<float>(i) - current;
    // Cards more than `half` steps away go round to the other side: with six cards and `current`
    // 0, card 5 has offset 5, above the limit of 2, and gets -1, just left of the front card.
    if (IfLoop) {
      if (off < 0.0f && std::fabs(off) > static_cast<float>(half)) {
        off = static_cast<float>(n) - std::fabs(off);
      } else if (off >= 0.0f && off > static_cast<float>(half)) {
        off -= static_cast<float>(n);
      }
    }
    const float d = std::fabs(off);
    if (m_IsScale) {
      const float scale = m_UseCurve ? ScaleCurve.Evaluate(d) : std::clamp(1.0f - d * m_ReduceScale, 0.0f, 1.0f);
      root->transform()->SetLocalScale({scale, scale, scale});
    }
    Engine::Vector2 position = offset * off;
    // The curve gets the distance without sign, so both sides of the fan mirror each other.
    if (m_UseCurve) position = off > 0.0f ? offset * PosCurve.Evaluate(d) : off < 0.0f ? -offset * PosCurve.Evaluate(d)
                                                                                      : Engine::Vector2{};
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(root->transform())) rect->SetAnchoredPosition(position);
    // Exactly halfway, as at 1.5, no card is within half a step and `top` keeps its former value.
    const bool front = d < 0.5f;
    if (front) {
      root->transform()->SetSiblingIndex(n - 1);
      top = dynamic_cast<Engine::RectTransform*>(root->transform());
      // Raised at every refresh with events, not just when another card comes to the front, so
      // handlers must expect the same card repeatedly during a drag or tween.
      if (withEvent) onTopChanged.Invoke(root, i);
    } else {
      // Farther cards get lower sibling indices: of six cards, one at distance 1 gets 4 and one at
      // 1.2 gets 3.
      root->transform()->SetSiblingIndex(n - 1 - static_cast<int>(std::ceil(d)));
    }
    for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true)) {
      // Buttons work on the front card only. Those that are not interactable are left as they are.
      if (button->interactable()) button->SetEnabled(front);
    }
  }
  // Comes last because Fade looks for the `top` chosen in the loop.
  if (m_ChangeAlpha) Fade();
}

// Distance counts in list places: with the third of five cards in front the alphas are 0.5, 0.7,
// 1, 0.7, 0.5.
void QZCardView::Fade() {
  int front = -1;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (top && cards[i].root && cards[i].root->transform() == top.get()) front = static_cast<int>(i);
  }
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    Engine::GameObject* root = cards[static_cast<size_t>(i)].root.get();
    if (root == nullptr) continue;
    const float alpha = i == front ? kFrontAlpha : std::abs(i - front) == 1 ? kNeighbourAlpha : kOtherAlpha;
    root->GetOrAddComponent<Engine::CanvasGroup>()->SetAlpha(alpha);
  }
}

void QZCardView::TweenCurrent(float to, bool eventOnSteps) {
  // The former tween must end first, or both would write `current` in turn.
  currentTween_.Kill();
  currentTween_ = Engine::Tweens::To<float>(
                      this, [this] { return current; }, [this](float value) { current = value; }, to, kSnapSeconds)
                      .OnUpdate([this, eventOnSteps] { Refresh(eventOnSteps); });
}

// --- input ---

void QZCardView::OnBeginDrag(Engine::PointerEventData& eventData) {
  mStartVector2 = eventData.position;
  QZDebug::Log("mStartVector2" + VectorText(mStartVector2), "FFCC00");
}

void QZCardView::OnDrag(Engine::PointerEventData& eventData) {
  if (mDisableDrag) return;
  draging = true;
  ResetAutoChangeTime();
  // Dragging right lowers `current` and so brings earlier cards forward: a speed of 0.01 and a
  // move of 50 take off 0.5.
  current -= mMoveSpeed * eventData.delta.x;
  Refresh(true);
}

void QZCardView::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
  if (mDisableDrag) return;
  // 1.5 and 2.5 both settle on 2. When looping, 4.7 of five cards settles on 5, which Refresh
  // turns into 0.
  const auto whole = static_cast<float>(Engine::Mathf::RoundToInt(current));  // halves go to the even one
  if (current != whole) TweenCurrent(whole, true);
  draging = false;
  ResetAutoChangeTime();
}

void QZCardView::OnPointerClick(Engine::PointerEventData& eventData) {
  Engine::GameObject* pressed = eventData.rawPointerPress ? eventData.rawPointerPress.get()
                                                          : eventData.pointerPress.get();
  // A press during a drag or inside the front card is not a choice of card.
  if (draging || pressed == nullptr || (top && pressed->transform()->IsChildOf(top.get()))) return;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i].root || !pressed->transform()->IsChildOf(cards[i].root->transform())) continue;
    // Steps raise no event here, so going from card 0 to 3 does not announce 1 and 2; the
    // completion raises it once for the chosen card.
    TweenCurrent(static_cast<float>(i), false);
    currentTween_.OnComplete([this] { Refresh(true); });
    ResetAutoChangeTime();
    return;
  }
}

// --- flying the front card ---

void QZCardView::SetOthersActive(bool active) {
  // The last child is spared as the front card, so that card must be last among the children when
  // this runs.
  const int last = transform()->childCount() - 1;
  for (int i = 0; i < last; ++i) transform()->GetChild(i)->gameObject()->SetActive(active);
  if (pageTemplate && pageTemplate->transform()->parent() != nullptr) {
    pageTemplate->transform()->parent()->gameObject()->SetActive(active);
  }
}

void QZCardView::Move(Engine::Vector2 to, float scale, float duration) {
  if (!top) return;
  SetOthersActive(false);
  // Keeps Refresh from setting the card's position and scale while the tweens below move it.
  mDisableDrag = true;
  Engine::Tweens::Move(top.get(), {to.x, to.y, 0.0f}, duration).SetEase(Engine::Ease::Linear);
  Engine::Tweens::Scale(top.get(), scale, duration).SetEase(Engine::Ease::Linear);
}

void QZCardView::MoveBack(float duration) {
  if (!top) return;
  Engine::Tweens::Move(top.get(), Engine::Vector3::zero(), duration).SetEase(Engine::Ease::Linear);
  Engine::Tweens::Scale(top.get(), 1.0f, duration)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([view = Engine::Ref<QZCardView>(this)] {
        if (!view) return;
        view->SetOthersActive(true);
        // The lock must go before Refresh, which would otherwise return without laying out the
        // fan.
        view->mDisableDrag = false;
        view->Refresh(true);
      });
}

// --- automatic cycling ---

void QZCardView::Update() {
  if (!m_AutoChangeTop || draging || !top) return;
  if (Engine::Time::realtimeSinceStartup() - lastAutoChangeTime <= kAutoChangeSeconds) return;
  // The front card's place in the fan, counted from 1; the cards' names may be anything.
  int k = 0;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].root && cards[i].root->transform() == top.get()) k = static_cast<int>(i) + 1;
  }
  // The front card is no longer in the list, so there is no place to go on from.
  if (k == 0) return;
  const int count = static_cast<int>(cards.size());
  int next;
  // Runs back and forth instead of starting over: with three cards, going right from the third
  // would give 4, so the direction turns and the second is next.
  if (autoChangeDirRight) {
    next = k + 1;
    if (next >= count + 1) {
      next = k - 1;
      autoChangeDirRight = false;
    }
  } else {
    next = k - 1;
    if (next <= 0) {
      next = k + 1;
      autoChangeDirRight = true;
    }
  }
  // `next` counts from 1, `current` from 0.
  TweenCurrent(static_cast<float>(next - 1), true);
  ResetAutoChangeTime();
}

}  // namespace QZ
