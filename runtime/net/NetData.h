#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "runtime/core/CallBackStatus.h"
#include "runtime/core/QZModelBase.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/net/NetEnums.h"

namespace QZ {

// One request to the game server and its reply: what to send, where, how
// to answer, and what the command service needs to match the reply and to
// time the request out. Serialize gives the JSON envelope the transport
// compresses and posts.
class NetData : public QZModelBase {
 public:
  // Called once with the outcome: CALL_SUCCESS (read ResponseData) or
  // CALL_FALIED (read ErrorCode).
  using CallBack = std::function<void(CallBackStatus status, NetData& request)>;

  // Written into every envelope; nothing changes them.
  static inline std::string PlayerId;
  static inline int AreaId = 0;

  // Every request made gets the next running number, counted from 1.
  NetData(std::string command, CallBack callBackFc = {}, bool queue = false, bool asyn = true, bool isToJson = true);

  // A payload written by the record serializer (or, with IsToJson clear, a
  // text sent as it is).
  template <class T>
  void SetRequestData(T data) {
    if constexpr (std::is_convertible_v<T, std::string>) {
      const std::string text = std::string(data);
      payloadJson_ = [text] { return text; };
    } else {
      auto held = std::make_shared<T>(std::move(data));
      payloadJson_ = [held] { return RecordSerializer::ToJson(*held); };
    }
  }
  bool HasRequestData() const { return static_cast<bool>(payloadJson_); }

  int Id() const override { return 0; }

  // The envelope; see NetData.cpp for its exact form.
  std::string Serialize();

  // Fills ResponseData with a T read from `value` by the record serializer;
  // an empty value leaves it as it is.
  template <class T>
  void DeSerialize(const std::string& value) {
    if (!value.empty()) ResponseData = RecordSerializer::FromJson<T>(value);
  }
  // The reply payload as a T; null when it is something else or unset.
  template <class T>
  const T* Response() const {
    return std::any_cast<T>(&ResponseData);
  }

  std::string Command;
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
  int GameId = 0;
  bool IsToJson = true;
  int Index = 0;
  bool ThirdPartyUrl = false;

  // Starts the running numbers again at 1 (a new process).
  static void ResetIndex();

 private:
  std::string PayloadText() const;

  std::function<std::string()> payloadJson_;
};

}  // namespace QZ
