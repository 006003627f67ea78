#pragma once

#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

namespace TweenMath {

template <class T>
T Add(const T& a, const T& b) { return a + b; }
template <class T>
T Sub(const T& a, const T& b) { return a - b; }
template <class T>
T Scale(const T& a, float s) { return a * s; }

inline Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color Scale(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// Exact at both ends: e = 0 gives a, e = 1 gives b, bit for bit.
template <class T>
T Lerp(const T& a, const T& b, float e) {
  if (e == 0.0f) return a;
  if (e == 1.0f) return b;
  return Add(a, Scale(Sub(b, a), e));
}

}  // namespace TweenMath

// A tween of one value read and written through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Adjusts the captured start and an absolute (not relative) end value;
  // fast rotation wraps the angles.
  using Prepare = std::function<void(T& start, T& end)>;

  ValueTween(Getter getter, Setter setter, T endValue, double seconds, Prepare prepare = nullptr)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue), prepare_(std::move(prepare)) {
    duration = seconds;
  }

  void ReleaseCallbacks() override {
    TweenCore::ReleaseCallbacks();
    getter_ = nullptr;
    setter_ = nullptr;
    prepare_ = nullptr;
  }

 protected:
  void Startup() override {
    const T current = getter_ ? getter_() : endValue_;
    const T given = relative ? TweenMath::Add(current, endValue_) : endValue_;
    start_ = isFrom ? given : current;
    end_ = isFrom ? current : given;
    if (prepare_ && !relative) prepare_(start_, end_);
  }

  void RenderLoop(int loop, double, double to, bool) override {
    if (setter_) setter_(ValueAt(loop, EasedProgress(to)));
  }

 private:
  T ValueAt(int loop, float eased) const {
    if (loopType != LoopType::Incremental || loop == 0) return TweenMath::Lerp(start_, end_, eased);
    // Loop k runs from start + k * change to start + (k + 1) * change.
    const T change = TweenMath::Sub(end_, start_);
    const T from = TweenMath::Add(start_, TweenMath::Scale(change, static_cast<float>(loop)));
    const T to = TweenMath::Add(start_, TweenMath::Scale(change, static_cast<float>(loop + 1)));
    return TweenMath::Lerp(from, to, eased);
  }

  Getter getter_;
  Setter setter_;
  T endValue_;
  Prepare prepare_;
  T start_{};
  T end_{};
};

}  // namespace Engine
