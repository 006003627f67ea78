#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace QZ::Main {

// A label that keeps punctuation from starting a wrapped line: after each
// change of its text it lays the text out and, for every wrapped line that
// begins with a listed mark, breaks the line before it one character
// earlier (before the whole run, when marks follow each other), laying out
// again after each break. A line it cannot help (its previous line is all
// marks, or it follows a line break of the text) is left as it is, so the
// fit always ends.
class TextFit : public Engine::Text {
 public:
  ENGINE_CLONEABLE(TextFit)
  TextFit() = default;

  // The marks that may not start a line.
  static bool IsMark(char32_t c);
  // Fits the current text now (done by itself once per frame after a change).
  void Fit();

 protected:
  TextFit(const TextFit& other) : Text(other) {}
  void LateUpdate() override;

 private:
  std::string fitted_;
};

}  // namespace QZ::Main
