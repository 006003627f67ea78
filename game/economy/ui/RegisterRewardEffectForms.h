#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The reward fly effect and the level-up banner, with the element paths
// their templates must hold.
void RegisterRewardEffectForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
