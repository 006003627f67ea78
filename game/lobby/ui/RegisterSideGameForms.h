#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The lucky wheel, Dezod 7 and treasure-box forms and their components.
void RegisterSideGameForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
