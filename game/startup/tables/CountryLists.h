#pragma once

#include <utility>
#include <vector>

#include "game/startup/Country.h"
#include "game/startup/tables/TableFormatError.h"

namespace QZ::Main {

// The per-country list orders of the content tables. They differ between
// tables and never follow the `Country` values, so every reader goes
// through the accessor of its table's order. Row classes check the list
// lengths at load (Require...), so the accessors always find their element.
class CountryLists {
 public:
  // Indonesia first, India second, USA last: the match tables and the
  // damping band limits. A list longer than three gives USA its last element.
  static int IndonesiaIndiaUsa(const std::vector<int>& list, Country country);
  // USA first, Indonesia second, India third: the lucky wheel's prizes.
  static int UsaIndonesiaIndia(const std::vector<int>& list, Country country);
  // Lowest and highest amount in pairs: Indonesia, India, USA (six elements).
  static std::pair<int, int> RangeIndonesiaIndiaUsa(const std::vector<int>& list, Country country);

  // Throws TableFormatError naming the column when the list has fewer than
  // `count` elements.
  template <class T>
  static void Require(const std::vector<T>& list, size_t count, const char* column) {
    if (list.size() < count) Refuse(list.size(), count, column);
  }
  static void RequireOnePerCountry(const std::vector<int>& list, const char* column) { Require(list, 3, column); }
  static void RequireRangePerCountry(const std::vector<int>& list, const char* column) { Require(list, 6, column); }

 private:
  [[noreturn]] static void Refuse(size_t size, size_t count, const char* column);
};

}  // namespace QZ::Main
