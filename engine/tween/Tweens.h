#pragma once

#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Object;

// Making and finding tweens. A tween starts on the next frame of the loop
// (or later in the current frame when made before the tweens run) and is
// killed when it completes. Values: float, Vector2, Vector3, Color.
namespace Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(const T&)>;

// Tweens whatever the getter reads to `to` over `duration` seconds.
template <class T>
Tween To(std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T to, float duration);

// The same for a value of `owner`: the owner is the tween's target (for
// KillAll) and the tween ends silently once the owner is destroyed. Other
// modules build their shortcuts on this, e.g. an image fade:
//   return Tweens::To<float>(image, [image] { return image->color().a; },
//                            [image](float a) { image->SetAlpha(a); }, alpha, duration);
template <class T>
Tween To(const Object* owner, std::type_identity_t<Getter<T>> getter, std::type_identity_t<Setter<T>> setter, T to,
         float duration);

// A value of its own from `from` to `to`, handed to `onValue` every frame.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// Kills the free tweens and sequences whose target is `target`; returns how many.
int KillAll(const void* target, bool complete = false);
int KillEverything(bool complete = false);
int ActiveCount(const void* target = nullptr);
bool IsTweening(const void* target);

}  // namespace Tweens
}  // namespace Engine
