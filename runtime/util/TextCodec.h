#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/util/StringUtils.h"

namespace QZ {

// UTF-8 text to and from the bytes of another text encoding.
class TextCodec {
 public:
  // Nothing when `text` is not valid UTF-8.
  static std::optional<std::string> Encode(TextEncoding encoding, std::string_view text);
  // Nothing when the bytes are not valid in `encoding`.
  static std::optional<std::string> Decode(TextEncoding encoding, std::string_view bytes);
};

}  // namespace QZ
