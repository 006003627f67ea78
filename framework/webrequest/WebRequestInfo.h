#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/webrequest/HttpRequest.h"

namespace Framework {

// How the bytes of a POST go on the wire.
enum class PostEncoding {
  Form,  // percent-escaped as a form text, "application/x-www-form-urlencoded"
  Raw,   // unchanged, "application/octet-stream"
};

// Everything one web request can carry. The short AddWebRequest forms of the
// component fill the common fields; this is the full form.
struct WebRequestInfo {
  std::string webRequestUri;
  // Absent: a GET. Present (even empty): a POST of these bytes.
  std::optional<std::vector<uint8_t>> postData;
  PostEncoding postEncoding = PostEncoding::Form;
  std::optional<HttpHeader> header;
  int priority = 0;
  std::any userData;
  // Seconds for the whole request; the component's time-out when absent.
  std::optional<float> timeout;
};

}  // namespace Framework
