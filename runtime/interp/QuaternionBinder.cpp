#include "runtime/interp/QuaternionBinder.h"

#include "runtime/interp/NativeRedirection.h"

namespace QZ {

using Engine::Quaternion;
using Engine::Vector3;

void QuaternionBinder::ToRecord(const Quaternion& value, ValueTypeRecord& record) const {
  record = {{value.x, value.y, value.z, value.w}, 4};
}

Quaternion QuaternionBinder::FromRecord(const ValueTypeRecord& record) const {
  return {record.fields[0], record.fields[1], record.fields[2], record.fields[3]};
}

void QuaternionBinder::RegisterRedirections(InterpreterDomain& domain) const {
  using NativeRedirection::Of;
  const auto add = [&domain](const char* name, InterpreterDomain::Redirection redirection) {
    domain.RegisterRedirection(std::string("Quaternion.") + name, std::move(redirection));
  };
  add("*(Quaternion,Quaternion)", Of(+[](Quaternion a, Quaternion b) { return a * b; }));
  add("*(Quaternion,Vector3)", Of(+[](Quaternion a, Vector3 v) { return a * v; }));
  add("==", Of(+[](Quaternion a, Quaternion b) { return a == b; }));
  add("!=", Of(+[](Quaternion a, Quaternion b) { return !(a == b); }));
  add("Dot", Of(+[](Quaternion a, Quaternion b) { return Quaternion::Dot(a, b); }));
  add("Angle", Of(+[](Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }));
  add("Euler(x,y,z)", Of(+[](float x, float y, float z) { return Quaternion::Euler(x, y, z); }));
  add("Euler(Vector3)", Of(+[](Vector3 angles) { return Quaternion::Euler(angles); }));
  add("ctor(x,y,z,w)", Of(+[](float x, float y, float z, float w) { return Quaternion{x, y, z, w}; }));
  add("eulerAngles", Of(+[](Quaternion a) { return a.eulerAngles(); }));
  add("identity", Of(+[] { return Quaternion::identity(); }));
}

}  // namespace QZ
