/*
 * Keeps the free tweens in two lists and advances them once per update phase. New tweens wait in
 * added_ until the next Update moves them into tweens_, so a callback that makes a tween cannot
 * grow the list being walked. Killed tweens stay listed until the sweep at the end of Update,
 * which frees their callbacks.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Counting and killing go through this test, because killed tweens may still be listed and nested
// ones belong to their sequence.
bool Live(const TweenCore& tween) { return !tween.killed() && !tween.nested() && !tween.ownerGone(); }

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager manager;
  return manager;
}

TweenManager::TweenManager() { Loop::Register(this, LoopOrder::Tweens); }

void TweenManager::Add(std::shared_ptr<TweenCore> tween) { added_.push_back(std::move(tween)); }

Tween TweenManager::Launch(std::shared_ptr<TweenCore> tween, const Object* owner) {
  if (owner) {
    tween->target = owner;
    tween->SetOwner(owner->LifeToken());
  }
  // Add gets a copy of the pointer, so the list and the returned handle share one tween.
  Instance().Add(tween);
  return Tween(std::move(tween));
}

template <class F>
int TweenManager::ForEachLive(const void* target, F&& fn) {
  int count = 0;
  for (auto* list : {&tweens_, &added_}) {
    // By index and by copy: a callback may add tweens to either list.
    for (size_t i = 0; i < list->size(); ++i) {
      std::shared_ptr<TweenCore> tween = (*list)[i];
      if (Live(*tween) && (target == nullptr || tween->target == target)) {
        fn(*tween);
        ++count;
      }
    }
  }
  return count;
}

int TweenManager::KillAll(const void* target, bool complete) {
  return ForEachLive(target, [complete](TweenCore& tween) { tween.Kill(complete); });
}

int TweenManager::ActiveCount(const void* target) const {
  int count = 0;
  for (const auto* list : {&tweens_, &added_}) {
    count += static_cast<int>(std::count_if(list->begin(), list->end(), [target](const auto& tween) {
      return Live(*tween) && (target == nullptr || tween->target == target);
    }));
  }
  return count;
}

void TweenManager::RunPhase(LoopPhase phase) {
  if (phase == LoopPhase::Update) Update();
}

void TweenManager::Update() {
  tweens_.insert(tweens_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
  added_.clear();
  const double scaled = Time::deltaTime();
  const double unscaled = Time::unscaledDeltaTime();
  // Tweens added by callbacks go to added_, so this range stays fixed.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (!tween->nested()) tween->Advance(tween->unscaled ? unscaled : scaled);
  }
  // Nested tweens leave with their callbacks intact, since their sequence still needs them; killed
  // ones drop theirs and whatever those captured.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& tween) {
    if (tween->nested()) return true;  // its sequence runs it now
    if (!tween->killed()) return false;
    tween->ReleaseCallbacks();
    return true;
  });
}

void TweenManager::Reset() {
  for (auto* list : {&tweens_, &added_}) {
    for (auto& tween : *list) {
      // Nested tweens are left to their sequence. No onKill runs for the others, as Discard calls
      // nothing.
      if (!tween->nested()) {
        tween->Discard();
        tween->ReleaseCallbacks();
      }
    }
    list->clear();
  }
}

}  // namespace Engine
