#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

// An HTTP server on 127.0.0.1 at a free port, for the tests of the network
// components. Register the routes on `http`, then Start(); the destructor
// releases stalled handlers and stops the server.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  void Start();
  std::string Url(const std::string& path) const;

  // For a handler that must not answer in time: waits until the test ends.
  void Stall();

  httplib::Server http;

 private:
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool releasing_ = false;
};

// A loopback port on which nothing listens: connections to it are refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  std::string Url(const std::string& path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace Testing
