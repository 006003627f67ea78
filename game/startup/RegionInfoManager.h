#pragma once

#include <string>

#include "game/startup/Country.h"
#include "game/startup/RunScopedInstance.h"

namespace QZ::Main {

struct QZUserBeanData;

// The player's country tier, stored as the setting "GameCountryName" at
// login; the configuration text "IsTestCounty" forces one for tests.
class RegionInfoManager : public RunScopedInstance<RegionInfoManager> {
 public:
  static constexpr const char* CountryNameKey = "GameCountryName";

  void SetCountryName(const std::string& name);
  std::string GetCountryName() const;
  bool HadUserData() const { return !GetCountryName().empty(); }
  Country GetCountry() const;
  void UpdateLoginData(const QZUserBeanData& retData);
  bool IsIDNotNativeFlow() const;
  bool IsIDAndINNotNativeFlow() const;

  // The analytics text of a platform address type.
  static const char* IpTypeText(int ipType);

 protected:
  RegionInfoManager() = default;
};

}  // namespace QZ::Main
