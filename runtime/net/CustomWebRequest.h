#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Framework {
class WebRequestSuccessEventArgs;
class WebRequestFailureEventArgs;
}  // namespace Framework

namespace QZ {

// A plain web request of the transport (pictures and the like) with one-shot
// success and failure callbacks.
class CustomWebRequest {
 public:
  using SucceedFn = std::function<void(const Framework::WebRequestSuccessEventArgs&)>;
  using FailFn = std::function<void(const Framework::WebRequestFailureEventArgs&)>;

  CustomWebRequest(std::string url, SucceedFn onSucceed, FailFn onFail)
      : OnSucceed(std::move(onSucceed)), OnFail(std::move(onFail)), URL(std::move(url)) {}

  void Succeed(const Framework::WebRequestSuccessEventArgs& e) {
    if (SucceedFn fn = std::exchange(OnSucceed, nullptr)) fn(e);
  }
  void Fail(const Framework::WebRequestFailureEventArgs& e) {
    if (FailFn fn = std::exchange(OnFail, nullptr)) fn(e);
  }

  SucceedFn OnSucceed;
  FailFn OnFail;
  std::string URL;
};

}  // namespace QZ
