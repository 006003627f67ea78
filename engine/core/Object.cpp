/*
 * Gives each Object a rising id and a life token it owns.
 */
#include "engine/core/Object.h"

namespace Engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++), life_(std::make_shared<int>(0)) {}

Object::~Object() = default;

}  // namespace Engine
