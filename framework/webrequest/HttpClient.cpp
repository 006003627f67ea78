/*
 * Runs queued HTTP requests side by side on one libcurl multi handle, and makes progress only
 * while Poll is called. Add queues a request by priority or records a refusal; Poll then reports
 * refusals, starts waiting transfers up to the agent count, lets curl work, and collects finished
 * and idle ones. During that work curl calls WriteBody with the transfer it belongs to. Running
 * transfers are keyed by their easy handle and go through Detach before they are destroyed.
 * Nothing is locked, so calls on one client must not overlap.
 */
#include "framework/webrequest/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace Framework {

namespace {

using Clock = std::chrono::steady_clock;

// Compared as unsigned, so UTF-8 bytes from 0x80 up are not mistaken for control characters. A
// line break in a header value would end the header line early.
bool HasControlChar(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

bool IsHeaderNameChar(char c) {
  static const std::string kSymbols = "!#$%&'*+-.^_`|~";
  return std::isalnum(static_cast<unsigned char>(c)) || kSymbols.find(c) != std::string::npos;
}

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Why a request must not be sent, or nothing when it may.
std::optional<std::string> RefusalOf(const HttpRequest& request) {
  const size_t schemeEnd = request.uri.find("://");
  const std::string scheme = schemeEnd == std::string::npos ? std::string() : LowerCase(request.uri.substr(0, schemeEnd));
  if (scheme != "http" && scheme != "https") return "Only http and https addresses are allowed: '" + request.uri + "'.";
  if (HasControlChar(request.uri) || request.uri.find(' ') != std::string::npos) return "Malformed address.";
  if (request.header) {
    const HttpHeader& header = *request.header;
    if (header.name.empty() || !std::all_of(header.name.begin(), header.name.end(), IsHeaderNameChar) ||
        HasControlChar(header.value)) {
      return "Malformed request header '" + header.name + "'.";
    }
  }
  return std::nullopt;
}

// Kept at 1 or more because curl does not take 0 as a very short limit: 0.0004 seconds would
// otherwise truncate to 0 and lose the timeout.
long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

std::string SizeLimitMessage(int64_t limit) {
  return "Response larger than " + std::to_string(limit) + " bytes.";
}

void EnsureCurlInitialized() {
  // A function-local static makes the global setup run once per process, however many clients are
  // created.
  static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialized;
}

}  // namespace

// State of one request from queue to end. curl holds pointers into it while it runs, so it must
// stay at one address; `easy` and `headers` are null until Configure has run.
struct HttpClient::Transfer {
  int serialId = 0;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<uint8_t> body;
  int64_t received = 0;
  // Set by WriteBody when it stops a transfer, since curl itself reports only a general write
  // error; Finish prefers this text.
  std::string abortReason;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  Clock::time_point lastProgress;
};

namespace {

// Runs inside curl_multi_perform, possibly many times for one response. Returning the error value
// makes curl end the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<HttpClient::Transfer*>(user);
  const size_t bytes = size * count;
  const HttpRequest& request = transfer.request;
  // Checked before the chunk is stored: with 900 bytes received and a limit of 1000, a chunk of
  // 200 ends the transfer and none of it is kept.
  if (transfer.received + static_cast<int64_t>(bytes) > request.maxBodyBytes) {
    transfer.abortReason = SizeLimitMessage(request.maxBodyBytes);
    return CURL_WRITEFUNC_ERROR;
  }
  const auto* first = reinterpret_cast<const uint8_t*>(data);
  if (request.bodySink) {
    if (!request.bodySink(first, bytes, transfer.abortReason)) {
      if (transfer.abortReason.empty()) transfer.abortReason = "Response bytes were refused.";
      return CURL_WRITEFUNC_ERROR;
    }
  } else {
    transfer.body.insert(transfer.body.end(), first, first + bytes);
  }
  transfer.received += static_cast<int64_t>(bytes);
  // Only accepted body bytes restart the idle clock; response headers do not.
  transfer.lastProgress = Clock::now();
  return bytes;
}

// Builds the easy handle of a transfer; the transfer owns every buffer that
// curl reads from while it runs.
CURL* Configure(HttpClient::Transfer& transfer) {
  CURL* easy = curl_easy_init();
  if (!easy) return nullptr;
  const HttpRequest& request = transfer.request;
  curl_easy_setopt(easy, CURLOPT_URL, request.uri.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed inside curl and do not pass through RefusalOf, so the scheme rule is
  // repeated here.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Makes curl fail on status 400 and above; Finish relies on this to build its status message.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  if (request.timeoutSeconds > 0.0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  // The connect limit is the smaller of the two timeouts that are set: 30 and 10 give 10, and 0
  // and 10 give 10 too. With neither set, curl's default applies.
  double connectSeconds = request.timeoutSeconds;
  if (request.idleTimeoutSeconds > 0.0 && (connectSeconds <= 0.0 || request.idleTimeoutSeconds < connectSeconds)) {
    connectSeconds = request.idleTimeoutSeconds;
  }
  if (connectSeconds > 0.0) curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connectSeconds));
  // Stops a response early when its stated length is too large; WriteBody also counts the bytes,
  // for responses that state none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);

  // An empty "Expect:" stops curl from waiting for a 100-continue on larger bodies.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  if (request.postBody) {
    static const char kEmpty[] = "";
    const auto& body = *request.postBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // curl does not copy this data, so the request must outlive the transfer. A null pointer would
    // make curl ask a read callback for the body, hence the non-null pointer for an empty one.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.empty() ? kEmpty : reinterpret_cast<const char*>(body.data()));
    headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
  }
  if (request.header) {
    // curl drops a header written "name:"; an empty value is written "name;".
    const HttpHeader& header = *request.header;
    const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    headers = curl_slist_append(headers, line.c_str());
  }
  // The list must live as long as the transfer; Detach frees it.
  transfer.headers = headers;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  return easy;
}

}  // namespace

HttpClient::HttpClient(int agentCount) {
  EnsureCurlInitialized();
  multi_ = curl_multi_init();
  SetAgentCount(agentCount);
}

HttpClient::~HttpClient() {
  // Easy handles have to leave the multi handle before it is cleaned up.
  RemoveAll();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Returns an id even for a refused request, whose failure then arrives as an event from the next
// Poll.
int HttpClient::Add(HttpRequest request) {
  if (auto refusal = RefusalOf(request)) return Reject(std::move(*refusal));
  auto transfer = std::make_unique<Transfer>();
  transfer->serialId = nextSerialId_++;
  transfer->request = std::move(request);
  const int priority = transfer->request.priority;
  // Inserts before the first lower priority, so equal ones keep their order of arrival: a new 3 in
  // 5, 3, 1 lands just before the 1.
  auto place = std::find_if(waiting_.begin(), waiting_.end(),
                            [priority](const auto& other) { return other->request.priority < priority; });
  const int serialId = transfer->serialId;
  waiting_.insert(place, std::move(transfer));
  return serialId;
}

int HttpClient::Reject(std::string errorMessage) {
  HttpEvent event;
  event.kind = HttpEvent::Kind::Finished;
  event.serialId = nextSerialId_++;
  event.result.errorMessage = std::move(errorMessage);
  refused_.push_back(std::move(event));
  return refused_.back().serialId;
}

// Looks among waiting, running and refused requests. A removed request gets no further event;
// false means the id is unknown or already finished.
bool HttpClient::Remove(int serialId) {
  auto bySerial = [serialId](const auto& transfer) { return transfer->serialId == serialId; };
  if (auto it = std::find_if(waiting_.begin(), waiting_.end(), bySerial); it != waiting_.end()) {
    waiting_.erase(it);
    return true;
  }
  for (auto it = working_.begin(); it != working_.end(); ++it) {
    if (it->second->serialId == serialId) {
      // curl still points into the transfer, so it must be detached before the erase destroys it.
      Detach(*it->second);
      working_.erase(it);
      return true;
    }
  }
  return std::erase_if(refused_, [serialId](const HttpEvent& e) { return e.serialId == serialId; }) > 0;
}

void HttpClient::RemoveAll() {
  waiting_.clear();
  for (auto& [easy, transfer] : working_) Detach(*transfer);
  working_.clear();
  refused_.clear();
}

std::vector<HttpEvent> HttpClient::Poll() {
  std::vector<HttpEvent> events = std::move(refused_);
  // A moved-from vector has no specified content, so it is cleared before reuse.
  refused_.clear();
  // Starting comes before the perform call, so new transfers already get work in this same call.
  StartWaiting(events);
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    // Both message fields are read before Finish runs, because the message does not survive
    // removal of its handle.
    if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result, events);
  }
  // Runs last, so a transfer that completed in this call reports its real result and not an idle
  // timeout.
  FailIdle(events);
  return events;
}

// Lowering the count stops no running transfer; new ones just wait until enough have ended.
void HttpClient::SetAgentCount(int count) { agentCount_ = std::max(1, count); }

// Gives 0 for a request that is waiting, finished or unknown.
int64_t HttpClient::ReceivedBytes(int serialId) const {
  for (const auto& [easy, transfer] : working_) {
    if (transfer->serialId == serialId) return transfer->received;
  }
  return 0;
}

void HttpClient::StartWaiting(std::vector<HttpEvent>& events) {
  while (!waiting_.empty() && static_cast<int>(working_.size()) < agentCount_) {
    std::unique_ptr<Transfer> transfer = std::move(waiting_.front());
    waiting_.pop_front();
    transfer->easy = Configure(*transfer);
    // A failed start yields a Finished event with no Started before it, and the loop goes on with
    // the next request.
    if (!transfer->easy || curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy) != CURLM_OK) {
      Detach(*transfer);
      HttpEvent failed{HttpEvent::Kind::Finished, transfer->serialId, {}};
      failed.result.errorMessage = "Could not start the transfer.";
      events.push_back(std::move(failed));
      continue;
    }
    // The idle clock starts here, so time spent in the queue does not count.
    transfer->lastProgress = Clock::now();
    events.push_back({HttpEvent::Kind::Started, transfer->serialId, {}});
    // The key is copied out first, as the transfer pointer is moved in the next call.
    void* easy = transfer->easy;
    working_.emplace(easy, std::move(transfer));
  }
}

void HttpClient::Finish(void* easy, int curlCode, std::vector<HttpEvent>& events) {
  auto it = working_.find(easy);
  if (it == working_.end()) return;
  Transfer& transfer = *it->second;
  HttpEvent event{HttpEvent::Kind::Finished, transfer.serialId, {}};
  HttpResult& result = event.result;
  // Must come before Detach, which destroys the handle that holds the status.
  curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &result.status);
  result.receivedBytes = transfer.received;
  const auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_OK) {
    result.succeeded = true;
    result.body = std::move(transfer.body);
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    result.errorMessage = "HTTP status " + std::to_string(result.status) + ".";
  } else if (!transfer.abortReason.empty()) {
    result.errorMessage = transfer.abortReason;
  } else if (code == CURLE_FILESIZE_EXCEEDED) {
    result.errorMessage = SizeLimitMessage(transfer.request.maxBodyBytes);
  } else {
    // curl may leave the buffer empty, in which case the general text for the code is used.
    result.errorMessage = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
  }
  Detach(transfer);
  working_.erase(it);
  events.push_back(std::move(event));
}

// Idle time is noticed only during Poll, so a failure can come later than the limit. A limit of
// zero or less turns the check off.
void HttpClient::FailIdle(std::vector<HttpEvent>& events) {
  const auto now = Clock::now();
  for (auto it = working_.begin(); it != working_.end();) {
    Transfer& transfer = *it->second;
    const double idle = transfer.request.idleTimeoutSeconds;
    if (idle <= 0.0 || now - transfer.lastProgress < std::chrono::duration<double>(idle)) {
      ++it;
      continue;
    }
    HttpEvent event{HttpEvent::Kind::Finished, transfer.serialId, {}};
    event.result.errorMessage = "No data received for " + std::to_string(Milliseconds(idle)) + " milliseconds.";
    event.result.receivedBytes = transfer.received;
    Detach(transfer);
    // The event is filled before this point because erasing destroys the transfer; the returned
    // iterator keeps the loop valid.
    it = working_.erase(it);
    events.push_back(std::move(event));
  }
}

// The handle leaves the multi handle first, then is destroyed, and only then are the headers it
// used freed. Resetting both pointers makes a repeated call do nothing.
void HttpClient::Detach(Transfer& transfer) {
  if (transfer.easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
  }
  curl_slist_free_all(transfer.headers);
  transfer.headers = nullptr;
}

}  // namespace Framework
