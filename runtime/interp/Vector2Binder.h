#pragma once

#include "engine/math/Vector2.h"
#include "runtime/interp/ValueTypeBinder.h"

namespace QZ {

// Keeps 2D vectors on the domain's stack as (x, y). Redirections, each
// "Vector2.<name>": "+", "-", "*(Vector2,float)", "*(float,Vector2)",
// "/", "negate", "==", "!=", "Dot", "Distance", "ctor(x,y)", "magnitude",
// "sqrMagnitude", "normalized", "one", "zero", "fromVector3", "toVector3".
class Vector2Binder : public ValueTypeBinder<Engine::Vector2> {
 public:
  void ToRecord(const Engine::Vector2& value, ValueTypeRecord& record) const override;
  Engine::Vector2 FromRecord(const ValueTypeRecord& record) const override;
  void RegisterRedirections(InterpreterDomain& domain) const override;
};

}  // namespace QZ
