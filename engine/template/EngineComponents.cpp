/*
 * Fills the component registry with the engine's types, tying JSON field names to the setters that
 * the template builder later reaches through the registry. The scene types are listed here; the UI
 * and world types come from their own subsystems' functions.
 */
#include "engine/template/EngineComponents.h"

#include "engine/scene/RectTransform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/world/RegisterWorldComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterSceneComponents(registry);
  RegisterUiComponents(registry);
  RegisterWorldComponents(registry);
}

// NodeBuilder::Build looks these two types up by the literal names used here, so a rename has to
// happen in both places.
void RegisterSceneComponents(ComponentRegistry& registry) {
  registry.Register<Transform>("Transform")
      .Field("position", &Transform::SetLocalPosition)
      .Field("rotation", &Transform::SetLocalEulerAngles)
      .Field("scale", &Transform::SetLocalScale);
  registry.Register<RectTransform>("RectTransform")
      .Field("rotation", &Transform::SetLocalEulerAngles)
      .Field("scale", &Transform::SetLocalScale)
      .Field("anchorMin", &RectTransform::SetAnchorMin)
      .Field("anchorMax", &RectTransform::SetAnchorMax)
      .Field("pivot", &RectTransform::SetPivot)
      .Field("sizeDelta", &RectTransform::SetSizeDelta)
      .Custom("anchoredPosition", [](RectTransform& rect, const TemplateJson& j, FieldContext& ctx) {
        // [x, y] or [x, y, z]
        Vector3 position;
        // Two values go to the 2D setter. Everything else goes to the Vector3 reader, which wants
        // exactly three numbers, so a list of four is reported and no setter runs.
        if (j.is_array() && j.size() == 2) {
          if (!ReadFloats(j, ctx, &position.x, 2)) return false;
          rect.SetAnchoredPosition({position.x, position.y});
          return true;
        }
        if (!ReadField(j, ctx, position)) return false;
        rect.SetAnchoredPosition3D(position);
        return true;
      });
}

}  // namespace Engine
