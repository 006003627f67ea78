#pragma once

namespace Engine {

// The writing systems the game's fonts cover. Common is everything that
// belongs to no script of its own (spaces, digits, punctuation): it takes the
// script of the text around it. Symbols are the mathematical signs (such as
// "≈") that text fonts often lack: they keep a font of their own and pass
// nothing on to the characters around them.
enum class TextScript { Common, Latin, Devanagari, Arabic, Symbols };

TextScript ScriptOf(char32_t codePoint);

}  // namespace Engine
