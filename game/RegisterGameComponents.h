#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// Declares the component types that the game's templates name: the
// runtime's widgets, views and effects, the board squares and bases, the
// forms and dialogs. Called at start-up and by the template checker.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
