/*
 * Keeps the component types by name, each with its field readers, and fills itself with the
 * engine's own types on first use. Lookups return nullptr for an unknown name.
 */
#include "engine/template/ComponentRegistry.h"

#include "engine/template/EngineComponents.h"

namespace Engine {

const FieldReader* ComponentType::FindField(const std::string& field) const {
  const auto it = fields_.find(field);
  return it == fields_.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::Instance() {
  // Stored before the engine's types are declared, so that a registration
  // that looks the registry up again finds this same object.
  static ComponentRegistry* registry = nullptr;
  if (!registry) {
    static ComponentRegistry instance;
    registry = &instance;
    RegisterEngineComponents(instance);
  }
  return *registry;
}

// Registering a name again destroys the earlier ComponentType, so pointers that Find gave out for
// it end there; readers copied by Extends are unaffected.
ComponentType& ComponentRegistry::Slot(const std::string& typeName) {
  auto type = std::make_unique<ComponentType>();
  type->name_ = typeName;
  ComponentType& slot = *type;
  types_[typeName] = std::move(type);
  return slot;
}

const ComponentType* ComponentRegistry::Find(const std::string& typeName) const {
  const auto it = types_.find(typeName);
  return it == types_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::typeNames() const {
  std::vector<std::string> names;
  names.reserve(types_.size());
  // Names come out sorted, as types_ is a std::map.
  for (const auto& [name, type] : types_) names.push_back(name);
  return names;
}

}  // namespace Engine
