#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The match screens' form logics with their template fields and the
// elements their templates must hold.
void RegisterMatchForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
