#pragma once

#include <string>

#include "runtime/core/RecordJson.h"
#include "runtime/store/ProtectedText.h"

namespace QZ::Record {

// Codec for members that hold personal data (QZ_PROTECTED_FIELD,
// QZ_PROTECTED_PROPERTY): a text value is stored as its ProtectedText form,
// other values (null) as they are. Reading takes both the protected form and
// clear text saved before; a value that cannot be decrypted reads as the
// member's empty value (the error is logged) so the rest of the record loads.
struct ProtectedCodec {
  template <class V>
  static void Write(Json& out, const V& value, Mapping mapping) {
    WriteValue(out, value, mapping);
    if (!out.is_string()) return;
    const auto stored = ProtectedText::Protect(out.get_ref<const std::string&>());
    // Never the clear text: without a key the value is left out.
    out = stored ? Json(*stored) : Json(nullptr);
  }

  template <class V>
  static bool Read(const Json& in, V& value, Mapping mapping) {
    if (!in.is_string()) return ReadValue(in, value, mapping);
    const auto plain = ProtectedText::Unprotect(in.get_ref<const std::string&>());
    if (!plain) {
      value = V{};
      return true;
    }
    return ReadValue(Json(*plain), value, mapping);
  }
};

}  // namespace QZ::Record
