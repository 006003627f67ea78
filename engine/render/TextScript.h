#pragma once

namespace Engine {

// The writing systems the game's fonts cover. Common is everything that
// belongs to no script of its own (spaces, digits, punctuation): it takes the
// script of the text around it.
enum class TextScript { Common, Latin, Devanagari, Arabic };

TextScript ScriptOf(char32_t codePoint);

}  // namespace Engine
