#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "runtime/interp/CrossBindingAdaptor.h"

namespace QZ {

// Scripted components of the hot-update layer: the engine's "Awake",
// "Start" and "Update" hooks go to the interpreted methods of those names
// (no parameter); nothing without them. The wrapper is added to its host
// object before it gets its interpreted object, so the Awake that runs at
// once is not forwarded; a wrapper made inactive gets its object before it
// wakes.
class BehaviourAdapter : public CrossBindingAdaptor {
 public:
  class Adaptor : public Engine::Behaviour, public CrossBindingAdaptorType {
   public:
    Adaptor() = default;

   protected:
    void Awake() override {
      if (ILInstance() != nullptr) awake_.Call(*this);
    }
    void Start() override { start_.Call(*this); }
    void Update() override { update_.Call(*this); }

   private:
    ForwardedMethod awake_{"Awake", 0};
    ForwardedMethod start_{"Start", 0};
    ForwardedMethod update_{"Update", 0};
  };

  std::vector<std::type_index> BaseNativeTypes() const override { return {typeid(Engine::Behaviour)}; }
  std::type_index AdaptorType() const override { return typeid(Adaptor); }
  // Adds the wrapper to `host` and then gives it `instance`.
  static Adaptor* CreateNativeInstance(InterpreterDomain& domain, std::shared_ptr<InterpretedInstance> instance,
                                    Engine::GameObject& host) {
    return AddWrapper<Adaptor>(host, domain, std::move(instance));
  }
};

}  // namespace QZ
