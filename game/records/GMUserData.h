#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/core/Record.h"

namespace QZ::Main {

// The player profile, saved under "UserData". Each value sits behind a
// property, so the stored JSON carries it twice (property key, then field
// key); the day count is stored under its property only. The personal data
// (player and login ids, the auth code, the inviter, the payee details) is
// stored only in protected form (both keys); in memory it is plain.
class GMUserData {
 public:
  using Text = std::optional<std::string>;

  std::optional<std::string> mPlayerId;
  std::string mLoginId;
  std::string mIconUrl;
  std::string mName;
  int country = 0;
  int mPlayerLevel = 1;
  int mExp = 0;
  int64_t mCreateTime = 0;
  std::string mWXCodeId;
  std::string mInviterUid;
  int mPower = 0;
  Text mPayeeAccount;
  Text mPayeeName;
  Text mPayeeChannel;
  Text mGameServer;
  bool mIsWithdraw = false;

#define QZ_USER_PROPERTY(Type, Name, member)   \
  const Type& Name() const { return member; } \
  void Set##Name(Type value) { member = std::move(value); }
  QZ_USER_PROPERTY(int, GameDay, mGameDay)
  QZ_USER_PROPERTY(Text, PlayerId, mPlayerId)
  QZ_USER_PROPERTY(std::string, LoginId, mLoginId)
  QZ_USER_PROPERTY(std::string, IconUrl, mIconUrl)
  QZ_USER_PROPERTY(std::string, NickName, mName)
  QZ_USER_PROPERTY(int, Country, country)
  QZ_USER_PROPERTY(int, PlayerLevel, mPlayerLevel)
  QZ_USER_PROPERTY(int, Exp, mExp)
  QZ_USER_PROPERTY(int64_t, CreateTime, mCreateTime)
  QZ_USER_PROPERTY(std::string, WxCodeId, mWXCodeId)
  QZ_USER_PROPERTY(std::string, InviterUid, mInviterUid)
  QZ_USER_PROPERTY(int, Power, mPower)
  QZ_USER_PROPERTY(Text, PayeeAccount, mPayeeAccount)
  QZ_USER_PROPERTY(Text, PayeeName, mPayeeName)
  QZ_USER_PROPERTY(Text, PayeeChannel, mPayeeChannel)
  QZ_USER_PROPERTY(Text, GameServer, mGameServer)
  QZ_USER_PROPERTY(bool, IsWithdraw, mIsWithdraw)
#undef QZ_USER_PROPERTY

  QZ_RECORD(GMUserData, QZ_PROPERTY(GameDay, SetGameDay), QZ_PROTECTED_PROPERTY(PlayerId, SetPlayerId),
            QZ_PROTECTED_PROPERTY(LoginId, SetLoginId), QZ_PROPERTY(IconUrl, SetIconUrl),
            QZ_PROPERTY(NickName, SetNickName), QZ_PROPERTY(Country, SetCountry),
            QZ_PROPERTY(PlayerLevel, SetPlayerLevel), QZ_PROPERTY(Exp, SetExp), QZ_PROPERTY(CreateTime, SetCreateTime),
            QZ_PROTECTED_PROPERTY(WxCodeId, SetWxCodeId), QZ_PROTECTED_PROPERTY(InviterUid, SetInviterUid),
            QZ_PROPERTY(Power, SetPower), QZ_PROTECTED_PROPERTY(PayeeAccount, SetPayeeAccount),
            QZ_PROTECTED_PROPERTY(PayeeName, SetPayeeName), QZ_PROPERTY(PayeeChannel, SetPayeeChannel),
            QZ_PROPERTY(GameServer, SetGameServer), QZ_PROPERTY(IsWithdraw, SetIsWithdraw),
            QZ_PROTECTED_FIELD(mPlayerId), QZ_PROTECTED_FIELD(mLoginId), QZ_FIELD(mIconUrl), QZ_FIELD(mName),
            QZ_FIELD(country), QZ_FIELD(mPlayerLevel), QZ_FIELD(mExp), QZ_FIELD(mCreateTime),
            QZ_PROTECTED_FIELD(mWXCodeId), QZ_PROTECTED_FIELD(mInviterUid), QZ_FIELD(mPower),
            QZ_PROTECTED_FIELD(mPayeeAccount), QZ_PROTECTED_FIELD(mPayeeName), QZ_FIELD(mPayeeChannel),
            QZ_FIELD(mGameServer), QZ_FIELD(mIsWithdraw))

 private:
  int mGameDay = 0;
};

}  // namespace QZ::Main
