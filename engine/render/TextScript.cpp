#include "engine/render/TextScript.h"

namespace Engine {

TextScript ScriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF)) {
    // Arabic digits and punctuation are letters of the script for font choice.
    return TextScript::Arabic;
  }
  if (c >= 0x2200 && c <= 0x22FF) return TextScript::Symbols;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return TextScript::Devanagari;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
      (c >= 0x1E00 && c <= 0x1EFF)) {
    return TextScript::Latin;
  }
  return TextScript::Common;
}

}  // namespace Engine
