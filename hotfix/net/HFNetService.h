#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "hotfix/base/HFInstance.h"
#include "runtime/net/CustomWebRequest.h"

namespace Framework {
class GameEventArgs;
}

namespace QZ::Hotfix {

class HFNetData;

// The layer's HTTP transport to the game server: the same wire format as the
// main layer's (address + command + ".action", "requestMsg=" + the
// compressed envelope, the "lib-encoding" header), with its own header
// value. Replies are queued in HFCommandService. With "ShowNetLog" the
// envelope and the reply are logged with their personal fields masked.
class HFNetService : public HFInstance<HFNetService> {
 public:
  static constexpr const char* AcceptEncoding = "lib-encoding";
  static constexpr const char* AcceptEncodingValue = "libPendorZip";

  void InitData() override;

  const std::string& ServerUrl() const { return mServerUrl; }
  void SetServerUrl(const std::string& url);

  void HttpUrl(HFNetData& netData);
  // "path#body" to the server address, answered to nobody.
  void HttpUrl(const std::string& url);
  void CustomRequest(std::shared_ptr<CustomWebRequest> request);

  void OnWebRequestSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnWebRequestFailure(const void* sender, const Framework::GameEventArgs& e);

 private:
  static std::string ConfiguredUrl(const std::string& fallback);

  std::string mServerUrl = "http://127.0.0.1:7008/";
  std::unordered_map<int, std::shared_ptr<CustomWebRequest>> mCustomWebRequestDict;
  // Envelope requests by serial id: whether the request went to an outside address.
  std::unordered_map<int, bool> mNetRequestDict;
};

}  // namespace QZ::Hotfix
