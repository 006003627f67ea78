#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The slot bonus, the settings and language screens and the profile
// screens, with their widgets and the elements their templates must hold.
void RegisterLobbyForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
