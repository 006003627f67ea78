#pragma once

namespace Engine {

class ComponentRegistry;

// Declares the UI and event-system component types and their template
// fields: Graphic (base), Image, RawImage, Text, Canvas, CanvasScaler,
// CanvasGroup, GraphicRaycaster, Mask, RectMask2D, Selectable (base), Button,
// Toggle, ToggleGroup, Slider, Dropdown, InputField, ScrollRect,
// EventTrigger, EventSystem. Enums are written by their names.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace Engine
