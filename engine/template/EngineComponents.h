#pragma once

namespace Engine {

class ComponentRegistry;

// Declares every component type of the engine. ComponentRegistry::Instance()
// calls it once; each subsystem's Register*Components call goes in here.
void RegisterEngineComponents(ComponentRegistry& registry);

// Transform and RectTransform: their fields are a node's "transform" and
// "rect" blocks.
void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace Engine
