#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The floating bubble and the seven-day sign-in forms with the elements
// their templates must hold.
void RegisterLobbyRewardForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
