#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A code point of a UTF-8 text and where its bytes begin.
struct CodePoint {
  char32_t value = 0;
  int byteOffset = 0;
};

// Decodes UTF-8. A malformed byte becomes U+FFFD and decoding goes on with the next byte.
std::vector<CodePoint> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Engine
