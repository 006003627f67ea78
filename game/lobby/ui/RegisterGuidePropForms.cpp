/*
 * Describes the guide overlay, its touch node and the prop dialogs to the component registry,
 * pairing each class with a type name and listing the child paths its template has to contain. A
 * path alone asks for an element, while a second argument also names the component expected on it.
 */
#include "game/lobby/ui/RegisterGuidePropForms.h"

#include "engine/template/ComponentRegistry.h"
#include "game/lobby/ui/GuideForm.h"
#include "game/lobby/ui/GuideTouchNode.h"
#include "game/lobby/ui/PropGetForm.h"
#include "game/lobby/ui/PropReceiveForm.h"
#include "game/lobby/ui/PropUseForm.h"

namespace QZ::Main {

void RegisterGuidePropForms(Engine::ComponentRegistry& registry) {
  registry.Register<GuideForm>("GuideForm")
      .Requires("GuidePointTransform", "CanvasGroup")
      .Requires("GuidePointTransform/WriteTransform")
      .Requires("GuidePointTransform/WriteTransform/Finger", "Image")
      .Requires("GuidePointTransform/WriteTransform/Tip", "Text");
  registry.Register<GuideTouchNode>("GuideTouchNode");
  // Paths are plain text, so their spelling has to agree with the template: the title node here is
  // "Tltle", while the two dialogs below use "Title".
  registry.Register<PropGetForm>("PropGetForm")
      .Requires("Content")
      .Requires("Content/Tltle/BaseText", "Text")
      .Requires("Content/ButtonArea/GetBtn", "Button")
      .Requires("Content/ButtonArea/GetBtn/Text", "Text")
      .Requires("Content/ButtonArea/ADGetBtn", "Button")
      .Requires("Content/ButtonArea/ADGetBtn/Text", "Text")
      .Requires("Content/ButtonArea/HandIcon")
      .Requires("Content/Content/IconTemp", "Image")
      .Requires("Content/Content/IconTemp/Count", "Text");
  registry.Register<PropReceiveForm>("PropReceiveForm")
      .Requires("Content")
      .Requires("Content/Title/BaseText", "Text")
      .Requires("Content/ButtonArea/GetBtn", "Button")
      .Requires("Content/ButtonArea/GetBtn/Text", "Text")
      .Requires("Content/Content/IconTemp", "Image")
      .Requires("Content/Content/IconTemp/Count", "Text");
  // These eight paths are the ones PropUseForm::OnInit looks up, with the same component types. A
  // node renamed in the template has to be changed in both places.
  registry.Register<PropUseForm>("PropUseForm")
      .Requires("Content/Title/BaseText", "Text")
      .Requires("Content/Content/Text", "Text")
      .Requires("Content/Content/Icon", "Image")
      .Requires("Content/ButtonArea/Cancal", "Button")
      .Requires("Content/ButtonArea/Cancal/Text", "Text")
      .Requires("Content/ButtonArea/Sure", "Button")
      .Requires("Content/ButtonArea/Sure/Text", "Text")
      .Requires("Content/ButtonArea/Sure/AdIcon");
}

}  // namespace QZ::Main
