#pragma once

#include "engine/math/Vector3.h"
#include "runtime/interp/ValueTypeBinder.h"

namespace QZ {

// Keeps 3D vectors on the domain's stack as (x, y, z). Redirections, each
// "Vector3.<name>": "+", "-", "*(Vector3,float)", "*(float,Vector3)",
// "/", "negate", "==", "!=", "Dot", "Distance", "Cross", "ctor(x,y,z)",
// "ctor(x,y)", "magnitude", "sqrMagnitude", "normalized", "one", "zero".
class Vector3Binder : public ValueTypeBinder<Engine::Vector3> {
 public:
  void ToRecord(const Engine::Vector3& value, ValueTypeRecord& record) const override;
  Engine::Vector3 FromRecord(const ValueTypeRecord& record) const override;
  void RegisterRedirections(InterpreterDomain& domain) const override;
};

}  // namespace QZ
