/*
 * Checks that text protected under a key file is hidden when stored and comes back whole, and what
 * happens when the key or the text is damaged. The tests call Protect and Unprotect directly, then
 * go through the record serializer, whose protected members depend on the same key file. That
 * file, in the fixture's data folder, is the shared state: tests make it by protecting something,
 * then remove, alter or put it back to steer the next read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "RuntimeTest.h"
#include "engine/platform/AtomicFile.h"
#include "runtime/core/Record.h"
#include "runtime/core/RecordSerializer.h"
#include "runtime/store/ProtectedText.h"

namespace {

using QZ::ProtectedText;

const std::string kAccount = "6222 0210 0112 3456";

// mLevel stays last and unprotected, because a test builds its expected JSON by replacing what
// follows the final colon.
struct Payee {
  std::string mPayeeAccount;
  std::string mPayeeName;
  int mLevel = 0;
  QZ_RECORD(Payee, QZ_PROTECTED_FIELD(mPayeeAccount), QZ_PROTECTED_FIELD(mPayeeName), QZ_FIELD(mLevel))
};

// Shares the member name mPayeeAccount with Payee, so that held values kept by member name alone
// would show up in this record and fail the test.
struct OtherPayee {
  std::string mPayeeAccount;
  QZ_RECORD(OtherPayee, QZ_PROTECTED_FIELD(mPayeeAccount))
};

class ProtectedTextTest : public Testing::RuntimeTest {
 protected:
  static mode_t Mode(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
  }
  // The key folder must exist already, since ofstream makes no folders. The temporary stream
  // closes at the end of the statement, so the bytes are in the file before the next call reads
  // it.
  static void WriteKeyFile(const std::string& bytes) {
    std::ofstream(ProtectedText::KeyPath(), std::ios::binary | std::ios::trunc) << bytes;
  }
  // An error was logged and no log line carries the plain value.
  void ExpectErrorNamingNoValue() const {
    EXPECT_GE(logs->Count(Engine::LogType::Error), 1);
    for (const auto& entry : logs->entries()) EXPECT_EQ(entry.condition.find(kAccount), std::string::npos);
  }
};

TEST_F(ProtectedTextTest, ProtectedTextHidesTheValueAndReadsBack) {
  const auto stored = ProtectedText::Protect(kAccount);
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->starts_with("enc1:")) << *stored;
  EXPECT_EQ(stored->find("6222"), std::string::npos);
  EXPECT_EQ(ProtectedText::Unprotect(*stored), kAccount);
  // A fresh nonce each time: equal values do not give equal stored texts.
  EXPECT_NE(ProtectedText::Protect(kAccount), stored);
  EXPECT_EQ(ProtectedText::Unprotect(*ProtectedText::Protect("名字")), "名字");
  EXPECT_EQ(ProtectedText::Protect(""), "");
}

TEST_F(ProtectedTextTest, ClearTextSavedBeforeProtectionReadsAsItIs) {
  EXPECT_EQ(ProtectedText::Unprotect(kAccount), kAccount);
  EXPECT_EQ(ProtectedText::Unprotect(""), "");
  EXPECT_FALSE(std::filesystem::exists(ProtectedText::KeyPath()));  // reading makes no key
}

TEST_F(ProtectedTextTest, KeyIsMadeOnceForTheOwnerOnly) {
  const auto stored = ProtectedText::Protect(kAccount);
  ASSERT_TRUE(stored);
  const auto key = ProtectedText::KeyPath();
  EXPECT_EQ(key, std::filesystem::path(dataDir->path()) / "keys" / "profile.key");
  EXPECT_EQ(Mode(key), 0600u);
  EXPECT_EQ(Mode(key.parent_path()), 0700u);
  const auto bytes = Engine::AtomicFile::Read(key);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 32u);
  ASSERT_TRUE(ProtectedText::Protect("again"));
  // A second protection must use the key already there; a new one would make texts stored earlier
  // unreadable.
  EXPECT_EQ(Engine::AtomicFile::Read(key), bytes);
  EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFile::TempPath(key)));
}

TEST_F(ProtectedTextTest, MissingDamagedOrOtherKeyReadsAsNothingWithAnError) {
  const auto stored = ProtectedText::Protect(kAccount);
  ASSERT_TRUE(stored);
  const auto goodKey = *Engine::AtomicFile::Read(ProtectedText::KeyPath());
  std::string otherKey = goodKey;
  // Only one bit differs, so the key keeps its length of 32 bytes and the read has to fail on its
  // content.
  otherKey[0] = static_cast<char>(otherKey[0] ^ 1);
  std::string tampered = *stored;
  // The prefix takes indexes 0 to 4, so index 10 is the sixth character of the encoded part.
  // Swapping one Base64 letter for another keeps it a Base64 letter, so this case differs from the
  // "not Base64" one below.
  tampered[10] = tampered[10] == 'A' ? 'B' : 'A';

  struct Case {
    const char* name;
    std::optional<std::string> keyFile;  // nothing: no key file
    std::string value;
  };
  for (const Case& c : {Case{"missing key", std::nullopt, *stored}, Case{"short key", "short", *stored},
                        Case{"other key", otherKey, *stored}, Case{"tampered text", goodKey, tampered},
                        Case{"not Base64", goodKey, "enc1:***"}}) {
    logs->Clear();
    std::filesystem::remove(ProtectedText::KeyPath());
    if (c.keyFile) WriteKeyFile(*c.keyFile);
    EXPECT_FALSE(ProtectedText::Unprotect(c.value)) << c.name;
    ExpectErrorNamingNoValue();
  }
}

TEST_F(ProtectedTextTest, DamagedKeyIsKeptAsideAndANewOneProtects) {
  std::filesystem::create_directories(ProtectedText::KeyPath().parent_path());
  WriteKeyFile("damaged");
  const auto stored = ProtectedText::Protect(kAccount);
  ASSERT_TRUE(stored);
  EXPECT_EQ(ProtectedText::Unprotect(*stored), kAccount);
  EXPECT_EQ(Engine::AtomicFile::Read(ProtectedText::KeyPath().string() + ".damaged"), "damaged");
  EXPECT_EQ(Mode(ProtectedText::KeyPath()), 0600u);
  ExpectErrorNamingNoValue();
}

// Without the key the protected members read as empty, and saving the
// record (as start-up does) writes the stored values back untouched, so
// they are there again once the key returns; a value the player enters
// replaces its held one. The missing key is reported once.
TEST_F(ProtectedTextTest, ValuesThatCannotBeReadAreWrittenBackUntouched) {
  Payee payee;
  payee.mPayeeAccount = kAccount;
  payee.mPayeeName = "Ana";
  const std::string saved = QZ::RecordSerializer::ToJson(payee);
  const std::string key = *Engine::AtomicFile::Read(ProtectedText::KeyPath());
  std::filesystem::remove(ProtectedText::KeyPath());

  Payee read = QZ::RecordSerializer::FromJson<Payee>(saved);
  EXPECT_EQ(read.mPayeeAccount, "");
  EXPECT_EQ(read.mPayeeName, "");
  read.mLevel = 2;
  // The saved text ends in "mLevel":0}, so cutting after the last colon and adding 2} changes the
  // level alone. Because protecting again would use a fresh nonce, equality here shows that the
  // stored texts were carried over and not made anew.
  EXPECT_EQ(QZ::RecordSerializer::ToJson(read), saved.substr(0, saved.rfind(':') + 1) + "2}");
  QZ::RecordSerializer::FromJson<Payee>(saved);
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "key file"), 1);
  // Held values belong to their own record type.
  EXPECT_EQ(QZ::RecordSerializer::ToJson(OtherPayee{}), R"({"mPayeeAccount":""})");

  read.mPayeeName = "Budi";
  const std::string changed = QZ::RecordSerializer::ToJson(read);
  EXPECT_EQ(changed.find("Budi"), std::string::npos);
  EXPECT_NE(changed.find(R"("mPayeeName":"enc1:)"), std::string::npos);

  // The key is back: the untouched account reads again.
  WriteKeyFile(key);
  EXPECT_EQ(QZ::RecordSerializer::FromJson<Payee>(saved).mPayeeAccount, kAccount);
  ExpectErrorNamingNoValue();
}

}  // namespace
