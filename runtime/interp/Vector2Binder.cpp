#include "runtime/interp/Vector2Binder.h"

#include "runtime/interp/NativeRedirection.h"

namespace QZ {

using Engine::Vector2;
using Engine::Vector3;

void Vector2Binder::ToRecord(const Vector2& value, ValueTypeRecord& record) const {
  record = {{value.x, value.y, 0.0f, 0.0f}, 2};
}

Vector2 Vector2Binder::FromRecord(const ValueTypeRecord& record) const { return {record.fields[0], record.fields[1]}; }

void Vector2Binder::RegisterRedirections(InterpreterDomain& domain) const {
  using NativeRedirection::Of;
  const auto add = [&domain](const char* name, InterpreterDomain::Redirection redirection) {
    domain.RegisterRedirection(std::string("Vector2.") + name, std::move(redirection));
  };
  add("+", Of(+[](Vector2 a, Vector2 b) { return a + b; }));
  add("-", Of(+[](Vector2 a, Vector2 b) { return a - b; }));
  add("*(Vector2,float)", Of(+[](Vector2 a, float k) { return a * k; }));
  add("*(float,Vector2)", Of(+[](float k, Vector2 a) { return k * a; }));
  add("/", Of(+[](Vector2 a, float k) { return a / k; }));
  add("negate", Of(+[](Vector2 a) { return -a; }));
  add("==", Of(+[](Vector2 a, Vector2 b) { return a == b; }));
  add("!=", Of(+[](Vector2 a, Vector2 b) { return !(a == b); }));
  add("Dot", Of(+[](Vector2 a, Vector2 b) { return Vector2::Dot(a, b); }));
  add("Distance", Of(+[](Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }));
  add("ctor(x,y)", Of(+[](float x, float y) { return Vector2{x, y}; }));
  add("magnitude", Of(+[](Vector2 a) { return a.magnitude(); }));
  add("sqrMagnitude", Of(+[](Vector2 a) { return a.sqrMagnitude(); }));
  add("normalized", Of(+[](Vector2 a) { return a.normalized(); }));
  add("one", Of(+[] { return Vector2::one(); }));
  add("zero", Of(+[] { return Vector2::zero(); }));
  add("fromVector3", Of(+[](Vector3 a) { return static_cast<Vector2>(a); }));
  add("toVector3", Of(+[](Vector2 a) { return Vector3(a); }));
}

}  // namespace QZ
