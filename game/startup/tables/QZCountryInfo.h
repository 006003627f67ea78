#pragma once

#include <string>
#include <vector>

#include "game/startup/tables/QZTableRow.h"

namespace QZ::Main {

// The countries of the profile's country choice. The `Id` is kept in the
// profile and, in decimal, names the country's flag picture.
class QZCountryInfo final : public QZTableRow<QZCountryInfo> {
 public:
  std::string LocationKey;  // not read by the game
  std::string CountryName;

  static constexpr auto Columns() {
    return TableColumns(Column("LocationKey", &QZCountryInfo::LocationKey),
                        Column("CountryName", &QZCountryInfo::CountryName));
  }

  // The `Id` of the first row with that name; 1 for an unknown name.
  static int IdOfName(const std::vector<const QZCountryInfo*>& rows, const std::string& countryName) {
    for (const auto* row : rows) {
      if (row->CountryName == countryName) return row->Id();
    }
    return 1;
  }

  // The `CountryName` of the first row with that id; empty for an unknown id.
  static std::string NameOfId(const std::vector<const QZCountryInfo*>& rows, int id) {
    for (const auto* row : rows) {
      if (row->Id() == id) return row->CountryName;
    }
    return {};
  }
};

}  // namespace QZ::Main
