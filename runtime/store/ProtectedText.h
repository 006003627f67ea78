#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace QZ {

// Personal data (payee details and the like) is kept at rest only in cipher
// form. A protected text is "enc1:" + Base64(nonce | cipher text | tag) of
// AES-256-GCM under a random key made once per install and kept, owner-only,
// in "<data>/keys/profile.key". Errors are logged without the values.
class ProtectedText {
 public:
  static constexpr std::string_view Prefix = "enc1:";

  // The stored form of `text`; an empty text stays empty (it tells nothing).
  // Makes the key on first use; a key file of the wrong size is moved aside as
  // "profile.key.damaged" and replaced. Nothing when no key can be had.
  static std::optional<std::string> Protect(std::string_view text);
  // The plain text of a stored value. A value without the prefix was saved
  // before protection and is returned as it is. Nothing when the key is
  // missing or damaged or the text does not decrypt under it; a missing or
  // damaged key is reported once per run.
  static std::optional<std::string> Unprotect(std::string_view stored);

  static std::filesystem::path KeyPath();

  // Stored values that could not be read back, by their record type and
  // member, kept for the run so that they can be written back unchanged.
  static void Hold(std::string_view member, std::string stored);
  static std::optional<std::string> HeldValue(std::string_view member);
  static void ReleaseHeld(std::string_view member);
};

}  // namespace QZ
