#pragma once

namespace Engine {

class ComponentRegistry;

// Declares the world component types and their template fields: Camera,
// SpriteRenderer, BoxCollider2D, CircleCollider2D, ParticleSystem,
// ParticleSystemRenderer, Animator, SkeletonAnimation, SpriteFrameAnimation
// (and the abstract "Renderer" whose fields the renderers share).
void RegisterWorldComponents(ComponentRegistry& registry);

}  // namespace Engine
