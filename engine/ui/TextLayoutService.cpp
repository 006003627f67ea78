/*
 * Hands out the one text renderer in use, falling back to a built-in one when none is set, and
 * counts changes so that cached layouts can be rebuilt.
 */
#include "engine/ui/TextLayoutService.h"

#include "engine/render/FixedAdvanceTextRenderer.h"

namespace Engine {

namespace {

struct ServiceState {
  FixedAdvanceTextRenderer fallback;
  TextRenderer* current = nullptr;
  int generation = 0;
};

// Built on first use, whatever the order of static initialisation.
ServiceState& State() {
  static ServiceState state;
  return state;
}

}  // namespace

TextRenderer& TextLayoutService::renderer() {
  ServiceState& s = State();
  return s.current ? *s.current : static_cast<TextRenderer&>(s.fallback);
}

void TextLayoutService::Set(TextRenderer* renderer) {
  ServiceState& s = State();
  // Layouts made by the renderer in place stay valid.
  if (s.current == renderer) return;
  s.current = renderer;
  ++s.generation;
}

int TextLayoutService::generation() { return State().generation; }

}  // namespace Engine
