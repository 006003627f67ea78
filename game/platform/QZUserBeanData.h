#pragma once

#include <cstdint>
#include <optional>

#include "game/platform/QZResultsData.h"

namespace QZ::Main {

// The bound WeChat account of a platform user.
struct QZWechatBeanData {
  QZText getAppId;
  QZText getOpenId;
  QZText getUnionId;
  QZText getNickName;
  QZText getHeadimgurl;

  QZ_RECORD(QZWechatBeanData, QZ_FIELD(getAppId), QZ_FIELD(getOpenId), QZ_FIELD(getUnionId),
            QZ_FIELD(getNickName), QZ_FIELD(getHeadimgurl))
};

// The platform's user record (answer of the user and visitor calls).
struct QZUserBeanData : QZResultsData {
  QZText getId;
  QZText getName;
  QZText getAvatar;
  QZText getDeviceId;
  bool isHasWithdraw = false;
  int64_t getInstallAt = 0;
  std::optional<QZWechatBeanData> getWechat;
  int64_t getCreateAt = 0;
  int64_t getSeverTime = 0;
  QZText getInviterId;
  QZText getInvitationCode;
  int getIpType = 0;  // 1 VPN, 2 white-listed, 3 ordinary address, 4 server registration
  QZText getCountryCode;

  QZ_RECORD_DERIVED(QZUserBeanData, QZResultsData, QZ_FIELD(getId), QZ_FIELD(getName), QZ_FIELD(getAvatar),
                    QZ_FIELD(getDeviceId), QZ_FIELD(isHasWithdraw), QZ_FIELD(getInstallAt), QZ_FIELD(getWechat),
                    QZ_FIELD(getCreateAt), QZ_FIELD(getSeverTime), QZ_FIELD(getInviterId),
                    QZ_FIELD(getInvitationCode), QZ_FIELD(getIpType), QZ_FIELD(getCountryCode))
};

// Answer of "weChatLogin": the authorisation code for the binding calls.
struct QZWeChatLoginData : QZResultsData {
  QZText wxCode;

  QZ_RECORD_DERIVED(QZWeChatLoginData, QZResultsData, QZ_FIELD(wxCode))
};

}  // namespace QZ::Main
