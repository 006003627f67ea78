#pragma once

#include <string>
#include <utility>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/QZModelBase.h"

namespace QZ {

// The login result of the host platform, read and written with the record
// serializer (keys are the field names; the model id is not written).
class NetLoginData : public QZModelBase {
 public:
  NetLoginData() = default;
  NetLoginData(std::string openId, std::string nickName) : openid(std::move(openId)), name(std::move(nickName)) {}

  int Id() const override { return m_Id; }
  const std::string& OpenId() const { return openid; }
  const std::string& NickName() const { return name; }
  const std::string& Icon() const { return iconurl; }

  CallBackStatus mState = CallBackStatus::CALL_NONE;
  std::string openid;
  std::string name;
  std::string iconurl;

  QZ_RECORD_DERIVED(NetLoginData, QZModelBase, QZ_GETTER(OpenId), QZ_GETTER(NickName), QZ_GETTER(Icon),
                    QZ_FIELD(mState), QZ_FIELD(openid), QZ_FIELD(name), QZ_FIELD(iconurl))
};

}  // namespace QZ
