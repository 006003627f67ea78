#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ {

// Lets templates place the runtime's widgets, its list, page and card views
// and its visual effects, with their authored fields.
void RegisterRuntimeComponents(Engine::ComponentRegistry& registry);

}  // namespace QZ
