/*
 * Reads and writes the engine's vectors as JSON objects such as {"x":1,"y":2,"z":3}, by
 * specialising JsonValue for each of them.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "runtime/core/RecordJson.h"

// Engine value types in records, as the engine's serializer writes them:
// an object with one member per component.
namespace QZ::Record {

template <>
struct JsonValue<Engine::Vector3> {
  static void Write(Json& out, const Engine::Vector3& v, Mapping m) {
    out = Json::object();
    WriteValue(out["x"], v.x, m);
    WriteValue(out["y"], v.y, m);
    WriteValue(out["z"], v.z, m);
  }
  static bool Read(const Json& in, Engine::Vector3& v, Mapping m) {
    if (!in.is_object()) return false;
    bool ok = true;
    // ReadValue stands before "&& ok", so a bad component does not stop the later ones from being
    // read. An absent component keeps its value without failing: {"x":1} over (4,5,6) gives
    // (1,5,6).
    if (in.contains("x")) ok = ReadValue(in["x"], v.x, m) && ok;
    if (in.contains("y")) ok = ReadValue(in["y"], v.y, m) && ok;
    if (in.contains("z")) ok = ReadValue(in["z"], v.z, m) && ok;
    return ok;
  }
};

template <>
struct JsonValue<Engine::Vector2> {
  static void Write(Json& out, const Engine::Vector2& v, Mapping m) {
    out = Json::object();
    WriteValue(out["x"], v.x, m);
    WriteValue(out["y"], v.y, m);
  }
  static bool Read(const Json& in, Engine::Vector2& v, Mapping m) {
    if (!in.is_object()) return false;
    bool ok = true;
    // As with Vector3, a false result can leave v partly filled, so a caller that needs the old
    // value must keep a copy.
    if (in.contains("x")) ok = ReadValue(in["x"], v.x, m) && ok;
    if (in.contains("y")) ok = ReadValue(in["y"], v.y, m) && ok;
    return ok;
  }
};

}  // namespace QZ::Record
