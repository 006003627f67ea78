#pragma once

#include <cstdio>
#include <string>

// Private to the GameManager sources: small text helpers several of them share.
namespace QZ::Main::detail {

// The value printed into a printf pattern, e.g. Numbered("Game%03dBegin", 7) -> "Game007Begin".
inline std::string Numbered(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace QZ::Main::detail
