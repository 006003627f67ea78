#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Main {

// The reward choice and receive dialogs and the task and achievement lists,
// with the elements their templates must hold.
void RegisterRewardForms(Engine::ComponentRegistry& registry);

}  // namespace QZ::Main
