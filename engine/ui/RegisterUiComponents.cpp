/*
 * Binds the names used in templates to the setters and members of the UI components. Plain values
 * go through Field, named choices through Enum, references to other nodes through RefField, and
 * anything with its own JSON shape through a Custom reader that returns false on failure. Kinds
 * that share fields extend a base kind by name. Apart from the registry, one process-wide hook
 * lets animations put sprites on images.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventTrigger.h"
#include "engine/scene/RectTransform.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScreenCamera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/world/AnimationTargets.h"

namespace Engine {

namespace {

// A field naming a node of the template whose component of type R the
// setter takes (null for none).
template <class T, class R, class C>
ComponentTypeBuilder<T>& RefField(ComponentTypeBuilder<T>& builder, std::string name, void (C::*setter)(R*)) {
  // The setter is captured by value, so the reader does not depend on this call's frame. R is
  // deduced from the setter's parameter, which is why callers pass just a name and a setter; C is
  // separate from T so that a setter inherited from a base class fits too.
  return builder.Custom(std::move(name), [setter](T& c, const TemplateJson& j, FieldContext& ctx) {
    Ref<R> ref;
    // A failed read leaves the component as it was and passes the failure up.
    if (!ReadField(j, ctx, ref)) return false;
    (c.*setter)(ref.get());
    return true;
  });
}

// Graphic comes first, so its name is already registered when the kinds below extend it.
void RegisterGraphics(ComponentRegistry& registry) {
  registry.Register<Graphic>("Graphic")
      .Field("color", &Graphic::SetColor)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("material", &Graphic::SetMaterial);

  // The enum strings are the template format: renaming one breaks templates, while the C++
  // enumerators can be reordered freely. fillOrigin is the exception, a plain number read by fill
  // method: 1 is Right for Horizontal, Top for Vertical, TopLeft for Radial90, Left for Radial180
  // and Right for Radial360.
  registry.Register<Image>("Image")
      .Extends("Graphic")
      .Field("sprite", &Image::SetSprite)
      .Enum("type", &Image::SetType,
            {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
             {"Filled", Image::Type::Filled}})
      .Enum("fillMethod", &Image::SetFillMethod,
            {{"Horizontal", Image::FillMethod::Horizontal},
             {"Vertical", Image::FillMethod::Vertical},
             {"Radial90", Image::FillMethod::Radial90},
             {"Radial180", Image::FillMethod::Radial180},
             {"Radial360", Image::FillMethod::Radial360}})
      .Field("fillOrigin", &Image::SetFillOrigin)
      .Field("fillClockwise", &Image::SetFillClockwise)
      .Field("fillAmount", &Image::SetFillAmount)
      .Field("fillCenter", &Image::SetFillCenter)
      .Field("preserveAspect", &Image::SetPreserveAspect)
      .Field("alphaHitTestMinimumThreshold", &Image::SetAlphaHitTestMinimumThreshold);

  registry.Register<RawImage>("RawImage")
      .Extends("Graphic")
      .Field("texture", &RawImage::SetTexture)
      .Field("uvRect", &RawImage::SetUvRect);

  // Template names need not match the setters: "richText" feeds SetSupportRichText. Where a name
  // is missing from an enum list, adding the enumerator in C++ alone does not make it usable by
  // name here.
  registry.Register<Text>("Text")
      .Extends("Graphic")
      .Field("text", &Text::SetText)
      .Field("font", &Text::SetFont)
      .Field("fontSize", &Text::SetFontSize)
      .Enum("alignment", &Text::SetAlignment,
            {{"UpperLeft", TextAnchor::UpperLeft},
             {"UpperCenter", TextAnchor::UpperCenter},
             {"UpperRight", TextAnchor::UpperRight},
             {"MiddleLeft", TextAnchor::MiddleLeft},
             {"MiddleCenter", TextAnchor::MiddleCenter},
             {"MiddleRight", TextAnchor::MiddleRight},
             {"LowerLeft", TextAnchor::LowerLeft},
             {"LowerCenter", TextAnchor::LowerCenter},
             {"LowerRight", TextAnchor::LowerRight}})
      .Field("lineSpacing", &Text::SetLineSpacing)
      .Enum("horizontalOverflow", &Text::SetHorizontalOverflow,
            {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}})
      .Enum("verticalOverflow", &Text::SetVerticalOverflow,
            {{"Truncate", Text::VerticalWrapMode::Truncate}, {"Overflow", Text::VerticalWrapMode::Overflow}})
      .Field("richText", &Text::SetSupportRichText)
      .Enum("direction", &Text::SetDirection,
            {{"Visual", TextDirection::Visual},
             {"Auto", TextDirection::Auto},
             {"LeftToRight", TextDirection::LeftToRight},
             {"RightToLeft", TextDirection::RightToLeft}})
      .Field("resizeTextForBestFit", &Text::SetResizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::SetResizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::SetResizeTextMaxSize);
}

void RegisterCanvases(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas")
      .Enum("renderMode", &Canvas::SetRenderMode,
            {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
             {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
             {"WorldSpace", RenderMode::WorldSpace}})
      .Field("overrideSorting", &Canvas::SetOverrideSorting)
      .Field("sortingOrder", &Canvas::SetSortingOrder)
      .Field("planeDistance", &Canvas::SetPlaneDistance)
      .Custom("worldCamera", [](Canvas& canvas, const TemplateJson& j, FieldContext& ctx) {
        // The template names a node, not a component, so the camera is looked up among the node's
        // components.
        Ref<GameObject> node;
        if (!ReadField(j, ctx, node)) return false;
        Component* camera = nullptr;
        if (node) {
          for (Component* c : node->GetComponents<Component>()) {
            // ScreenCamera is tested for by cast, so any component class that derives from it will
            // do; the component pointer itself is what the canvas gets. The loop runs on after a
            // match, so the last camera on the node wins.
            if (dynamic_cast<ScreenCamera*>(c)) camera = c;
          }
          // A named node without a camera is an error, while an empty reference goes on and sets a
          // null camera.
          if (camera == nullptr) return ctx.Fail("node has no camera");
        }
        canvas.SetWorldCamera(camera);
        return true;
      });

  // These are data members written directly, with no setter run on load. Turning one into a
  // private field with a setter means changing its entry here as well.
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);

  // Here alpha goes through its setter, while the three flags are written straight to the members.
  registry.Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::SetAlpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  // Has no fields, but must be registered for templates to name it.
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
  registry.Register<RectMask2D>("RectMask2D");
}

void RegisterSelectables(ComponentRegistry& registry) {
  // The builder is kept in a variable because RefField takes it by non-const reference and so
  // cannot be chained onto the calls above. The same holds for the other builders kept in
  // variables below.
  auto selectable = registry.Register<Selectable>("Selectable")
                        .Field("interactable", &Selectable::SetInteractable)
                        .Field("transition", &Selectable::transition)
                        .Custom("colors", [](Selectable& s, const TemplateJson& j, FieldContext& ctx) {
                          if (!j.is_object()) return ctx.Fail("expected an object of colours");
                          // Starts from the present colours, so keys left out keep their values:
                          // an object with just "pressedColor" changes that one colour. Working on
                          // a copy also means that a bad entry leaves the component's colours as
                          // they were.
                          Selectable::ColorBlock block = s.colors;
                          // The pointers lead into the local copy, so the loop below fills `block`
                          // and not the component.
                          const std::pair<const char*, Color*> keys[] = {
                              {"normalColor", &block.normalColor},     {"highlightedColor", &block.highlightedColor},
                              {"pressedColor", &block.pressedColor},   {"selectedColor", &block.selectedColor},
                              {"disabledColor", &block.disabledColor},
                          };
                          for (const auto& [key, target] : keys) {
                            if (j.contains(key) && !ReadField(j.at(key), ctx, *target)) return false;
                          }
                          // Read apart from the loop, whose table holds colours.
                          if (j.contains("colorMultiplier") &&
                              !ReadField(j.at("colorMultiplier"), ctx, block.colorMultiplier)) {
                            return false;
                          }
                          s.colors = block;
                          return true;
                        });
  RefField(selectable, "targetGraphic", &Selectable::SetTargetGraphic);

  // Adds no fields of its own; what a template can set on a button comes from Selectable.
  registry.Register<Button>("Button").Extends("Selectable");

  // State is loaded through the setters without notification here, as for the slider, dropdown and
  // input field values below.
  auto toggle = registry.Register<Toggle>("Toggle").Extends("Selectable").Field("isOn", &Toggle::SetIsOnWithoutNotify);
  RefField(toggle, "graphic", &Toggle::SetGraphic);
  RefField(toggle, "group", &Toggle::SetGroup);
  registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

  auto slider = registry.Register<Slider>("Slider")
                    .Extends("Selectable")
                    .Enum("direction", &Slider::SetDirection,
                          {{"LeftToRight", Slider::Direction::LeftToRight},
                           {"RightToLeft", Slider::Direction::RightToLeft},
                           {"BottomToTop", Slider::Direction::BottomToTop},
                           {"TopToBottom", Slider::Direction::TopToBottom}})
                    .Field("minValue", &Slider::SetMinValue)
                    .Field("maxValue", &Slider::SetMaxValue)
                    .Field("wholeNumbers", &Slider::SetWholeNumbers)
                    .Field("value", &Slider::SetValueWithoutNotify);
  // The parts of a slider are nodes of the same template, so they are read as references and not
  // as plain values.
  RefField(slider, "fillRect", &Slider::SetFillRect);
  RefField(slider, "handleRect", &Slider::SetHandleRect);

  auto dropdown = registry.Register<Dropdown>("Dropdown")
                      .Extends("Selectable")
                      .Custom("options", [](Dropdown& d, const TemplateJson& j, FieldContext& ctx) {
                        if (!j.is_array()) return ctx.Fail("expected a list of options");
                        // Collected in a local list and handed over at the end, so one bad entry
                        // fails the field without leaving the dropdown with half of its options.
                        std::vector<Dropdown::OptionData> options;
                        for (const TemplateJson& entry : j) {
                          Dropdown::OptionData option;
                          // A bare string is short for an option with just a text: "Red" gives the
                          // same as {"text": "Red"}.
                          if (entry.is_string()) {
                            option.text = entry.get<std::string>();
                          } else if (entry.is_object()) {
                            // Both keys may be left out; the option then keeps its default text,
                            // and its image is set to null.
                            if (entry.contains("text") && !ReadField(entry.at("text"), ctx, option.text)) return false;
                            Sprite* image = nullptr;
                            if (entry.contains("image") && !ReadField(entry.at("image"), ctx, image)) return false;
                            option.image = image;
                          } else {
                            // Numbers, null, booleans and nested lists end up here and fail the
                            // whole field.
                            return ctx.Fail("an option is a text or {\"text\", \"image\"}");
                          }
                          options.push_back(std::move(option));
                        }
                        // An empty JSON list is valid and gives the dropdown an empty set of
                        // options.
                        d.SetOptions(std::move(options));
                        return true;
                      })
                      .Field("value", &Dropdown::SetValueWithoutNotify);
  RefField(dropdown, "template", &Dropdown::SetTemplate);
  RefField(dropdown, "captionText", &Dropdown::SetCaptionText);
  RefField(dropdown, "captionImage", &Dropdown::SetCaptionImage);
  RefField(dropdown, "itemText", &Dropdown::SetItemText);
  RefField(dropdown, "itemImage", &Dropdown::SetItemImage);

  // The limit and content type setters check the text again, so "12345" with a characterLimit of 3
  // ends as "123" whichever of the two is applied first. SetContentType forces a single line for
  // all types but Standard, Autocorrected and Custom, while SetLineType just stores its value; for
  // the forced types the one applied last decides. readOnly stops typing, not the setters, so a
  // read-only field still takes its text from the template.
  auto input = registry.Register<InputField>("InputField")
                   .Extends("Selectable")
                   .Field("text", &InputField::SetTextWithoutNotify)
                   .Field("characterLimit", &InputField::SetCharacterLimit)
                   .Enum("contentType", &InputField::SetContentType,
                         {{"Standard", InputField::ContentType::Standard},
                          {"Autocorrected", InputField::ContentType::Autocorrected},
                          {"IntegerNumber", InputField::ContentType::IntegerNumber},
                          {"DecimalNumber", InputField::ContentType::DecimalNumber},
                          {"Alphanumeric", InputField::ContentType::Alphanumeric},
                          {"Name", InputField::ContentType::Name},
                          {"EmailAddress", InputField::ContentType::EmailAddress},
                          {"Password", InputField::ContentType::Password},
                          {"Pin", InputField::ContentType::Pin},
                          {"Custom", InputField::ContentType::Custom}})
                   .Enum("lineType", &InputField::SetLineType,
                         {{"SingleLine", InputField::LineType::SingleLine},
                          {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                          {"MultiLineNewline", InputField::LineType::MultiLineNewline}})
                   .Field("readOnly", &InputField::readOnly);
  // Both setters refresh the label, so the text shows up even when these references are set after
  // it.
  RefField(input, "textComponent", &InputField::SetTextComponent);
  RefField(input, "placeholder", &InputField::SetPlaceholder);
}

void RegisterScrollAndEvents(ComponentRegistry& registry) {
  // The scroll settings are plain members; the content and viewport below are references to other
  // nodes and go through setters.
  auto scroll = registry.Register<ScrollRect>("ScrollRect")
                    .Field("horizontal", &ScrollRect::horizontal)
                    .Field("vertical", &ScrollRect::vertical)
                    .Field("movementType", &ScrollRect::movementType)
                    .Field("elasticity", &ScrollRect::elasticity)
                    .Field("inertia", &ScrollRect::inertia)
                    .Field("decelerationRate", &ScrollRect::decelerationRate)
                    .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
  RefField(scroll, "content", &ScrollRect::SetContent);
  RefField(scroll, "viewport", &ScrollRect::SetViewport);

  registry.Register<EventTrigger>("EventTrigger");
  // The drag threshold is the one setting of the event system that templates can change.
  registry.Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

// Sprite frames of animators and skeletal animations on a UI object go to
// its image; registered once for the process.
void RegisterImageAnimationTarget() {
  // The initializer of a local static runs once, even with calls from several threads. The hook
  // belongs to the process and not to a registry, so filling a second registry must not add it
  // again.
  static const bool registered = [] {
    AnimationTargets::AddSpriteSetter([](GameObject& object, Sprite* sprite) {
      Image* image = object.GetComponent<Image>();
      // False reports that this setter did not take the sprite, as the object has no Image.
      if (!image) return false;
      image->SetSprite(sprite);
      return true;
    });
    // The value carries no meaning; the static just needs something to be initialized with.
    return true;
  }();
  (void)registered;
}

}  // namespace

// Kinds extend bases from their own group: Graphic in RegisterGraphics, Selectable in
// RegisterSelectables. Extends therefore sets no order between the groups. A new kind belongs
// after its base, in the same group or a later one.
void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterImageAnimationTarget();
  RegisterGraphics(registry);
  RegisterCanvases(registry);
  RegisterSelectables(registry);
  RegisterScrollAndEvents(registry);
}

}  // namespace Engine
