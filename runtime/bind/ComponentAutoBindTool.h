#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace QZ {

// Hands out, by index, components collected on a form by the authoring tool.
class ComponentAutoBindTool : public Engine::Behaviour {
 public:
  ENGINE_CLONEABLE(ComponentAutoBindTool)
  ComponentAutoBindTool() = default;

  std::vector<Engine::Ref<Engine::Component>> m_BindComs;

  // Null, with the engine error "索引无效" for an index outside the list or
  // "类型无效" for a component that is not a T (or is gone).
  template <class T>
  T* GetBindComponent(int index) const {
    Engine::Component* component = At(index);
    if (!component) return nullptr;
    T* typed = dynamic_cast<T*>(component);
    if (!typed) ReportWrongType();
    return typed;
  }

 protected:
  ComponentAutoBindTool(const ComponentAutoBindTool& other) : Behaviour(other), m_BindComs(other.m_BindComs) {}

 private:
  // The component at the index; null (and the fitting error) when none.
  Engine::Component* At(int index) const;
  static void ReportWrongType();
};

}  // namespace QZ
