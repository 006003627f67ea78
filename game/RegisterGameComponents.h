#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// Declares the game's component types that templates name (board squares
// and bases) and the runtime's views and effects. Called at start-up and
// by the template checker.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
