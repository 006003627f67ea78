#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A text with its markup tags (<b>, <i>, <color=...>, <size=...> and their
// closing tags) taken out, and for each code point left the index of the
// same code point in the marked-up text.
struct PlainText {
  std::string text;
  std::vector<int> sourceIndex;  // one per code point of `text`, plus one for the end
};

PlainText StripRichText(std::string_view marked);

}  // namespace Engine
