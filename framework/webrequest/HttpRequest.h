#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Framework {

// One extra request header, sent as "name: value".
struct HttpHeader {
  std::string name;
  std::string value;
};

// Receives response bytes as they arrive instead of keeping them in memory.
// Returns false (after filling `error`) to abort the transfer.
using HttpBodySink = std::function<bool(const uint8_t* data, size_t size, std::string& error)>;

// What one transfer of the HttpClient sends and how long it may take.
struct HttpRequest {
  std::string uri;
  // Absent: a GET. Present (even empty): a POST of exactly these bytes.
  std::optional<std::vector<uint8_t>> postBody;
  std::string contentType = "application/x-www-form-urlencoded";
  std::optional<HttpHeader> header;
  int priority = 0;
  // The whole transfer, from the moment it gets an agent; 0: no such limit.
  double timeoutSeconds = 30.0;
  // When above 0: fails once no byte arrived for this long (connecting included).
  double idleTimeoutSeconds = 0.0;
  int64_t maxBodyBytes = int64_t{64} << 20;
  HttpBodySink bodySink;
};

// How a transfer ended.
struct HttpResult {
  bool succeeded = false;
  long status = 0;
  std::string errorMessage;
  std::vector<uint8_t> body;  // empty when a body sink took the bytes
  int64_t receivedBytes = 0;
};

}  // namespace Framework
