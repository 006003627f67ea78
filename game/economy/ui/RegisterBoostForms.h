#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The progress booster, the lost-bet dialog and the flying red packet with
// the elements their templates must hold.
void RegisterBoostForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
