#pragma once

#include "runtime/core/Record.h"
#include "runtime/log/QZDebug.h"

namespace Engine {
class Transform;
}

namespace QZ {

// The open-animation asset the form bases keep a reference to. It animates
// nothing: Open only logs.
class SimpleTweenAnimation {
 public:
  // Tween ease by the tween library's numbering; out-back by default.
  enum class Ease { Linear = 1, OutBack = 27 };

  void Init() {}
  void Close() {}
  void Open(Engine::Transform* /*transform*/) { QZDebug::Log("Open In SimpleTweenAnimation", "FFCC00"); }

  float time = 0.5f;
  Ease ease = Ease::OutBack;

  QZ_RECORD(SimpleTweenAnimation, QZ_FIELD(time), QZ_FIELD(ease))
};

}  // namespace QZ
