#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// Declares the game's component types that templates name (board squares
// and bases). Called at start-up and by the template checker.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
