#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// The bound WeChat account of a platform user.
struct QZWechatBeanData {
  std::string getAppId;
  std::string getOpenId;
  std::string getUnionId;
  std::string getNickName;
  std::string getHeadimgurl;

  QZ_RECORD(QZWechatBeanData, QZ_FIELD(getAppId), QZ_FIELD(getOpenId), QZ_FIELD(getUnionId),
            QZ_FIELD(getNickName), QZ_FIELD(getHeadimgurl))
};

// The platform's user record (answer of the user and visitor calls).
struct QZUserBeanData : QZResultsData {
  std::string getId;
  std::string getName;
  std::string getAvatar;
  std::string getDeviceId;
  bool isHasWithdraw = false;
  int64_t getInstallAt = 0;
  std::optional<QZWechatBeanData> getWechat;
  int64_t getCreateAt = 0;
  int64_t getSeverTime = 0;
  std::string getInviterId;
  std::string getInvitationCode;
  int getIpType = 0;  // 1 VPN, 2 white-listed, 3 ordinary address, 4 server registration
  std::string getCountryCode;

  QZ_RECORD_DERIVED(QZUserBeanData, QZResultsData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getAvatar),
                    QZ_FIELD(getDeviceId), QZ_FIELD(isHasWithdraw), QZ_FIELD(getInstallAt), QZ_FIELD(getWechat),
                    QZ_FIELD(getCreateAt), QZ_FIELD(getSeverTime), QZ_FIELD(getInviterId),
                    QZ_FIELD(getInvitationCode), QZ_FIELD(getIpType), QZ_FIELD(getCountryCode))
};

}  // namespace QZ::Main
