#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "framework/entity/EntityLogic.h"

namespace Framework {

// The logic class an entity is shown with: EntityLogicType::Of<ChessLogic>().
class EntityLogicType {
 public:
  // No class; an entity cannot be shown with it.
  EntityLogicType() = default;

  template <class T>
  static EntityLogicType Of() {
    static_assert(std::is_base_of_v<EntityLogic, T>, "entity logic types derive from EntityLogic");
    return EntityLogicType(typeid(T), [](Engine::GameObject& object) -> EntityLogic* {
      return object.AddComponent<T>();
    });
  }

  bool IsValid() const { return add_ != nullptr; }
  const std::type_index& Type() const { return type_; }
  const char* Name() const { return type_.name(); }
  // Whether `logic` is exactly of this class.
  bool Matches(const EntityLogic& logic) const { return std::type_index(typeid(logic)) == type_; }
  EntityLogic* AddTo(Engine::GameObject& object) const { return add_ ? add_(object) : nullptr; }

  bool operator==(const EntityLogicType& other) const { return type_ == other.type_; }

 private:
  using Add = EntityLogic* (*)(Engine::GameObject&);
  EntityLogicType(const std::type_info& type, Add add) : type_(type), add_(add) {}

  std::type_index type_ = typeid(void);
  Add add_ = nullptr;
};

}  // namespace Framework
