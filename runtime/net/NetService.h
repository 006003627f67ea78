#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/core/RunScopedInstance.h"
#include "runtime/net/CustomWebRequest.h"

namespace Framework {
class GameEventArgs;
}

namespace QZ {

class NetData;

// Carries server requests over HTTP. A request goes to the base address +
// command + ".action" as a form POST of "requestMsg=" + the compressed
// envelope, with the one header "lib-encoding"; the answers come back as
// reply texts queued in the command service (a transport failure as a
// synthetic reply with "mError" -404).
class NetService : public RunScopedInstance<NetService> {
 public:
  static constexpr const char* AcceptEncoding = "lib-encoding";
  static constexpr const char* AcceptEncodingValue = "vapAclkkmCgq";

  const std::string& ServerUrl() const { return mServerUrl; }
  // Empty: the configured address again.
  void SetServerUrl(const std::string& url);

  // Sends one server request; its serial id is remembered until it is answered.
  void HttpUrl(NetData& netData);
  // "command#body" (or just "command") to the base address, answered to nobody.
  void HttpUrl(const std::string& url);
  // A plain GET answered through the request's own callbacks.
  void CustomRequest(std::shared_ptr<CustomWebRequest> request);

  void OnWebRequestSuccess(const void* sender, const Framework::GameEventArgs& e);
  void OnWebRequestFailure(const void* sender, const Framework::GameEventArgs& e);

 protected:
  void InitData() override;

 private:
  std::string ConfiguredUrl() const;

  std::string mServerUrl = "http://127.0.0.1:7008/";
  std::unordered_map<int, std::shared_ptr<CustomWebRequest>> mCustomWebRequestDict;
  std::unordered_map<int, bool> mNetRequestDict;
};

}  // namespace QZ
