#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The lobby's home form with the elements its template must hold.
void RegisterHomeForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
