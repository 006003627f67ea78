/*
 * Builds value tweens and hands them to TweenManager, which runs them from then on. Both forms of
 * To and Value end in the overload that takes an owner. The kill and count calls forward to the
 * manager, where a null target matches every live tween.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

template <class T>
Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T to, float duration) {
  return To<T>(nullptr, std::move(getter), std::move(setter), to, duration);
}

template <class T>
Tween To(const Object* owner, std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T to,
         float duration) {
  // A negative duration is raised to 0.
  return TweenManager::Launch(
      std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, std::max(0.0f, duration)), owner);
}

// The template bodies live here, so each value type must be instantiated here too; To with another
// type would not link.
#define LUDO_TWEEN_VALUE_TYPE(T)                                                                              \
  template Tween To<T>(std::type_identity_t<Getter<T>>, std::type_identity_t<Setter<T>>, T, float);          \
  template Tween To<T>(const Object*, std::type_identity_t<Getter<T>>, std::type_identity_t<Setter<T>>, T, \
                       float);
LUDO_TWEEN_VALUE_TYPE(float)
LUDO_TWEEN_VALUE_TYPE(Vector2)
LUDO_TWEEN_VALUE_TYPE(Vector3)
LUDO_TWEEN_VALUE_TYPE(Color)
#undef LUDO_TWEEN_VALUE_TYPE

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // The constant getter makes `from` the captured start.
  return To<float>([from] { return from; }, [fn = std::move(onValue)](float v) { if (fn) fn(v); }, to, duration);
}

int KillAll(const void* target, bool complete) {
  // Null must be stopped here, or the manager would kill every tween.
  return target ? TweenManager::Instance().KillAll(target, complete) : 0;
}

int KillEverything(bool complete) { return TweenManager::Instance().KillAll(nullptr, complete); }

int ActiveCount(const void* target) { return TweenManager::Instance().ActiveCount(target); }

bool IsTweening(const void* target) { return target && ActiveCount(target) > 0; }

}  // namespace Engine::Tweens
