/*
 * Picks a country's value out of a per-country list, with one accessor for each list order, and
 * builds the error thrown when Require finds a list too short.
 */
#include "game/startup/tables/CountryLists.h"

#include <string>

namespace QZ::Main {

int CountryLists::IndonesiaIndiaUsa(const std::vector<int>& list, Country country) {
  switch (country) {
    case Country::Indonesia:
      return list.at(0);
    case Country::India:
      return list.at(1);
    case Country::USA:
      break;
  }
  // USA reads the last element: 8 in {5, 6, 7, 8}. For an empty list index 0 makes at() throw
  // std::out_of_range.
  return list.at(list.empty() ? 0 : list.size() - 1);
}

int CountryLists::UsaIndonesiaIndia(const std::vector<int>& list, Country country) {
  switch (country) {
    case Country::Indonesia:
      return list.at(1);
    case Country::India:
      return list.at(2);
    case Country::USA:
      break;
  }
  return list.at(0);
}

std::pair<int, int> CountryLists::RangeIndonesiaIndiaUsa(const std::vector<int>& list, Country country) {
  // Pair n starts at element 2n, so India (pair 1) reads elements 2 and 3.
  const size_t pair = country == Country::Indonesia ? 0 : country == Country::India ? 1 : 2;
  return {list.at(2 * pair), list.at(2 * pair + 1)};
}

void CountryLists::Refuse(size_t size, size_t count, const char* column) {
  throw TableFormatError(std::string(column) + " has " + std::to_string(size) + " elements, its readers need " +
                         std::to_string(count));
}

}  // namespace QZ::Main
