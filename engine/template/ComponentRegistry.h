#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/template/FieldCodec.h"
#include "engine/template/FieldContext.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

// Reads one field's JSON value into a component; false after ctx.Fail (the
// field is left as it was) or while ctx.waiting().
using FieldReader = std::function<bool(Component&, const TemplateJson&, FieldContext&)>;

class ComponentRegistry;

// A component type templates may name: how to add it to a node and how to
// read each of its fields.
class ComponentType {
 public:
  const std::string& name() const { return name_; }
  // False for abstract types, which only lend their fields to others.
  bool canAdd() const { return static_cast<bool>(add_); }
  Component* AddTo(GameObject& node) const { return add_ ? add_(node) : nullptr; }
  const FieldReader* FindField(const std::string& field) const;
  // Field names in the order they were declared.
  const std::vector<std::string>& fieldNames() const { return order_; }
  // Whether the component is of this type (or derives from it).
  bool IsInstance(const Component& component) const { return isInstance_ && isInstance_(component); }

  // Nodes a component of this type looks up below its own node: a path
  // and, unless empty, the registered type of a component the node carries.
  struct RequiredNode {
    std::string path;
    std::string componentType;
  };
  const std::vector<RequiredNode>& requiredNodes() const { return required_; }

 private:
  template <class T>
  friend class ComponentTypeBuilder;
  friend class ComponentRegistry;

  std::string name_;
  std::function<Component*(GameObject&)> add_;
  std::function<bool(const Component&)> isInstance_;
  std::vector<RequiredNode> required_;
  std::map<std::string, FieldReader> fields_;
  std::vector<std::string> order_;
};

// Declares the fields of a component type, one call per field:
//
//   registry.Register<Image>("Image")
//       .Extends("Graphic")                          // fields of a registered base
//       .Field("sprite", &Image::SetSprite)          // setter taking Sprite*
//       .Field("fillAmount", &Image::SetFillAmount)  // float
//       .Field("raycastTarget", &Image::raycastTarget)  // or a data member
//       .Enum("type", &Image::SetType, {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}})
//       .Custom("options", [](Image& c, const TemplateJson& j, FieldContext& ctx) { ...; return true; });
//
// Setters may take V or const V&, where V is any type FieldCodec reads
// (numbers, bool, strings, enums, Color, vectors, Rect, asset pointers, Ref<T>
// of nodes and components, AnimationClip, std::vector of those, string maps).
// A setter or member may belong to a base class of T.
template <class T>
class ComponentTypeBuilder {
 public:
  ComponentTypeBuilder(ComponentRegistry& registry, ComponentType& type) : registry_(&registry), type_(&type) {}

  template <class C, class Arg>
    requires std::is_base_of_v<C, T>
  ComponentTypeBuilder& Field(std::string name, void (C::*setter)(Arg)) {
    using V = std::remove_cvref_t<Arg>;
    return Add(std::move(name), [setter](T& c, const TemplateJson& j, FieldContext& ctx) {
      V value{};
      if (!ReadField(j, ctx, value)) return false;
      (c.*setter)(std::move(value));
      return true;
    });
  }

  template <class C, class V>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<V>)
  ComponentTypeBuilder& Field(std::string name, V C::*member) {
    return Add(std::move(name), [member](T& c, const TemplateJson& j, FieldContext& ctx) {
      V value{};
      if (!ReadField(j, ctx, value)) return false;
      c.*member = std::move(value);
      return true;
    });
  }

  // An enum field written as one of the given names (or as its number).
  template <class C, class E>
    requires(std::is_base_of_v<C, T> && std::is_enum_v<E>)
  ComponentTypeBuilder& Enum(std::string name, void (C::*setter)(E), std::initializer_list<std::pair<const char*, E>> names) {
    std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
    return Add(std::move(name), [setter, table](T& c, const TemplateJson& j, FieldContext& ctx) {
      E value{};
      if (j.is_string()) {
        const auto it = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == j.get<std::string>(); });
        if (it == table.end()) return ctx.Fail("unknown value '" + j.get<std::string>() + "'");
        value = it->second;
      } else if (!ReadField(j, ctx, value)) {
        return false;
      }
      (c.*setter)(value);
      return true;
    });
  }

  ComponentTypeBuilder& Custom(std::string name, std::function<bool(T&, const TemplateJson&, FieldContext&)> read) {
    return Add(std::move(name), std::move(read));
  }

  // Copies the fields declared so far for the registered type `baseType`
  // (usually an abstract base such as "Graphic"); unknown names are logged.
  ComponentTypeBuilder& Extends(const std::string& baseType);

  // A node the component looks up below its own, by path ("Main/Content/Text"),
  // with a component of the registered type `componentType` unless empty.
  // Templates without it fail the check.
  ComponentTypeBuilder& Requires(std::string path, std::string componentType = {}) {
    type_->required_.push_back({std::move(path), std::move(componentType)});
    return *this;
  }

  // Replaces the default way of adding the component (AddComponent<T>()).
  ComponentTypeBuilder& AddWith(std::function<T*(GameObject&)> add) {
    type_->add_ = [add = std::move(add)](GameObject& node) -> Component* { return add(node); };
    return *this;
  }

 private:
  ComponentTypeBuilder& Add(std::string name, std::function<bool(T&, const TemplateJson&, FieldContext&)> read) {
    if (!type_->fields_.contains(name)) type_->order_.push_back(name);
    type_->fields_[name] = [read = std::move(read)](Component& c, const TemplateJson& j, FieldContext& ctx) {
      T* typed = dynamic_cast<T*>(&c);
      if (!typed) return ctx.Fail("component is not of the field's type");
      return read(*typed, j, ctx);
    };
    return *this;
  }

  ComponentRegistry* registry_;
  ComponentType* type_;
};

// Every component type templates may name, by type name. Filled once by an
// explicit call chain (never by static initializers, which a linker may
// drop): Instance() runs RegisterEngineComponents() (EngineComponents.h) the
// first time it is used; each engine subsystem adds its own
// Register<Subsystem>Components(ComponentRegistry&) call there, and the layers
// above register their types with Instance().Register<T>(...) at start-up.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Declares (or declares again, replacing the earlier declaration) a type.
  template <class T>
  ComponentTypeBuilder<T> Register(const std::string& typeName) {
    static_assert(std::is_base_of_v<Component, T>, "Register needs a Component type");
    ComponentType& type = Slot(typeName);
    type.isInstance_ = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      type.add_ = [](GameObject& node) -> Component* { return node.AddComponent<T>(); };
    }
    return ComponentTypeBuilder<T>(*this, type);
  }

  const ComponentType* Find(const std::string& typeName) const;
  void Unregister(const std::string& typeName) { types_.erase(typeName); }
  std::vector<std::string> typeNames() const;

 private:
  template <class T>
  friend class ComponentTypeBuilder;

  ComponentRegistry() = default;
  // A fresh, empty declaration under `typeName`.
  ComponentType& Slot(const std::string& typeName);

  std::map<std::string, std::unique_ptr<ComponentType>> types_;
};

template <class T>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::Extends(const std::string& baseType) {
  const ComponentType* base = registry_->Find(baseType);
  if (!base) {
    Debug::LogError("Component type '" + type_->name_ + "' extends unknown type '" + baseType + "'");
    return *this;
  }
  for (const std::string& field : base->order_) {
    if (!type_->fields_.contains(field)) type_->order_.push_back(field);
    type_->fields_[field] = base->fields_.at(field);
  }
  return *this;
}

}  // namespace Engine
