#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/webrequest/HttpRequest.h"

namespace Framework {

// What happened to a transfer during one Poll.
struct HttpEvent {
  enum class Kind { Started, Finished };
  Kind kind = Kind::Started;
  int serialId = 0;
  HttpResult result;  // Finished only
};

// HTTP and HTTPS transfers over libcurl's multi interface, polled from the
// frame loop: Poll never blocks and no thread is started. At most
// `agentCount` transfers run at once; the rest wait, higher priority first,
// then in the order they were added. Only http and https addresses are
// accepted, redirects included; anything else is refused and reported as a
// failed transfer on the next Poll.
class HttpClient {
 public:
  explicit HttpClient(int agentCount = 1);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Returns the transfer's serial id (counting up from 1).
  int Add(HttpRequest request);
  // A transfer that fails on the next Poll with `errorMessage`, never sent.
  int Reject(std::string errorMessage);
  // Drops a waiting or running transfer; no event is reported for it.
  bool Remove(int serialId);
  void RemoveAll();

  // Starts waiting transfers on free agents, moves the running ones on and
  // reports starts and ends in the order they happened.
  std::vector<HttpEvent> Poll();

  int AgentCount() const { return agentCount_; }
  // At least 1. Running transfers beyond a lowered count finish normally.
  void SetAgentCount(int count);
  int WorkingCount() const { return static_cast<int>(working_.size()); }
  int WaitingCount() const { return static_cast<int>(waiting_.size()); }
  // Response bytes received so far by a running transfer (0 otherwise).
  int64_t ReceivedBytes(int serialId) const;

 // One transfer's state; defined in the source file only.
  struct Transfer;

 private:
  void StartWaiting(std::vector<HttpEvent>& events);
  void Finish(void* easy, int curlCode, std::vector<HttpEvent>& events);
  void FailIdle(std::vector<HttpEvent>& events);
  void Detach(Transfer& transfer);

  void* multi_ = nullptr;
  int agentCount_ = 1;
  int nextSerialId_ = 1;
  std::deque<std::unique_ptr<Transfer>> waiting_;  // sorted: priority, then age
  std::unordered_map<void*, std::unique_ptr<Transfer>> working_;  // by easy handle
  std::vector<HttpEvent> refused_;
};

}  // namespace Framework
