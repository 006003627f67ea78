/*
 * Maps template fields onto world components: each registry entry names a component type and pairs
 * field names with a setter, a data member or a custom reader. Nested data such as clips, animator
 * controllers and particle modules goes through the Read helpers, which return false when a value
 * cannot be read. The readers of clips, controllers and particle values fill a local first and
 * touch their output only after the whole value was read. "Renderer" is registered ahead of the
 * renderer types that extend it.
 */
#include "engine/world/RegisterWorldComponents.h"

#include <memory>

#include "engine/template/ComponentRegistry.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SkeletonAnimation.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteFrameAnimation.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

namespace {

// A clip inline or by reference, with its sprite frames resolved.
bool ReadSpriteClip(const TemplateJson& j, FieldContext& ctx, SpriteClip& out) {
  // Built in a local, so a clip that stops at its third frame leaves `out` as it was, not with two
  // sprites.
  SpriteClip clip;
  if (!ReadField(j, ctx, clip.clip)) return false;
  for (const std::string& path : clip.clip.frames) {
    // A null sprite may only mean that its atlas is still loading, in which case no failure is
    // recorded. Callers therefore pass this false on as it is and add no message of their own.
    Sprite* sprite = ctx.ResolveSprite(path);
    if (!sprite) return false;  // failed, or waiting for its atlas
    // One sprite is added per path, in order, so sprites[i] belongs to clip.frames[i].
    clip.sprites.emplace_back(sprite);
  }
  out = std::move(clip);
  return true;
}

// All or nothing: one clip that fails or still waits drops the whole list. An empty array is valid
// and gives an empty list.
bool ReadSpriteClips(const TemplateJson& j, FieldContext& ctx, std::vector<SpriteClip>& out) {
  if (!j.is_array()) return ctx.Fail("expected a list of clips");
  std::vector<SpriteClip> clips;
  for (const TemplateJson& item : j) {
    SpriteClip clip;
    if (!ReadSpriteClip(item, ctx, clip)) return false;
    clips.push_back(std::move(clip));
  }
  out = std::move(clips);
  return true;
}

// An optional member of an object; false after ctx.Fail when it is malformed.
template <class V>
bool ReadMember(const TemplateJson& object, const char* key, FieldContext& ctx, V& out) {
  // A missing key counts as success and leaves `out` alone, so the initial value in the target
  // struct serves as the default.
  const auto it = object.find(key);
  return it == object.end() || ReadField(*it, ctx, out);
}

// Fails with `message` unless a reader failed already.
bool FailOnce(FieldContext& ctx, const std::string& message) { return ctx.failed() ? false : ctx.Fail(message); }

// Matches the string against the listed names exactly, case included, and writes `out` only on a
// match.
template <class E>
bool ReadEnum(const TemplateJson& j, FieldContext& ctx, std::initializer_list<std::pair<const char*, E>> names, E& out) {
  // Must come first: the failure message at the end reads j as a string.
  if (!j.is_string()) return ctx.Fail("expected a name");
  for (const auto& [name, value] : names) {
    if (j == name) {
      out = value;
      return true;
    }
  }
  return ctx.Fail("unknown value '" + j.get<std::string>() + "'");
}

// The enum form of ReadMember: without the key, `out` keeps the value it had.
template <class E>
bool ReadEnumMember(const TemplateJson& object, const char* key, FieldContext& ctx,
                    std::initializer_list<std::pair<const char*, E>> names, E& out) {
  const auto it = object.find(key);
  return it == object.end() || ReadEnum(*it, ctx, names, out);
}

// Each member is optional, so {"parameter": "run"} alone keeps the default mode and threshold. The
// && chain stops at the first malformed member, whose reader has set the message.
bool ReadCondition(const TemplateJson& j, FieldContext& ctx, AnimatorCondition& out) {
  if (!j.is_object()) return ctx.Fail("a condition must be an object");
  using M = AnimatorConditionMode;
  return ReadEnumMember<M>(j, "mode", ctx,
                           {{"If", M::If}, {"IfNot", M::IfNot}, {"Greater", M::Greater}, {"Less", M::Less},
                            {"Equals", M::Equals}, {"NotEqual", M::NotEqual}},
                           out.mode) &&
         ReadMember(j, "parameter", ctx, out.parameter) && ReadMember(j, "threshold", ctx, out.threshold);
}

// {"clips": [...], "parameters": [{"name", "type", "default"}], "states":
// [{"name", "clip", "speed"}], "transitions": [{"from", "to", "conditions":
// [{"mode", "parameter", "threshold"}], "hasExitTime", "exitTime"}],
// "defaultState"}. A transition "from" "Any" (or without "from") leaves any state.
bool ReadController(const TemplateJson& j, FieldContext& ctx, AnimatorController& out) {
  if (!j.is_object()) return ctx.Fail("a controller must be an object");
  // The sections are read in order of dependence: states look up clips, conditions look up
  // parameters, and transitions look up states. Reading them in another order would reject valid
  // references. A transition may name a state listed later in "states", since that whole list is
  // in by then.
  AnimatorController c;
  // Returns without a message, because the clips may only be waiting for a sprite.
  if (const auto clips = j.find("clips"); clips != j.end() && !ReadSpriteClips(*clips, ctx, c.clips)) return false;
  using P = AnimatorParameterType;
  for (const TemplateJson& p : j.value("parameters", TemplateJson::array())) {
    AnimatorParameter parameter;
    // The object test comes first, since ReadMember searches j for a key. If a member is malformed
    // instead, FailOnce keeps the more precise message its reader recorded.
    if (!p.is_object() || !ReadMember(p, "name", ctx, parameter.name) ||
        !ReadEnumMember<P>(p, "type", ctx, {{"Float", P::Float}, {"Int", P::Int}, {"Bool", P::Bool}, {"Trigger", P::Trigger}},
                           parameter.type) ||
        !ReadMember(p, "default", ctx, parameter.defaultValue)) {
      return FailOnce(ctx, "a parameter must be an object");
    }
    c.parameters.push_back(parameter);
  }
  for (const TemplateJson& s : j.value("states", TemplateJson::array())) {
    AnimatorState state;
    if (!s.is_object() || !ReadMember(s, "name", ctx, state.name) || !ReadMember(s, "clip", ctx, state.clip) ||
        !ReadMember(s, "speed", ctx, state.speed)) {
      return FailOnce(ctx, "a state must be an object");
    }
    // A state without a clip is accepted. A named clip must be one of this controller's own, so a
    // misspelt name fails on load and not during play.
    if (!state.clip.empty() && !c.FindClip(state.clip)) return ctx.Fail("state '" + state.name + "' plays unknown clip '" + state.clip + "'");
    c.states.push_back(state);
  }
  for (const TemplateJson& t : j.value("transitions", TemplateJson::array())) {
    AnimatorTransition transition;
    if (!t.is_object() || !ReadMember(t, "from", ctx, transition.from) || !ReadMember(t, "to", ctx, transition.to) ||
        !ReadMember(t, "hasExitTime", ctx, transition.hasExitTime) || !ReadMember(t, "exitTime", ctx, transition.exitTime)) {
      return FailOnce(ctx, "a transition must be an object");
    }
    // Folds "Any" into the empty name that a missing "from" also gives, so later code has one form
    // to test. It also means that a state called "Any" cannot be chosen as the source.
    if (transition.from == "Any") transition.from.clear();
    for (const TemplateJson& condition : t.value("conditions", TemplateJson::array())) {
      AnimatorCondition parsed;
      if (!ReadCondition(condition, ctx, parsed)) return false;
      // Looks the name up among the parameters read above; a condition on an undeclared one fails
      // the whole controller.
      if (c.FindParameter(parsed.parameter) < 0) return ctx.Fail("unknown parameter '" + parsed.parameter + "'");
      transition.conditions.push_back(parsed);
    }
    // Unlike "from", the target has no wildcard: a missing "to" is looked up as the empty name.
    if (c.FindState(transition.to) < 0) return ctx.Fail("transition to unknown state '" + transition.to + "'");
    // An empty "from" stands for any state and must skip the lookup.
    if (!transition.from.empty() && c.FindState(transition.from) < 0) {
      return ctx.Fail("transition from unknown state '" + transition.from + "'");
    }
    c.transitions.push_back(std::move(transition));
  }
  if (!ReadMember(j, "defaultState", ctx, c.defaultState)) return false;
  // The default state is optional, but one that is named must exist.
  if (!c.defaultState.empty() && c.FindState(c.defaultState) < 0) {
    return ctx.Fail("unknown default state '" + c.defaultState + "'");
  }
  // Reached only when every reference was resolved, so a caller never gets a half-read controller.
  out = std::move(c);
  return true;
}

// A member of one of the particle system's modules.
template <class Module, class V>
auto ModuleField(Module ParticleSystem::*module, V Module::*member) {
  // Returns a reader that holds both member pointers and applies them in turn:
  // ModuleField(&PS::main, &Main::duration) writes ps.main.duration. V is deduced from the member,
  // which lets ReadField parse the right type.
  return [module, member](ParticleSystem& ps, const TemplateJson& j, FieldContext& ctx) {
    // Read into a temporary, so a malformed value leaves the module's setting unchanged.
    V value{};
    if (!ReadField(j, ctx, value)) return false;
    (ps.*module).*member = value;
    return true;
  };
}

// The base entry holds the shared fields once; each concrete renderer takes them through Extends
// and adds its own. A field added to "Renderer" therefore reaches all three.
void RegisterRenderers(ComponentRegistry& registry) {
  registry.Register<Renderer>("Renderer")
      .Field("enabled", &Behaviour::SetEnabled)
      .Custom("sortingLayerName",
              [](Renderer& r, const TemplateJson& j, FieldContext& ctx) {
                std::string name;
                if (!ReadField(j, ctx, name)) return false;
                // Tested here because SetSortingLayerName only logs an unknown name and keeps the
                // old layer, which would let the template load with the wrong sorting. The layers
                // must have been added before templates that name them are read.
                if (SortingLayer::NameToID(name) < 0) return ctx.Fail("unknown sorting layer '" + name + "'");
                r.SetSortingLayerName(name);
                return true;
              })
      .Field("sortingOrder", &Renderer::SetSortingOrder)
      .Field("material", &Renderer::SetSharedMaterial);
  registry.Register<SpriteRenderer>("SpriteRenderer")
      .Extends("Renderer")
      .Field("sprite", &SpriteRenderer::SetSprite)
      .Field("color", &SpriteRenderer::SetColor)
      .Field("flipX", &SpriteRenderer::SetFlipX)
      .Field("flipY", &SpriteRenderer::SetFlipY)
      .Enum("drawMode", &SpriteRenderer::SetDrawMode,
            {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}})
      .Field("size", &SpriteRenderer::SetSize);
  registry.Register<ParticleSystemRenderer>("ParticleSystemRenderer")
      .Extends("Renderer")
      .Field("sprite", &ParticleSystemRenderer::sprite);
  registry.Register<LineRenderer>("LineRenderer")
      .Extends("Renderer")
      .Field("positions", &LineRenderer::SetPositions)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// Templates list these settings flat, although they live in two modules of the component:
// "duration" goes to main and "burstCount" to emission.
void RegisterParticles(ComponentRegistry& registry) {
  using PS = ParticleSystem;
  using Main = PS::MainModule;
  using Emission = PS::EmissionModule;
  registry.Register<ParticleSystem>("ParticleSystem")
      .Field("enabled", &Behaviour::SetEnabled)
      .Custom("duration", ModuleField(&PS::main, &Main::duration))
      .Custom("loop", ModuleField(&PS::main, &Main::loop))
      .Custom("startDelay", ModuleField(&PS::main, &Main::startDelay))
      .Custom("startLifetime", ModuleField(&PS::main, &Main::startLifetime))
      .Custom("startSpeed", ModuleField(&PS::main, &Main::startSpeed))
      .Custom("startSize", ModuleField(&PS::main, &Main::startSize))
      .Custom("startColor", ModuleField(&PS::main, &Main::startColor))
      .Custom("playOnAwake", ModuleField(&PS::main, &Main::playOnAwake))
      .Custom("useUnscaledTime", ModuleField(&PS::main, &Main::useUnscaledTime))
      .Custom("maxParticles", ModuleField(&PS::main, &Main::maxParticles))
      .Custom("rateOverTime", ModuleField(&PS::emission, &Emission::rateOverTime))
      .Custom("burstCount", ModuleField(&PS::emission, &Emission::burstCount));
}

void RegisterAnimations(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator")
      .Field("enabled", &Behaviour::SetEnabled)
      .Field("speed", &Animator::speed)
      .Custom("updateMode",
              [](Animator& a, const TemplateJson& j, FieldContext& ctx) {
                // Writes straight into the component, which is fine on failure because ReadEnum
                // assigns only on a match.
                return ReadEnum<AnimatorUpdateMode>(
                    j, ctx, {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}},
                    a.updateMode);
              })
      .Custom("controller", [](Animator& a, const TemplateJson& j, FieldContext& ctx) {
        // Each read builds a controller of its own and hands it over only when complete; after a
        // failure the animator keeps what it had.
        auto controller = std::make_shared<AnimatorController>();
        if (!ReadController(j, ctx, *controller)) return false;
        a.SetController(std::move(controller));
        return true;
      });
  // Awake starts "animationName" only if the skeleton data is already set, so both fields have to
  // be applied before the component wakes.
  registry.Register<SkeletonAnimation>("SkeletonAnimation")
      .Field("enabled", &Behaviour::SetEnabled)
      .Custom("skeletonData",
              [](SkeletonAnimation& s, const TemplateJson& j, FieldContext& ctx) {
                // {"name", "animations": [clips]}
                if (!j.is_object()) return ctx.Fail("skeleton data must be an object");
                auto data = std::make_shared<SkeletonData>();
                if (!ReadMember(j, "name", ctx, data->name)) return false;
                // Without "animations" the data is still valid but has no clips, and looking up
                // any name in it gives nullptr.
                if (!ReadSpriteClips(j.value("animations", TemplateJson::array()), ctx, data->animations)) return false;
                s.SetSkeletonData(std::move(data));
                return true;
              })
      .Field("animationName", &SkeletonAnimation::animationName)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("unscaledTime", &SkeletonAnimation::unscaledTime);
  registry.Register<SpriteFrameAnimation>("SpriteFrameAnimation")
      .Field("enabled", &Behaviour::SetEnabled)
      .Field("sprites", &SpriteFrameAnimation::sprites)
      .Field("frameRate", &SpriteFrameAnimation::frameRate)
      .Field("loop", &SpriteFrameAnimation::loop)
      .Field("playOnAwake", &SpriteFrameAnimation::playOnAwake)
      .Field("unscaledTime", &SpriteFrameAnimation::unscaledTime);
}

}  // namespace

// The entry point; it registers the camera and the colliders itself and leaves the rest to the
// helpers above.
void RegisterWorldComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("enabled", &Behaviour::SetEnabled)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("rect", &Camera::rect)
      .Field("tag", &Camera::tag);
  // No shared collider entry is registered here, so both shapes list offset and isTrigger
  // themselves. A new common collider field has to be added to both.
  registry.Register<BoxCollider2D>("BoxCollider2D")
      .Field("enabled", &Behaviour::SetEnabled)
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("size", &BoxCollider2D::size);
  registry.Register<CircleCollider2D>("CircleCollider2D")
      .Field("enabled", &Behaviour::SetEnabled)
      .Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("radius", &CircleCollider2D::radius);
  RegisterRenderers(registry);
  RegisterParticles(registry);
  RegisterAnimations(registry);
}

}  // namespace Engine
