#include "runtime/interp/Vector3Binder.h"

#include "runtime/interp/NativeRedirection.h"

namespace QZ {

using Engine::Vector3;

void Vector3Binder::ToRecord(const Vector3& value, ValueTypeRecord& record) const {
  record = {{value.x, value.y, value.z, 0.0f}, 3};
}

Vector3 Vector3Binder::FromRecord(const ValueTypeRecord& record) const {
  return {record.fields[0], record.fields[1], record.fields[2]};
}

void Vector3Binder::RegisterRedirections(InterpreterDomain& domain) const {
  using NativeRedirection::Of;
  const auto add = [&domain](const char* name, InterpreterDomain::Redirection redirection) {
    domain.RegisterRedirection(std::string("Vector3.") + name, std::move(redirection));
  };
  add("+", Of(+[](Vector3 a, Vector3 b) { return a + b; }));
  add("-", Of(+[](Vector3 a, Vector3 b) { return a - b; }));
  add("*(Vector3,float)", Of(+[](Vector3 a, float k) { return a * k; }));
  add("*(float,Vector3)", Of(+[](float k, Vector3 a) { return k * a; }));
  add("/", Of(+[](Vector3 a, float k) { return a / k; }));
  add("negate", Of(+[](Vector3 a) { return -a; }));
  add("==", Of(+[](Vector3 a, Vector3 b) { return a == b; }));
  add("!=", Of(+[](Vector3 a, Vector3 b) { return !(a == b); }));
  add("Dot", Of(+[](Vector3 a, Vector3 b) { return Vector3::Dot(a, b); }));
  add("Distance", Of(+[](Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }));
  add("Cross", Of(+[](Vector3 a, Vector3 b) { return Vector3::Cross(a, b); }));
  add("ctor(x,y,z)", Of(+[](float x, float y, float z) { return Vector3{x, y, z}; }));
  add("ctor(x,y)", Of(+[](float x, float y) { return Vector3{x, y}; }));
  add("magnitude", Of(+[](Vector3 a) { return a.magnitude(); }));
  add("sqrMagnitude", Of(+[](Vector3 a) { return a.sqrMagnitude(); }));
  add("normalized", Of(+[](Vector3 a) { return a.normalized(); }));
  add("one", Of(+[] { return Vector3::one(); }));
  add("zero", Of(+[] { return Vector3::zero(); }));
}

}  // namespace QZ
