#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ {

// Declares the runtime's widgets that form templates may carry (buttons by
// alpha or polygon, click catchers, sorting depth, link texts, grid lists,
// transform lists and dictionaries).
void RegisterRuntimeWidgets(Engine::ComponentRegistry& registry);

}  // namespace QZ
