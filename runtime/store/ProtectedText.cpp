/*
 * Encrypts text for storage and decrypts it again with AES-256-GCM, under one key that is read
 * from disk for each call and wiped afterwards. Protecting may create or replace the key file;
 * unprotecting only reads it, since a new key could not open old values. State shared for the run
 * holds the last reported key failure and a map of stored texts. Protect and Unprotect do not
 * touch that map: callers fill it with Hold, read it with HeldValue and clear entries with
 * ReleaseHeld.
 */
#include "runtime/store/ProtectedText.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "framework/utility/Base64.h"
#include "runtime/core/EngineRun.h"
#include "runtime/log/QZDebug.h"

namespace QZ {

namespace fs = std::filesystem;

namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The key bytes, wiped when dropped.
struct Key {
  // Copying is deleted, and with it moving, so no second copy escapes the wipe in the destructor;
  // functions fill a caller's Key by reference.
  std::array<uint8_t, kKeyBytes> bytes{};
  Key() = default;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

void Fail(const std::string& what) { QZDebug::Error("ProtectedText: " + what); }

// Per run: the held values and the key failure last reported (reported
// again only when it changes).
struct RunState {
  std::map<std::string, std::string, std::less<>> held;
  // -1 matches no KeyState value, so the first failure is reported.
  int reportedKeyFailure = -1;
};

RunState& State() {
  static RunState state;
  // This initialiser runs once, on the first call, so the reset hook is registered a single time
  // however often State is called.
  static const bool registered = [] {
    OnNewEngineRun([] { state = RunState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

enum class KeyState { Ok, Missing, Unreadable, Damaged };

KeyState ReadKey(const fs::path& file, Key& key) {
  std::error_code ec;
  // exists returns false both for an absent file and for a failed check; ec tells them apart.
  // Taking a failed check for Missing would let KeyForProtect write a new key over one that still
  // works.
  if (!fs::exists(file, ec)) return ec ? KeyState::Unreadable : KeyState::Missing;
  auto text = Engine::AtomicFile::Read(file);
  if (!text) return KeyState::Unreadable;
  const bool fits = text->size() == kKeyBytes;
  if (fits) std::memcpy(key.bytes.data(), text->data(), kKeyBytes);
  // The read buffer holds the key too, so it is wiped whether or not the size fits.
  OPENSSL_cleanse(text->data(), text->size());
  return fits ? KeyState::Ok : KeyState::Damaged;
}

// The key folder and file are for the owner only: folder 0700, file 0600,
// written to a temporary file first and renamed into place.
bool MakeKey(const fs::path& file, Key& key) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || ::chmod(folder.c_str(), 0700) != 0) {
    Fail("cannot prepare the key folder " + folder.string());
    return false;
  }
  if (RAND_bytes(key.bytes.data(), static_cast<int>(kKeyBytes)) != 1) {
    Fail("no random source for a new key");
    return false;
  }
  const fs::path temp = Engine::AtomicFile::TempPath(file);
  // O_EXCL below refuses an existing file, so a leftover from an interrupted attempt has to go
  // first.
  fs::remove(temp, ec);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail("cannot create the key file " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  // The umask can take bits away from the mode given to open; fchmod sets 0600 exactly. A short
  // write counts as failure, and fsync comes before the rename so that the final name is not given
  // to data still waiting to reach the disk.
  const bool written = ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, key.bytes.data(), kKeyBytes) == static_cast<ssize_t>(kKeyBytes) &&
                       ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), file.c_str()) != 0) {
    fs::remove(temp, ec);
    Fail("cannot write the key file " + file.string());
    return false;
  }
  return true;
}

// The key for protecting: made when missing, replaced when damaged.
bool KeyForProtect(Key& key) {
  const fs::path file = ProtectedText::KeyPath();
  switch (ReadKey(file, key)) {
    case KeyState::Ok: return true;
    case KeyState::Missing: return MakeKey(file, key);
    case KeyState::Damaged:
      Fail("the key file " + file.string() + " is damaged; it is kept aside and a new key is made");
      // The order matters: if the damaged file cannot be moved aside, no key is made and the file
      // is not overwritten.
      return Engine::AtomicFile::KeepAside(file, ".damaged") && MakeKey(file, key);
    // An unreadable file may still hold a good key; replacing it would lose the values encrypted
    // under it.
    case KeyState::Unreadable: break;
  }
  Fail("the key file " + file.string() + " cannot be read");
  return false;
}

}  // namespace

fs::path ProtectedText::KeyPath() {
  return fs::path(Engine::Application::persistentDataPath()) / "keys" / "profile.key";
}

std::optional<std::string> ProtectedText::Protect(std::string_view text) {
  if (text.empty()) return std::string();
  Key key;
  if (!KeyForProtect(key)) {
    Fail("a value could not be protected and is not stored");
    return std::nullopt;
  }
  // GCM cipher text is as long as the plain text, so the size is exact. Five bytes of text give 12
  // + 5 + 16 = 33 bytes, with the cipher text at offset 12 and the tag at 17.
  std::vector<uint8_t> out(kNonceBytes + text.size() + kTagBytes);
  uint8_t* nonce = out.data();
  uint8_t* cipher = nonce + kNonceBytes;
  uint8_t* tag = cipher + text.size();
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int written = 0, last = 0;
  // Each call needs a fresh nonce, as GCM breaks when one repeats under the same key. The tag
  // exists only after EncryptFinal, so it is fetched last.
  const bool ok = ctx && RAND_bytes(nonce, static_cast<int>(kNonceBytes)) == 1 &&
                  EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), nonce) == 1 &&
                  EVP_EncryptUpdate(ctx.get(), cipher, &written, reinterpret_cast<const uint8_t*>(text.data()),
                                    static_cast<int>(text.size())) == 1 &&
                  EVP_EncryptFinal_ex(ctx.get(), cipher + written, &last) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes), tag) == 1;
  if (!ok) {
    Fail("a value could not be encrypted and is not stored");
    return std::nullopt;
  }
  return std::string(Prefix) + Framework::Base64::Encode(out);
}

std::optional<std::string> ProtectedText::Unprotect(std::string_view stored) {
  if (!stored.starts_with(Prefix)) return std::string(stored);
  const auto data = Framework::Base64::Decode(stored.substr(Prefix.size()));
  if (!data || data->size() < kNonceBytes + kTagBytes) {
    Fail("a stored value is not a protected text; it reads as empty");
    return std::nullopt;
  }
  Key key;
  const fs::path file = KeyPath();
  const KeyState keyState = ReadKey(file, key);
  if (keyState != KeyState::Ok) {
    // exchange stores the new state and returns the old one: Missing after -1 is logged, Missing
    // again is silent, and a change to Damaged is logged.
    if (std::exchange(State().reportedKeyFailure, static_cast<int>(keyState)) != static_cast<int>(keyState)) {
      Fail("the key file " + file.string() +
           " is missing, damaged or unreadable; protected values read as empty and are kept as stored");
    }
    return std::nullopt;
  }
  // A readable key resets the marker, so a later failure is reported again.
  State().reportedKeyFailure = -1;
  const size_t size = data->size() - kNonceBytes - kTagBytes;
  const uint8_t* nonce = data->data();
  const uint8_t* cipher = nonce + kNonceBytes;
  std::array<uint8_t, kTagBytes> tag{};
  std::memcpy(tag.data(), cipher + size, kTagBytes);
  std::string plain(size, '\0');
  auto* out = reinterpret_cast<uint8_t*>(plain.data());
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int written = 0, last = 0;
  // The tag must be set before DecryptFinal, which checks it; until that succeeds the bytes in
  // plain are unverified and must not be returned.
  const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.bytes.data(), nonce) == 1 &&
                  EVP_DecryptUpdate(ctx.get(), out, &written, cipher, static_cast<int>(size)) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) == 1 &&
                  EVP_DecryptFinal_ex(ctx.get(), out + written, &last) == 1;
  if (!ok) {
    OPENSSL_cleanse(plain.data(), plain.size());
    Fail("a stored value does not decrypt under the key in " + file.string() + "; it reads as empty");
    return std::nullopt;
  }
  return plain;
}

void ProtectedText::Hold(std::string_view memberKey, std::string stored) {
  State().held.insert_or_assign(std::string(memberKey), std::move(stored));
}

std::optional<std::string> ProtectedText::HeldValue(std::string_view memberKey) {
  const auto& held = State().held;
  const auto it = held.find(memberKey);
  if (it == held.end()) return std::nullopt;
  return it->second;
}

void ProtectedText::ReleaseHeld(std::string_view memberKey) {
  auto& held = State().held;
  const auto it = held.find(memberKey);
  if (it != held.end()) held.erase(it);
}

}  // namespace QZ
