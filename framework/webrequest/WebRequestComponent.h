#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/FrameworkComponent.h"
#include "framework/webrequest/HttpClient.h"
#include "framework/webrequest/WebRequestInfo.h"

namespace Framework {

// Web requests (GET and form POST) with priority, user data and a time-out.
// Each request gets a serial id; its outcome comes back as events on the
// event hub, fired from this component's update: WebRequestStartEventArgs
// when it is sent, then exactly one of WebRequestSuccessEventArgs or
// WebRequestFailureEventArgs. Only http and https addresses are sent;
// others fail. Runs on the frame loop, no threads.
class WebRequestComponent : public FrameworkComponent {
 public:
  static constexpr float kDefaultTimeout = 30.0f;
  static constexpr int64_t kDefaultMaxResponseBytes = int64_t{64} << 20;

  WebRequestComponent();

  // GET. Throws FrameworkException for an empty address.
  int AddWebRequest(const std::string& webRequestUri, std::any userData = {}, int priority = 0);
  // Form POST of postData.
  int AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData, std::any userData = {},
                    int priority = 0);
  int AddWebRequest(WebRequestInfo info);

  // A removed request reports nothing more.
  bool RemoveWebRequest(int serialId);
  void RemoveAllWebRequests();

  // Seconds a request may take, from the moment it is sent. Above 0.
  float Timeout() const { return timeout_; }
  void SetTimeout(float seconds);
  // Requests sent at the same time; the others wait by priority, then age.
  int AgentCount() const { return client_.AgentCount(); }
  void SetAgentCount(int count);
  // Larger answers fail instead of filling memory.
  int64_t MaxResponseBytes() const { return maxResponseBytes_; }
  void SetMaxResponseBytes(int64_t bytes);

  int WorkingAgentCount() const { return client_.WorkingCount(); }
  int WaitingTaskCount() const { return client_.WaitingCount(); }

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

 private:
  struct Pending {
    std::string uri;
    std::any userData;
  };

  void Report(HttpEvent& event);

  HttpClient client_;
  std::unordered_map<int, Pending> pending_;
  float timeout_ = kDefaultTimeout;
  int64_t maxResponseBytes_ = kDefaultMaxResponseBytes;
};

}  // namespace Framework
