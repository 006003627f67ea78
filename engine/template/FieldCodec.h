#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/core/JsonNumbers.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/template/FieldContext.h"
#include "engine/template/TemplateJson.h"

namespace Engine {

class TemplateAsset;

// How a field value of type V is read from its JSON form:
//   static bool Read(const TemplateJson& json, FieldContext& ctx, V& out);
// returning false after ctx.Fail (or while ctx.waiting()). Specialize it for a
// type of your own to make it usable in ComponentTypeBuilder::Field.
//
// Forms: bool; numbers; strings; enums as their number; Color as [r,g,b(,a)]
// (0..1) or "#RRGGBB(AA)"; Vector2/3/4 and Rect as arrays; Quaternion as Euler
// degrees [x,y,z]; assets as paths (see FieldContext); Ref<T> of a node or
// component as a node path; AnimationClip inline or as a reference; lists as
// arrays; string maps (ordered pairs or maps) as objects. null is "none" for
// pointers and Refs.
template <class V, class Enable = void>
struct FieldCodec;

template <class V>
bool ReadField(const TemplateJson& json, FieldContext& ctx, V& out) {
  return FieldCodec<V>::Read(json, ctx, out);
}

// Colour from "#RRGGBB" or "#RRGGBBAA"; false when malformed.
bool ParseHtmlColor(const std::string& text, Color& out);
// Reads n floats from an array of exactly n numbers.
bool ReadFloats(const TemplateJson& json, FieldContext& ctx, float* out, int n);

template <>
struct FieldCodec<bool> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, bool& out) {
    if (!j.is_boolean()) return ctx.Fail("expected true or false");
    out = j.get<bool>();
    return true;
  }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, V& out) {
    if (!j.is_number()) return ctx.Fail("expected a whole number");
    const auto v = NumberAs<V>(j);
    if (!v) return ctx.Fail("expected a whole number in range");
    out = *v;
    return true;
  }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, V& out) {
    if (!j.is_number()) return ctx.Fail("expected a number");
    const auto v = NumberAs<V>(j);
    if (!v) return ctx.Fail("expected a finite number in range");
    out = *v;
    return true;
  }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, V& out) {
    std::underlying_type_t<V> raw{};
    if (!FieldCodec<std::underlying_type_t<V>>::Read(j, ctx, raw)) return false;
    out = static_cast<V>(raw);
    return true;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, std::string& out) {
    if (!j.is_string()) return ctx.Fail("expected a text");
    out = j.get<std::string>();
    return true;
  }
};

template <>
struct FieldCodec<Color> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Color& out);
};
template <>
struct FieldCodec<Vector2> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Vector2& out) { return ReadFloats(j, ctx, &out.x, 2); }
};
template <>
struct FieldCodec<Vector3> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Vector3& out) { return ReadFloats(j, ctx, &out.x, 3); }
};
template <>
struct FieldCodec<Vector4> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Vector4& out) { return ReadFloats(j, ctx, &out.x, 4); }
};
template <>
struct FieldCodec<Rect> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Rect& out) { return ReadFloats(j, ctx, &out.x, 4); }
};
template <>
struct FieldCodec<Quaternion> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Quaternion& out) {
    Vector3 euler;
    if (!ReadFloats(j, ctx, &euler.x, 3)) return false;
    out = Quaternion::Euler(euler);
    return true;
  }
};

// Assets by path; null is none.
template <class A, A* (FieldContext::*Resolve)(const std::string&)>
struct AssetPathCodec {
  static bool Read(const TemplateJson& j, FieldContext& ctx, A*& out) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if (!j.is_string()) return ctx.Fail("expected an asset path");
    out = (ctx.*Resolve)(j.get<std::string>());
    return out != nullptr;
  }
};
template <>
struct FieldCodec<Sprite*> : AssetPathCodec<Sprite, &FieldContext::ResolveSprite> {};
template <>
struct FieldCodec<Texture*> : AssetPathCodec<Texture, &FieldContext::ResolveTexture> {};
template <>
struct FieldCodec<Material*> : AssetPathCodec<Material, &FieldContext::ResolveMaterial> {};
template <>
struct FieldCodec<Font*> : AssetPathCodec<Font, &FieldContext::ResolveFont> {};
template <>
struct FieldCodec<AudioClip*> : AssetPathCodec<AudioClip, &FieldContext::ResolveAudioClip> {};
template <>
struct FieldCodec<TextAsset*> : AssetPathCodec<TextAsset, &FieldContext::ResolveTextAsset> {};
template <>
struct FieldCodec<TemplateAsset*> : AssetPathCodec<TemplateAsset, &FieldContext::ResolveTemplate> {};

// Read-only asset pointers, for setters taking `const Sprite*` and the like.
template <class A>
struct FieldCodec<const A*, std::enable_if_t<std::is_base_of_v<Object, A>>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, const A*& out) {
    A* value = nullptr;
    if (!FieldCodec<A*>::Read(j, ctx, value)) return false;
    out = value;
    return true;
  }
};

// A clip given inline ({"name", "length", "loop", "frames", "curves",
// "events"}) or by reference ("Path.anim.json#Clip").
template <>
struct FieldCodec<AnimationClip> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, AnimationClip& out);
};

// A node or a component of a node of the same template, by node path; for a
// component type the node's first component of that type.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Ref<T>& out) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) {
      if (!j.is_string()) return ctx.Fail("expected a node path");
      GameObject* node = ctx.ResolveNode(j.get<std::string>());
      if (!node) return false;
      if constexpr (std::is_same_v<T, GameObject>) {
        out = Ref<T>(node);
      } else {
        T* component = node->GetComponent<T>();
        if (!component) return ctx.Fail("node '" + j.get<std::string>() + "' has no component of the field's type");
        out = Ref<T>(component);
      }
      return true;
    } else {
      T* asset = nullptr;
      if (!FieldCodec<T*>::Read(j, ctx, asset)) return false;
      out = Ref<T>(asset);
      return true;
    }
  }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, std::vector<V>& out) {
    if (!j.is_array()) return ctx.Fail("expected a list");
    std::vector<V> items;
    items.reserve(j.size());
    for (const auto& item : j) {
      V value{};
      if (!FieldCodec<V>::Read(item, ctx, value)) return false;
      items.push_back(std::move(value));
    }
    out = std::move(items);
    return true;
  }
};

// A string-keyed dictionary in authored order.
template <class V>
struct FieldCodec<std::vector<std::pair<std::string, V>>> {
  static bool Read(const TemplateJson& j, FieldContext& ctx, std::vector<std::pair<std::string, V>>& out) {
    if (!j.is_object()) return ctx.Fail("expected an object of named values");
    std::vector<std::pair<std::string, V>> items;
    for (const auto& [key, item] : j.items()) {
      V value{};
      if (!FieldCodec<V>::Read(item, ctx, value)) return false;
      items.emplace_back(key, std::move(value));
    }
    out = std::move(items);
    return true;
  }
};

template <class Map>
struct StringMapCodec {
  static bool Read(const TemplateJson& j, FieldContext& ctx, Map& out) {
    if (!j.is_object()) return ctx.Fail("expected an object of named values");
    Map items;
    for (const auto& [key, item] : j.items()) {
      typename Map::mapped_type value{};
      if (!FieldCodec<typename Map::mapped_type>::Read(item, ctx, value)) return false;
      items[key] = std::move(value);
    }
    out = std::move(items);
    return true;
  }
};
template <class V>
struct FieldCodec<std::map<std::string, V>> : StringMapCodec<std::map<std::string, V>> {};
template <class V>
struct FieldCodec<std::unordered_map<std::string, V>> : StringMapCodec<std::unordered_map<std::string, V>> {};

}  // namespace Engine
