#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The tutorial overlay, its touch node and the three prop dialogs, with the
// elements their templates must hold.
void RegisterGuidePropForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
