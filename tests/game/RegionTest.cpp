/*
 * Checks how the region manager picks a country from its stored name and a configuration entry,
 * and what a login reply leaves in that store. Both tests work on the one RegionInfoManager
 * instance, so what a step sets is still there for the next.
 */
#include <gtest/gtest.h>

#include "engine/platform/Locale.h"
#include "game/platform/QZUserBeanData.h"
#include "game/startup/RegionInfoManager.h"
#include "runtime/config/QZConfigComponent.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::Country;
using QZ::Main::RegionInfoManager;

class RegionTest : public Testing::ManagerTest {
 protected:
  void ForceCountry(const std::string& code) {
    // The component is created on the first call and registered; later calls reuse it and
    // overwrite the entry.
    if (config == nullptr) {
      config = Framework::FrameworkEntry::AddComponent<QZ::QZConfigComponent>();
      QZ::GameEntryBase::SetQZConfig(config);
    }
    config->CustomDic()["IsTestCounty"].SetStrValue(code);
  }
  RegionInfoManager& Region() { return RegionInfoManager::Instance(); }
  QZ::QZConfigComponent* config = nullptr;
};

TEST_F(RegionTest, CountryFromTheTestSwitchOrTheStoredName) {
  struct Case {
    const char* stored;
    const char* forced;  // null: no configuration entry
    Country expected;
  };
  // The order matters: once ForceCountry has run, the entry stays set, so the cases without one
  // come first. With "ID" stored, an entry of "IN" wins and gives India, while "NULL" falls back
  // to Indonesia.
  for (const Case& c : {Case{"", nullptr, Country::USA}, Case{"ID", nullptr, Country::Indonesia},
                        Case{"IN", nullptr, Country::India}, Case{"BR", nullptr, Country::USA},
                        Case{"ID", "IN", Country::India}, Case{"ID", "NULL", Country::Indonesia},
                        Case{"IN", "", Country::India}, Case{"", "ID", Country::Indonesia}}) {
    Region().SetCountryName(c.stored);
    if (c.forced) ForceCountry(c.forced);
    EXPECT_EQ(Region().GetCountry(), c.expected) << c.stored << " / " << (c.forced ? c.forced : "none");
    EXPECT_EQ(Region().HadUserData(), std::string(c.stored) != "");
  }
}

TEST_F(RegionTest, LoginStoresTheServerCodeUpperCasedOrTheDeviceRegion) {
  StartAnalytics();
  QZ::Main::QZUserBeanData reply;
  reply.getCountryCode = "id";
  reply.getIpType = 3;
  Region().UpdateLoginData(reply);
  EXPECT_EQ(Region().GetCountryName(), "ID");
  EXPECT_EQ(Region().GetCountry(), Country::Indonesia);
  EXPECT_TRUE(logs->Contains("普通IP"));

  // This reply carries no country code, so the name comes from the device culture: "hi-IN" gives
  // "IN".
  Engine::Locale::SetCulture("hi-IN");
  reply.getCountryCode.reset();
  reply.getIpType = 9;
  Region().UpdateLoginData(reply);
  EXPECT_EQ(Region().GetCountryName(), "IN");
  EXPECT_TRUE(logs->Contains("IP信息未知"));
  EXPECT_EQ(EventCount("UserRegionInfo"), 2);
}

}  // namespace
