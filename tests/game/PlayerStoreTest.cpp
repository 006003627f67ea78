/*
 * Saves, reloads and damages the player's profile through PlayerManager and compares the stored
 * JSON text with the record read back from it. Some tests hand a record of their own to the static
 * SaveCustomData and GetCustomData; others use the singleton, which loads the text under
 * "UserData" when its instance is made. Releasing the instance and asking for it again plays the
 * part of a restart. The payee details, the ids and the auth code are followed into the stored
 * text and back, the payee details into the log as well.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/match/PlayerManager.h"
#include "game/startup/tables/QZHeadInfo.h"
#include "game/startup/tables/QZLevelInfo.h"
#include "game/startup/tables/QZNameInfo.h"
#include "runtime/core/JsonMapper.h"
#include "runtime/store/ProtectedText.h"
#include "ManagerTest.h"

namespace {

using QZ::Main::GMUserData;
using QZ::Main::PlayerManager;

// The tables have to be in place before a test first calls PlayerManager::Instance(), because a
// first start takes the new profile's name and head from them. They are kept tiny so that the
// outcome can be checked by listing it.
class PlayerStoreTest : public Testing::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Table<QZ::Main::QZNameInfo>("\t1\tBudi\t1\n\t2\tAsha\t1\n\t3\tLina\t1\n");
    Table<QZ::Main::QZHeadInfo>("\t1\tHead_1\n\t2\tHead_2\n");
    Table<QZ::Main::QZLevelInfo>("\t1\t1\t100\n\t2\t2\t200\n");
  }
};

TEST_F(PlayerStoreTest, ProfileIsWrittenUnderPropertyThenFieldKeys) {
  GMUserData user;
  user.mName = "Budi";
  user.SetGameDay(3);
  PlayerManager::SaveCustomData("UserData", user);

  const auto tree = QZ::JsonMapper::ToTree(Setting("UserData"));
  ASSERT_TRUE(tree);
  std::vector<std::string> keys;
  for (const auto& [key, value] : tree->items()) keys.push_back(key);
  // Comparing vectors checks the order too. All 17 property keys come first, then 16 field keys;
  // GameDay has no field key, which makes 33. A key that is added, dropped or moved in the stored
  // profile fails here.
  const std::vector<std::string> expected{
      "GameDay",      "PlayerId",     "LoginId",      "IconUrl",       "NickName",      "Country",
      "PlayerLevel",  "Exp",          "CreateTime",   "WxCodeId",      "InviterUid",    "Power",
      "PayeeAccount", "PayeeName",    "PayeeChannel", "GameServer",    "IsWithdraw",    "mPlayerId",
      "mLoginId",     "mIconUrl",     "mName",        "country",       "mPlayerLevel",  "mExp",
      "mCreateTime",  "mWXCodeId",    "mInviterUid",  "mPower",        "mPayeeAccount", "mPayeeName",
      "mPayeeChannel", "mGameServer", "mIsWithdraw"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ((*tree)["NickName"], "Budi");
  EXPECT_EQ((*tree)["mName"], "Budi");
  EXPECT_EQ((*tree)["GameDay"], 3);
  // A payee account that was never set is written as null under its key, not left out, so the key
  // list above is complete even for this nearly empty record.
  EXPECT_TRUE((*tree)["PayeeAccount"].is_null());
}

TEST_F(PlayerStoreTest, EitherKeyIsReadAndUnknownKeysAreSkipped) {
  // Record A mixes the two spellings in one text. The nested object under the unknown key has to
  // be skipped whole, or GameDay behind it would not be read.
  settings->SetString("A", R"({"NickName":"ByProperty","mExp":7,"Unknown":{"x":1},"GameDay":2})");
  settings->SetString("B", R"({"mName":"ByField","PlayerLevel":4})");
  const auto a = PlayerManager::GetCustomData<GMUserData>("A");
  const auto b = PlayerManager::GetCustomData<GMUserData>("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->mName, "ByProperty");
  EXPECT_EQ(a->mExp, 7);
  EXPECT_EQ(a->GameDay(), 2);
  EXPECT_EQ(a->mPlayerLevel, 1);  // absent: the constructor's value
  EXPECT_EQ(b->mName, "ByField");
  EXPECT_EQ(b->mPlayerLevel, 4);
}

TEST_F(PlayerStoreTest, AbsentAndEmptyTextsAreNoRecord) {
  EXPECT_FALSE(PlayerManager::GetCustomData<GMUserData>("Missing"));
  // The setting reads as empty text afterwards, and GetCustomData answers that with no record,
  // just as it does for a key that was never written.
  PlayerManager::SaveCustomDataNone("Gone");
  EXPECT_EQ(Setting("Gone"), "");
  EXPECT_FALSE(PlayerManager::GetCustomData<GMUserData>("Gone"));
}

TEST_F(PlayerStoreTest, FirstStartMakesAProfileFromTheTables) {
  const GMUserData& user = PlayerManager::Instance().UserData();
  EXPECT_EQ(user.mPlayerLevel, 1);
  EXPECT_EQ(user.GameDay(), 0);
  // The name can come from any of the three rows, so each of them is accepted.
  EXPECT_TRUE(user.mName == "Budi" || user.mName == "Asha" || user.mName == "Lina") << user.mName;
  // With two head rows, leaving out the last one leaves only Head_1, which is why an exact value
  // can be expected.
  EXPECT_EQ(user.mIconUrl, "Common_HeadAtlas/Head_1");  // any head but the last
  EXPECT_NE(Setting("UserData"), "");
}

TEST_F(PlayerStoreTest, UnreadableStoredProfileIsKeptAsideAndAFreshOneStarts) {
  // The text breaks off after the mExp key, so it does not parse as a whole. The complete NickName
  // before the break is not rescued: the new profile gets a name from the table.
  const std::string corrupt = R"({"NickName":"Old","mExp":)";
  settings->SetString("UserData", corrupt);

  const GMUserData& user = PlayerManager::Instance().UserData();

  EXPECT_EQ(user.mPlayerLevel, 1);
  EXPECT_NE(user.mName, "Old");
  // The fresh profile is saved under "UserData" and replaces the damaged text there, so this
  // second key holds the only copy left of it.
  EXPECT_EQ(Setting("UserData.Unreadable"), corrupt);
  EXPECT_TRUE(QZ::JsonMapper::ToTree(Setting("UserData")));
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "UserData"), 1);
}

TEST_F(PlayerStoreTest, PayeeDetailsNeverReachTheLog) {
  // Analytics starts before the payee is set, so whatever it logs about the later steps is among
  // the entries searched below.
  StartAnalytics();
  PlayerManager& player = PlayerManager::Instance();
  player.SetGlobalAccount("8812345678", "Siti Payee", "DANA");
  EXPECT_TRUE(player.HadGlobalAccount());
  player.AddExp(250);
  // The extra brace makes the text invalid while the rest of it stays in place. The next instance
  // then has to report an error about this very text, and the report must not quote the payee.
  settings->SetString("UserData", Setting("UserData") + "}");  // unreadable now
  PlayerManager::ReleaseInstance();
  PlayerManager::Instance();

  for (const auto& entry : logs->entries()) {
    EXPECT_EQ(entry.condition.find("8812345678"), std::string::npos) << entry.condition;
    EXPECT_EQ(entry.condition.find("Siti"), std::string::npos) << entry.condition;
  }
  // The fresh profile that replaced the unreadable one has no payee account.
  EXPECT_FALSE(PlayerManager::Instance().HadGlobalAccount());
}

// The payee details are stored only in protected form, under the same keys;
// clear text from older saves still reads; without the key they read as
// empty and the rest of the profile is intact.
TEST_F(PlayerStoreTest, PayeeDetailsAreStoredProtected) {
  PlayerManager& player = PlayerManager::Instance();
  player.SetNickName("Budi");
  player.SetGlobalAccount("8812345678", "Siti Payee", "DANA");

  const std::string stored = Setting("UserData");
  EXPECT_EQ(stored.find("8812345678"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("Siti"), std::string::npos) << stored;
  const auto tree = QZ::JsonMapper::ToTree(stored);
  ASSERT_TRUE(tree);
  // Each value is stored under two keys, so both spellings have to carry the prefix of the
  // protected form.
  for (const char* key : {"PayeeAccount", "PayeeName", "mPayeeAccount", "mPayeeName"})
    EXPECT_TRUE((*tree)[key].get<std::string>().starts_with("enc1:")) << key;
  // The payee channel is not among the protected values and stays readable in the stored text.
  EXPECT_EQ((*tree)["mPayeeChannel"], "DANA");

  // Without the release the checks would only see the values still held in memory; the new
  // instance has to read them back from the stored text.
  PlayerManager::ReleaseInstance();
  const GMUserData& reread = PlayerManager::Instance().UserData();
  EXPECT_EQ(reread.mPayeeAccount, "8812345678");
  EXPECT_EQ(reread.PayeeName(), "Siti Payee");

  // Without its key the protected profile keeps everything but the payee.
  std::filesystem::remove(QZ::ProtectedText::KeyPath());
  // Cleared so that the error about the key counted below can only come from the read that
  // follows.
  logs->Clear();
  const auto keyless = PlayerManager::GetCustomData<GMUserData>("UserData");
  ASSERT_TRUE(keyless);
  // The two fields come back with no value at all, while the unprotected fields of the same record
  // are read as usual.
  EXPECT_FALSE(keyless->mPayeeAccount);
  EXPECT_FALSE(keyless->PayeeName());
  EXPECT_EQ(keyless->mName, "Budi");
  EXPECT_EQ(keyless->mPayeeChannel, "DANA");
  EXPECT_GE(logs->Count(Engine::LogType::Error, "key"), 1);
  for (const auto& entry : logs->entries()) EXPECT_EQ(entry.condition.find("8812345678"), std::string::npos);
}

// The ids and the auth code are personal data too: stored protected, read back plain.
TEST_F(PlayerStoreTest, IdsAndAuthCodeAreStoredProtected) {
  GMUserData data;
  data.mPlayerId = "player-31337";
  data.mLoginId = "login-4242";
  data.mWXCodeId = "auth-777";
  data.mInviterUid = "inviter-99";
  PlayerManager::SaveCustomData("UserData", data);

  const std::string stored = Setting("UserData");
  // The four values are distinctive enough that finding one in the stored text can only mean it
  // was written in clear.
  for (const char* secret : {"player-31337", "login-4242", "auth-777", "inviter-99"})
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
  const auto reread = PlayerManager::GetCustomData<GMUserData>("UserData");
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->mPlayerId, "player-31337");
  EXPECT_EQ(reread->LoginId(), "login-4242");
  EXPECT_EQ(reread->mWXCodeId, "auth-777");
  EXPECT_EQ(reread->mInviterUid, "inviter-99");
}

TEST_F(PlayerStoreTest, ClearPayeeDetailsOfOlderSavesReadBackAndAreProtectedOnTheNextSave) {
  // One detail stands under its property key and the other under its field key, so clear text is
  // shown to be accepted under both spellings.
  settings->SetString("UserData", R"({"PayeeAccount":"8812345678","mPayeeName":"Siti Payee","mName":"Budi"})");
  PlayerManager& player = PlayerManager::Instance();
  EXPECT_EQ(player.UserData().mPayeeAccount, "8812345678");
  EXPECT_EQ(player.UserData().mPayeeName, "Siti Payee");
  EXPECT_TRUE(player.HadGlobalAccount());
  EXPECT_EQ(Setting("UserData").find("8812345678"), std::string::npos);  // start-up saves it again
}

}  // namespace
