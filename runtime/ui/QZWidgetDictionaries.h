#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/ui/QZInspectorDictionary.h"

namespace QZ {

// Widgets by name, filled in a template. Entries are weak: a destroyed
// widget reads as null.
using QZButtonDictionary = QZInspectorDictionary<Engine::Ref<Engine::Button>>;
using QZImageDictionary = QZInspectorDictionary<Engine::Ref<Engine::Image>>;
using QZTextDictionary = QZInspectorDictionary<Engine::Ref<Engine::Text>>;

}  // namespace QZ
