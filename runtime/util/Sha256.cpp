/*
 * Hashes the bytes with OpenSSL and spells the digest as 64 lower-case hex digits, or gives an
 * empty string when hashing fails.
 */
#include "runtime/util/Sha256.h"

#include <openssl/evp.h>

namespace QZ {

std::string Sha256Hex(std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
  static const char* const kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: 0x3F becomes "3f".
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

}  // namespace QZ
