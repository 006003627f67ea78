#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "hotfix/datarow/HFModelBase.h"
#include "runtime/core/CallBackStatus.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/net/NetEnums.h"

namespace QZ::Hotfix {

// One request of the layer to the game server: the payload, where it goes,
// how it is answered, and what the dispatcher needs to match its reply and
// time it out. Serialize gives the envelope the transport compresses.
class HFNetData : public HFModelBase {
 public:
  // Success passes ResponseData (a socket-type request passes itself, as
  // HFNetData*); failure passes the request as HFNetData*.
  using CallBack = std::function<void(CallBackStatus status, const std::any& data)>;

  static inline bool isDefaults = false;
  static inline std::string PlayerId;
  static inline int AreaId = 0;
  static inline int _currentIndex = 1;  // the next request's number

  HFNetData(std::string command, CallBack callBackFc = {}, bool queue = false, bool asyn = true);

  // The payload, written with the JSON mapper (field names as keys) when sent.
  template <class T>
  void SetRequestData(T data) {
    auto held = std::make_shared<T>(std::move(data));
    RequestData = [held] { return JsonMapper::ToJson(*held); };
  }

  std::string Serialize();

  std::string Command;
  std::function<std::string()> RequestData;
  std::any ResponseData;
  CallBack CallBackFc;
  bool Queue = false;
  bool Asyn = true;
  std::string UrlStr;
  int64_t Time = 0;
  ERequestStatus RequestStatus = ERequestStatus::RS_MYDATA;
  ERequestConnectType RequestConnectType = ERequestConnectType::RCT_Http;
  std::string SerializedStr;
  std::string ChannelId;
  int Index = 0;
  bool ThirdPartyUrl = false;
};

}  // namespace QZ::Hotfix
