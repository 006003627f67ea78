#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace QZ::Hotfix {

// The template names of the layer's hosts: "HFUGuiFormHost" (form templates,
// field "m_HotfixUGuiFormName") and "HFMonoHost" (field "m_HotfixScriptName").
// A name the layer has no class for fails the template.
void RegisterHotfixComponents(Engine::ComponentRegistry& registry);

}  // namespace QZ::Hotfix
