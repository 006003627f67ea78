/*
 * Tells the component registry which widgets a template may name and which of their members it may
 * fill. Each registration ties a type to a string, and each Field ties a string to a member
 * pointer. The codec at the top supplies the reading of dictionary fields such as
 * QZDictionaryControl's m_Value, handing each value on to the codec of its own type.
 */
#include "runtime/ui/RegisterRuntimeWidgets.h"

#include "engine/template/ComponentRegistry.h"
#include "runtime/ui/GraphicRaycastGuide.h"
#include "runtime/ui/GraphicRect.h"
#include "runtime/ui/InputFieldReactive.h"
#include "runtime/ui/LinkImageText.h"
#include "runtime/ui/QZArrayControl.h"
#include "runtime/ui/QZDictionaryControl.h"
#include "runtime/ui/ScreenShot.h"
#include "runtime/ui/UIAlphaButton.h"
#include "runtime/ui/UIDepth.h"
#include "runtime/ui/UIHorizontal.h"
#include "runtime/ui/UIPolygonButton.h"
#include "runtime/ui/UIVertical.h"

namespace Engine {

// An inspector dictionary as an object of named values, in authored order.
template <class V>
struct FieldCodec<QZ::QZInspectorDictionary<V>> {
  // Collects into a local dictionary and moves it to out only at the end, so a value that fails
  // leaves out as it was. This is stricter than the dictionary's JsonValue reader, which goes on
  // past a bad value and still stores the result.
  static bool Read(const TemplateJson& j, FieldContext& ctx, QZ::QZInspectorDictionary<V>& out) {
    if (!j.is_object()) return ctx.Fail("expected an object of named values");
    QZ::QZInspectorDictionary<V> items;
    for (const auto& [key, item] : j.items()) {
      V value{};
      if (!FieldCodec<V>::Read(item, ctx, value)) return false;
      items.Set(key, std::move(value));
    }
    out = std::move(items);
    return true;
  }
};

}  // namespace Engine

namespace QZ {

namespace {

// T needs all nine members under these names, or the call does not compile. The strings are
// separate from the members, so renaming a member leaves its registered name unchanged.
template <class T>
void RegisterGridList(Engine::ComponentRegistry& registry, const char* name) {
  registry.Register<T>(name)
      .Field("itemWidth", &T::itemWidth)
      .Field("itemHeight", &T::itemHeight)
      .Field("columnCount", &T::columnCount)
      .Field("rowCount", &T::rowCount)
      .Field("offsetX", &T::offsetX)
      .Field("offsetY", &T::offsetY)
      .Field("scrollRect", &T::scrollRect)
      .Field("itemParent", &T::itemParent)
      .Field("itemObj", &T::itemObj);
}

}  // namespace

void RegisterRuntimeWidgets(Engine::ComponentRegistry& registry) {
  registry.Register<UIAlphaButton>("UIAlphaButton");
  // Extends names the base by its string; Image, Graphic and Text are not registered by this
  // function.
  registry.Register<UIPolygonButton>("UIPolygonButton").Extends("Image");
  registry.Register<GraphicRect>("GraphicRect").Extends("Graphic");
  registry.Register<GameCore::GraphicRaycastGuide>("GraphicRaycastGuide");
  registry.Register<InputFieldReactive>("InputFieldReactive").Field("m_InputField", &InputFieldReactive::m_InputField);
  registry.Register<UIDepth>("UIDepth").Field("order", &UIDepth::order).Field("isUI", &UIDepth::isUI);
  registry.Register<LinkImageText>("LinkImageText").Extends("Text");
  RegisterGridList<UIVertical>(registry, "UIVertical");
  RegisterGridList<UIHorizontal>(registry, "UIHorizontal");
  registry.Register<QZArrayControl>("QZArrayControl").Field("mValue", &QZArrayControl::mValue);
  registry.Register<QZDictionaryControl>("QZDictionaryControl").Field("m_Value", &QZDictionaryControl::m_Value);
  registry.Register<ScreenShot>("ScreenShot").Field("Path", &ScreenShot::Path).Field("SuperSize", &ScreenShot::SuperSize);
}

}  // namespace QZ
