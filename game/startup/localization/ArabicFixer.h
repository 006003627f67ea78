#pragma once

#include <string>
#include <string_view>

namespace QZ::Main {

// Turns logical-order Arabic-script text (Arabic, Urdu) into display order
// with the contextual letter forms (the presentation-form characters), so
// that a renderer that lays text out strictly left to right shows it
// correctly. Line by line; each line is a right-to-left paragraph.
// Composite-format placeholders ("{0}", "{1:D2}") come out intact, so the
// shaped text can still be formatted.
class ArabicFixer {
 public:
  // showTashkeel false drops the diacritic marks; useHinduNumbers writes the
  // digits outside placeholders as Eastern Arabic digits.
  static std::string Fix(std::string_view text, bool showTashkeel = false, bool useHinduNumbers = true);
};

}  // namespace QZ::Main
