#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/RecordJson.h"
#include "runtime/store/ProtectedText.h"

namespace QZ::Record {

// Codec for members that hold personal data (QZ_PROTECTED_FIELD,
// QZ_PROTECTED_PROPERTY): a text value is stored as its ProtectedText form,
// other values (null) as they are. Reading takes both the protected form and
// clear text saved before. A stored value that cannot be read back (the key
// is missing or damaged, or it does not decrypt) reads as the member's empty
// value so the rest of the record loads, and is held: while the member stays
// empty, writing stores the held value unchanged, so a save never replaces
// what the player entered with nothing. A new value replaces it.
struct ProtectedCodec {
  // Held values are kept per record type and member.
  static std::string HeldKey(MemberName member) { return std::string(member.owner.name()) + "/" + member.key; }

  template <class V>
  static void Write(Json& out, const V& value, Mapping mapping, MemberName member) {
    const std::string key = HeldKey(member);
    WriteValue(out, value, mapping);
    const bool empty = out.is_null() || (out.is_string() && out.get_ref<const std::string&>().empty());
    if (empty) {
      if (auto held = ProtectedText::HeldValue(key)) out = std::move(*held);
      return;
    }
    if (!out.is_string()) return;
    ProtectedText::ReleaseHeld(key);
    const auto stored = ProtectedText::Protect(out.get_ref<const std::string&>());
    // Never the clear text: without a key the value is left out.
    out = stored ? Json(*stored) : Json(nullptr);
  }

  template <class V>
  static bool Read(const Json& in, V& value, Mapping mapping, MemberName member) {
    const std::string key = HeldKey(member);
    if (!in.is_string()) return ReadValue(in, value, mapping);
    const std::string& stored = in.get_ref<const std::string&>();
    const auto plain = ProtectedText::Unprotect(stored);
    if (!plain) {
      ProtectedText::Hold(key, stored);
      value = V{};
      return true;
    }
    ProtectedText::ReleaseHeld(key);
    return ReadValue(Json(*plain), value, mapping);
  }
};

}  // namespace QZ::Record
