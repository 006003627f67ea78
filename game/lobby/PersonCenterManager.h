#pragma once

#include <string>
#include <vector>

#include "game/startup/RunScopedInstance.h"
#include "game/startup/tables/QZCountryInfo.h"
#include "game/startup/tables/QZHeadInfo.h"

namespace QZ::Main {

// The profile screens' data: the countries and built-in head pictures, and
// the shortened nickname.
class PersonCenterManager : public RunScopedInstance<PersonCenterManager> {
 public:
  static constexpr size_t NickNameUnits = 10;

  std::vector<const QZCountryInfo*> QZCountryInfos;
  std::vector<const QZHeadInfo*> QZHeadInfos;

  // The name when it is at most 10 UTF-16 units long, else its first 10
  // units and "...". A cut that would split a surrogate pair keeps 9 units,
  // so the text stays valid.
  static std::string SpltNickName(const std::string& name);
  // The first country row of that name; 1 when none.
  int GetCountryID(const std::string& countryName) const;
  // Empty when no row has that id.
  std::string GetCountryName(int id) const;

 protected:
  PersonCenterManager() = default;
  void InitData() override;
};

}  // namespace QZ::Main
