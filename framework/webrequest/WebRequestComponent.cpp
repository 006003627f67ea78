/*
 * Turns web requests into HttpClient transfers and the client's events back into events for
 * listeners. AddWebRequest hands the transfer to the client and files its address and user data in
 * pending_ under the serial id it gets back. Update polls the client and passes each event to
 * Report, which looks the id up there. An id without an entry in pending_ is reported to nobody,
 * so the map and the client have to be changed together.
 */
#include "framework/webrequest/WebRequestComponent.h"

#include <cmath>
#include <utility>

#include "framework/base/FrameworkException.h"
#include "framework/event/FireEvent.h"
#include "framework/webrequest/FormEncoding.h"
#include "framework/webrequest/WebRequestFailureEventArgs.h"
#include "framework/webrequest/WebRequestStartEventArgs.h"
#include "framework/webrequest/WebRequestSuccessEventArgs.h"

namespace Framework {

WebRequestComponent::WebRequestComponent() : client_(1) {}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, std::any userData, int priority) {
  WebRequestInfo info;
  info.webRequestUri = webRequestUri;
  info.userData = std::move(userData);
  info.priority = priority;
  return AddWebRequest(std::move(info));
}

int WebRequestComponent::AddWebRequest(const std::string& webRequestUri, const std::vector<uint8_t>& postData,
                                       std::any userData, int priority) {
  WebRequestInfo info;
  info.webRequestUri = webRequestUri;
  info.postData = postData;
  info.userData = std::move(userData);
  info.priority = priority;
  return AddWebRequest(std::move(info));
}

int WebRequestComponent::AddWebRequest(WebRequestInfo info) {
  if (info.webRequestUri.empty()) throw FrameworkException("Web request uri is invalid.");
  HttpRequest request;
  request.uri = info.webRequestUri;
  if (info.postData) {
    if (info.postEncoding == PostEncoding::Form) {
      // Only the escaped bytes are set here, as HttpRequest's default content type is already the
      // form one.
      request.postBody = FormEscape(*info.postData);
    } else {
      request.postBody = std::move(info.postData);
      request.contentType = "application/octet-stream";
    }
  }
  request.header = std::move(info.header);
  request.priority = info.priority;
  // An absent time-out is settled now, so a later SetTimeout leaves this request alone. An
  // explicit 0 is passed on and means no limit to the client.
  request.timeoutSeconds = info.timeout.value_or(timeout_);
  request.maxBodyBytes = maxResponseBytes_;
  const int serialId = client_.Add(std::move(request));
  // The id exists only after Add. The address can be moved because request.uri got its own copy.
  pending_[serialId] = Pending{std::move(info.webRequestUri), std::move(info.userData)};
  return serialId;
}

bool WebRequestComponent::RemoveWebRequest(int serialId) {
  pending_.erase(serialId);
  return client_.Remove(serialId);
}

void WebRequestComponent::RemoveAllWebRequests() {
  pending_.clear();
  client_.RemoveAll();
}

void WebRequestComponent::SetTimeout(float seconds) {
  // NaN compares false with 0, so the finite test is what rejects it.
  if (!std::isfinite(seconds) || seconds <= 0.0f) throw FrameworkException("Web request time-out must be above 0.");
  timeout_ = seconds;
}

void WebRequestComponent::SetAgentCount(int count) {
  if (count < 1) throw FrameworkException("Web request agent count must be at least 1.");
  client_.SetAgentCount(count);
}

void WebRequestComponent::SetMaxResponseBytes(int64_t bytes) {
  if (bytes <= 0) throw FrameworkException("Web response size limit must be above 0.");
  maxResponseBytes_ = bytes;
}

void WebRequestComponent::Update(float, float) {
  // The loop walks the list Poll returned, so requests added or removed meanwhile do not disturb
  // it.
  for (HttpEvent& event : client_.Poll()) Report(event);
}

void WebRequestComponent::Shutdown() { RemoveAllWebRequests(); }

void WebRequestComponent::Report(HttpEvent& event) {
  auto it = pending_.find(event.serialId);
  // Reached when a request is removed after Poll had already collected its event.
  if (it == pending_.end()) return;
  if (event.kind == HttpEvent::Kind::Started) {
    FireEvent<WebRequestStartEventArgs>(this, [&](WebRequestStartEventArgs& e) {
      e.SerialId = event.serialId;
      // Copied, not moved: the finishing event needs both values again.
      e.WebRequestUri = it->second.uri;
      e.UserData = it->second.userData;
    });
    return;
  }
  // The entry leaves the map before the event fires, so code run by the event can change pending_
  // without touching data in use here.
  Pending pending = std::move(it->second);
  pending_.erase(it);
  HttpResult& result = event.result;
  if (result.succeeded) {
    FireEvent<WebRequestSuccessEventArgs>(this, [&](WebRequestSuccessEventArgs& e) {
      e.SerialId = event.serialId;
      e.WebRequestUri = std::move(pending.uri);
      e.WebResponseBytes = std::move(result.body);
      e.UserData = std::move(pending.userData);
    });
  } else {
    FireEvent<WebRequestFailureEventArgs>(this, [&](WebRequestFailureEventArgs& e) {
      e.SerialId = event.serialId;
      e.WebRequestUri = std::move(pending.uri);
      e.ErrorMessage = std::move(result.errorMessage);
      e.UserData = std::move(pending.userData);
    });
  }
}

}  // namespace Framework
