#pragma once

#include "engine/math/Quaternion.h"
#include "runtime/interp/ValueTypeBinder.h"

namespace QZ {

// Keeps quaternions on the domain's stack as (x, y, z, w). Redirections,
// each "Quaternion.<name>": "*(Quaternion,Quaternion)", "*(Quaternion,Vector3)"
// (the vector as a 3D-vector record), "==", "!=", "Dot", "Angle",
// "Euler(x,y,z)", "Euler(Vector3)", "ctor(x,y,z,w)", "eulerAngles", "identity".
class QuaternionBinder : public ValueTypeBinder<Engine::Quaternion> {
 public:
  void ToRecord(const Engine::Quaternion& value, ValueTypeRecord& record) const override;
  Engine::Quaternion FromRecord(const ValueTypeRecord& record) const override;
  void RegisterRedirections(InterpreterDomain& domain) const override;
};

}  // namespace QZ
