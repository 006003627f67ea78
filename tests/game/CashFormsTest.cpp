/*
 * Drives the cash forms from click to result: payee details, large withdrawals, the cash-out
 * screen, the fast withdrawal wheel, sign-in, the record list and the guide tip. A test prepares
 * tasks, payee and balance in the manager singletons, opens a form and clicks its buttons. A
 * request to the fake host stays pending until HostAnswers replies, which lets a test tap again in
 * between and count the calls. Results are read from recorded toasts and notices, host calls, the
 * log and the managers' state.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "CashFormTest.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/economy/GetCashManager.h"
#include "engine/ui/Image.h"
#include "game/economy/ui/GetCashForm.h"
#include "game/economy/ui/GetCashRecordForm.h"
#include "game/economy/ui/LargeWithdrawalsForm.h"
#include "game/lobby/SignManager.h"
#include "game/match/PlayerManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/ui/ConfirmFormData.h"

namespace {

using namespace QZ::Main;
using Testing::CashForms;

// Blank input counts as empty, whether it holds spaces or tabs. A rejected click must leave no
// trace: no stored account and no request to the host.
TEST_F(CashForms, PayeeDetailsAreCheckedAfterTrimming) {
  PlatformTasks({"PiggyBankWithdraw1"});
  auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashUserInfoForm, std::string("PiggyBankWithdraw1"));
  ASSERT_NE(form, nullptr);
  struct Case {
    std::string account, name, toast;
  } const cases[] = {
      {"", "Ana", "<NoKey>GetCashUserInfoForm.Tips.AccountEmpty"},
      {"   ", "Ana", "<NoKey>GetCashUserInfoForm.Tips.AccountEmpty"},
      {"0812 3456", "", "<NoKey>GetCashUserInfoForm.Tips.NameEmpty"},
      {"0812 3456", "  \t ", "<NoKey>GetCashUserInfoForm.Tips.NameEmpty"},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so the comparison below sees the toast of this click alone and also
    // catches a second one.
    opened.clear();
    Type(form, "Content/InputField1", c.account);
    Type(form, "Content/InputField2", c.name);
    Click(form, "Content/OkBtn");
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << "'" << c.account << "' '" << c.name << "'";
    EXPECT_FALSE(PlayerManager::Instance().HadGlobalAccount());
  }
  EXPECT_EQ(Calls("globalWithdraw"), 0);

  // The account loses its inner spaces too, so " 0812 3456 789 " is stored as 08123456789. The
  // name is trimmed at its ends only and keeps the space between its words.
  Type(form, "Content/InputField1", " 0812 3456 789 ");
  Type(form, "Content/InputField2", "  Ana Putri ");
  Click(form, "Content/OkBtn");
  const GMUserData& user = PlayerManager::Instance().UserData();
  EXPECT_EQ(user.mPayeeAccount.value_or(""), "08123456789");
  EXPECT_EQ(user.mPayeeName.value_or(""), "Ana Putri");
  // No channel button was clicked, so this is the form's default. The next test picks another
  // channel with Button2.
  EXPECT_EQ(user.mPayeeChannel.value_or(""), "DANA");
}

TEST_F(CashForms, RepeatedTapsSendOneWithdrawalAndNoPayeeDetailReachesTheLog) {
  PlatformTasks({"PiggyBankWithdraw1"});
  auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashUserInfoForm, std::string("PiggyBankWithdraw1"));
  ASSERT_NE(form, nullptr);
  Click(form, "Content/Button2");  // OVO
  Type(form, "Content/InputField1", "0812999777");
  Type(form, "Content/InputField2", "Siti Rahma");
  Click(form, "Content/OkBtn");
  Click(form, "Content/OkBtn");
  // The third click shows that the block does not wear off with time: after 0.3 seconds the
  // request is still unanswered, and still nothing more is sent.
  RunFor(0.3);
  Click(form, "Content/OkBtn");
  EXPECT_EQ(Calls("globalWithdraw"), 1);
  const Testing::FakeHost::Call* call = host->Last("globalWithdraw");
  ASSERT_NE(call, nullptr);
  EXPECT_EQ(call->json.value("payeeAccount", ""), "0812999777");
  EXPECT_EQ(call->json.value("walletChannel", ""), "OVO");
  // A refusal has three effects, checked in turn: the payee no longer counts as known, a failure
  // notice opens, and the button sends again.
  HostAnswers("globalWithdraw", {{"ret", false}, {"code", 7}, {"msg", "refused"}});
  EXPECT_FALSE(PlayerManager::Instance().HadGlobalAccount()) << "a refused withdrawal asks again next time";
  EXPECT_EQ(Notices().back(), "<NoKey>GetCashForm.WithdrawalFail");
  Click(form, "Content/OkBtn");
  EXPECT_EQ(Calls("globalWithdraw"), 2) << "the answer frees the button";
  // Checked last, so the log already covers the request, its refusal and the second request.
  EXPECT_FALSE(LogsMention("0812999777"));
  EXPECT_FALSE(LogsMention("Siti Rahma"));
}

TEST_F(CashForms, LargeWithdrawalSendsOnceAndNeverClaimsARequestItDidNotSend) {
  // The tier handed to Open names the task to withdraw. The end of the test replaces it with an
  // empty one to get a refusal.
  GetCashModel tier;
  tier.WithdrawData.getId = "Redwithdraw02";
  auto* form = Open<LargeWithdrawalsForm>(UIFormId::LargeWithdrawalsForm, tier);
  ASSERT_NE(form, nullptr);
  // Each row leaves one field empty or blank and expects the toast for that field. The three texts
  // ask for the name, the identity card number and the phone number.
  struct Case {
    std::string name, card, phone, toast;
  } const cases[] = {
      {"", "3201", "0812", "请输入名字"},
      {" ", "3201", "0812", "请输入名字"},
      {"Budi", "  ", "0812", "请输入身份证号"},
      {"Budi", "3201", "", "请输入手机号"},
  };
  for (const Case& c : cases) {
    opened.clear();
    Type(form, "BgImage/LayoutNode/NameInputField", c.name);
    Type(form, "BgImage/LayoutNode/CardInputField", c.card);
    Type(form, "BgImage/LayoutNode/PhoneInputField", c.phone);
    Click(form, "BgImage/Button2");
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
  }
  EXPECT_EQ(Calls("withdrawNew"), 0);

  Type(form, "BgImage/LayoutNode/NameInputField", "Budi Santoso");
  Type(form, "BgImage/LayoutNode/CardInputField", "3201123456780001");
  Type(form, "BgImage/LayoutNode/PhoneInputField", "081377766655");
  Click(form, "BgImage/Button2");
  Click(form, "BgImage/Button2");
  EXPECT_EQ(Calls("withdrawNew"), 1);
  // The request ends with either answer. The second click was dropped while the first was pending,
  // and after this reply the next click brings the count to 2. The refusal below ends that second
  // request in the same way.
  HostAnswers("withdrawNew", {{"ret", true}});
  Click(form, "BgImage/Button2");
  EXPECT_EQ(Calls("withdrawNew"), 2);
  HostAnswers("withdrawNew", {{"ret", false}});
  for (const char* secret : {"Budi Santoso", "3201123456780001", "081377766655"})
    EXPECT_FALSE(LogsMention(secret)) << secret;

  // A tier without a task: nothing is sent, and nothing says it was.
  opened.clear();
  // An empty model has no task id, so the click must end in the failure notice without reaching
  // the host: the count stays at 2.
  form->cashModel = GetCashModel{};
  Click(form, "BgImage/Button2");
  EXPECT_EQ(Calls("withdrawNew"), 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"<NoKey>GetCashForm.WithdrawalFail"});
  // Each opening since the clear must carry confirm form data, so a toast would fail the cast.
  // None may hold the text saying that the withdrawal request was submitted.
  for (const Opened& o : opened) {
    const auto* data = std::any_cast<ConfirmFormData>(&o.data);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->Content, "提现申请已提交");
  }
}

TEST_F(CashForms, CashOutScreenDoubleTapAsksForOneAdvert) {
  QZNormalStrategyWithdrawTaskData first;
  first.getId = "FirstWithdraw";
  first.getRewardAmount = 1;
  first.isExtreme = true;
  GetCashManager::Instance().SetLocalGetWithdrawTaskList({first});
  // With the payee already known the form has no details to ask for, so the click can lead on to
  // the advert.
  PlayerManager::Instance().SetGlobalAccount("0812", "Ana", "DANA");
  AssetManager::Instance().SetLocalHongBaoNum(10);
  auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashForm, GetCashFormData{Country::Indonesia, false});
  ASSERT_NE(form, nullptr);
  Click(form, "BG_GetCash/GetCash/Btn_GetCash");
  // The advert has not finished yet, so this tap falls into the running request and must not ask
  // for another one.
  Click(form, "BG_GetCash/GetCash/Btn_GetCash");
  EXPECT_EQ(host->adverts.size(), 1u);
  EXPECT_EQ(Calls("globalWithdraw"), 0) << "the withdrawal waits for the advert";
}

TEST_F(CashForms, FastWithdrawalAfterASpinWithdrawsOnceOrAsksForPayee) {
  FastWithdrawalManager& track = FastWithdrawalManager::Instance();
  // The last field is the number of withdrawals already made. At 0 the next task is
  // PiggyBankWithdraw1, and the paid answer below raises the number to 1.
  track.SetStringWithValue("8|20|0");
  // Stores the wheel as already spun, so the button withdraws. The next test stores false and gets
  // a spin from the same button.
  track.SaveSpin(true, 6);
  PlatformTasks({"PiggyBankWithdraw1", "PiggyBankWithdraw2"});
  auto* form = Open<MyVQXUGuiForm>(UIFormId::FastWithdrawalForm);
  ASSERT_NE(form, nullptr);
  // Without a known payee the click sends nothing. It opens the payee form and hands it the task
  // id, so that form can carry on with the withdrawal.
  Click(form, "ContentNode/OkButton");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back().id, UIFormId::GetCashUserInfoForm);
  EXPECT_EQ(std::any_cast<std::string>(opened.back().data), "PiggyBankWithdraw1");

  PlayerManager::Instance().SetGlobalAccount("0812", "Ana", "DANA");
  // Now that the payee is known, the same button sends the request, and the second click is
  // dropped while the first is pending.
  Click(form, "ContentNode/OkButton");
  Click(form, "ContentNode/OkButton");
  EXPECT_EQ(Calls("globalWithdraw"), 1);
  HostAnswers("globalWithdraw", {{"ret", true}});
  // A paid withdrawal closes the round: the number of withdrawals goes up, Count starts again from
  // 0 and the track moves on to the next task.
  EXPECT_EQ(track.UserData().WithdrawalCount, 1);
  EXPECT_EQ(track.UserData().Count, 0);
  EXPECT_STREQ(track.WithdrawalTask(), "PiggyBankWithdraw2");
}

TEST_F(CashForms, FastWithdrawalSpinLandsOnItsSector) {
  FastWithdrawalManager& track = FastWithdrawalManager::Instance();
  // The sectors the wheel may stop at depend on the withdrawals made: 6 or 7 before the first one,
  // 1 to 3 after it. The exact sector varies, so the test reads it back and checks the angle
  // against it.
  for (int withdrawals : {0, 1}) {
    track.SetStringWithValue("8|0|" + std::to_string(withdrawals));
    track.SaveSpin(false, 0);
    auto* form = Open<MyVQXUGuiForm>(UIFormId::FastWithdrawalForm);
    ASSERT_NE(form, nullptr);
    Click(form, "ContentNode/OkButton");
    // The wait has to outlast the spin, because the sector and the resting angle are read right
    // after it.
    RunFor(5.6);
    ASSERT_TRUE(track.UserData().IsSpin);
    const int sector = track.UserData().TargetIndex;
    if (withdrawals == 0) {
      EXPECT_TRUE(sector == 6 || sector == 7) << sector;
    } else {
      EXPECT_TRUE(sector >= 1 && sector <= 3) << sector;
    }
    const float z = form->transform()->Find("ContentNode/Image/IconNode")->localEulerAngles().z;
    // A sector spans 45 degrees, and the extra 22 bring the stop close to its middle. Sector 6
    // gives 45 * 6 + 22 = 292, so the wheel rests at 360 - 292 = 68 degrees; sector 1 gives 67 and
    // rests at 293.
    const float expected = std::fmod(360.0f - std::fmod(45.0f * sector + 22.0f, 360.0f), 360.0f);
    // Adding 360 before the remainder brings a negative angle into the same range as the expected
    // one.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), expected, 0.5f) << sector;
    // The form is closed before the next round, since Open stops waiting as soon as a form with
    // this id exists and could hand back the old one.
    form->Close(true);
    RunFor(0.5);
  }
}

TEST_F(CashForms, AFailedSignInClaimIsNoSignIn) {
  // The clock is fixed because the sign-in check asks about today.
  SetTime(Utc(2026, 3, 11, 4));
  SignManager& sign = SignManager::Instance();
  auto* form = Open<MyVQXUGuiForm>(UIFormId::SignForm);
  ASSERT_NE(form, nullptr);
  Click(form, "ContentNode/OkButton");
  // The local account has no "SignIn1" mission: the claim answers with a failure.
  EXPECT_TRUE(logs->Contains("AssetManager.ReceiveAsset")) << "the claim was made";
  // The failure frees the button and leaves the day at 1, so the player can try the same sign-in
  // again.
  EXPECT_FALSE(form->IsClickBtn);
  EXPECT_EQ(sign.SignDay, 1);
  EXPECT_FALSE(sign.CheckTodayIsCheckIn()) << "today's sign-in is still open";
}

TEST_F(CashForms, RecordScreenShowsBothLinesThatShareAnIndexInArrivalOrder) {
  GetCashManager& cash = GetCashManager::Instance();
  auto record = [](const char* id) {
    QZStrategyWithdrawRecordData line;
    line.getId = id;
    line.getRequestDay = id;  // the date column tells the rows apart
    return line;
  };
  QZNormalAssetsInfoData platform, local;
  platform.getWithdrawRecords = std::vector{record("p-1"), record("p-2")};
  local.getWithdrawRecords = std::vector{record("l-1")};
  cash.SetNormalAssetsInfoData(platform);
  cash.SetLocalNormalAssetsInfoData(local);
  ASSERT_EQ(cash.cashRecordItems.size(), 3u);
  // Index counts within one account's list, so the first line of each account has 0. Rows keyed by
  // Index would lose one of the two, which is why their order needs something else.
  EXPECT_EQ(cash.cashRecordItems.at("p-1").Index, cash.cashRecordItems.at("l-1").Index);
  auto* form = Open<GetCashRecordForm>(UIFormId::GetCashRecordForm);
  ASSERT_NE(form, nullptr);
  // Lines are kept by record id, so a repeated delivery while the form is open must not add rows.
  cash.UpdateGetCashHistory(true);  // the same records again
  Step(3);
  ASSERT_EQ(form->RowCount(), 3u);
  // Rows top to bottom in the order the lines arrived, not by their Index.
  const Engine::Transform* rows = form->transform()->Find("Content/Scroll View/Viewport/Content");
  ASSERT_NE(rows, nullptr);
  std::vector<std::string> dates;
  // The dates are collected in child order, which is the order on screen. Children without a date
  // are not record rows and are passed over.
  for (int i = 0; i < rows->childCount(); ++i) {
    const Engine::Transform* date = rows->GetChild(i)->Find("date");
    if (date) dates.push_back(date->gameObject()->GetComponent<Engine::Text>()->text());
  }
  EXPECT_EQ(dates, (std::vector<std::string>{"p-1", "p-2", "l-1"}));
}

TEST_F(CashForms, AllTiersWithdrawnSelectsTheFirstAndRefuses) {
  QZNormalStrategyWithdrawTaskData first, big;
  first.getId = "FirstWithdraw";
  first.getRewardAmount = 1;
  big.getId = "Redwithdraw02";
  big.getRewardAmount = 100;
  GetCashManager& cash = GetCashManager::Instance();
  cash.SetLocalGetWithdrawTaskList({first, big});
  // The statuses are set after the task list, because storing the list is what builds the tiers.
  // For Indonesia both tasks land in cashItems1, so no tier is left open.
  for (GetCashModel& tier : cash.cashItems1) tier.CashStatus = GetCashStatus::HaveGetCash;
  auto* form = Open<GetCashForm>(UIFormId::GetCashForm, GetCashFormData{Country::Indonesia, false});
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->Items().size(), 2u);
  // With no open tier to preselect, the form falls back to the first item instead of having no
  // selection, and its description tells that it has been withdrawn.
  EXPECT_EQ(form->CurGetCashFormItem(), form->Items().front().get());
  EXPECT_TRUE(logs->Contains("getCashFormItems 2"));
  const auto* describe = form->transform()->Find("BG_GetCash/Content/DescribleNode/BaseText")->gameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(describe->text(), "<NoKey>GetCashForm.Withdrawn");
  Click(form, "BG_GetCash/GetCash/Btn_GetCash");
  EXPECT_EQ(Notices(), std::vector<std::string>{"<NoKey>Common.HasGetCash"});
  // The refusal also releases the click flag, so the form goes on responding.
  EXPECT_FALSE(form->IsClickBtn);
}

TEST_F(CashForms, GuideTipFillsTowardsTheBigTier) {
  QZNormalStrategyWithdrawTaskData big;
  big.getId = "Redwithdraw03";
  big.getCostAssets = 50000;
  GetCashManager::Instance().SetLocalGetWithdrawTaskList({big});
  // The country picks the big tier, and for India that is Redwithdraw03, the only task stored
  // here.
  RegionInfoManager::Instance().SetCountryName("IN");
  AssetManager::Instance().LocalHongBaoAllNum = 12345;
  auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashGuideTipsForm);
  ASSERT_NE(form, nullptr);
  const Engine::Transform* bar = form->transform()->Find("Content/BG/TipsNode/Money/ProgressBG");
  const auto* text = bar->Find("Text_Progress")->gameObject()->GetComponent<Engine::Text>();
  const auto* fill = bar->Find("ProgressFG")->gameObject()->GetComponent<Engine::Image>();
  // The balance is 12345 / 50000 = 0.2469 of the goal. Open has already run half a second, so the
  // bar may have moved on from there but must not be full yet.
  EXPECT_GT(fill->fillAmount(), 0.24f);
  EXPECT_LT(fill->fillAmount(), 1.0f);
  RunFor(1.7);
  EXPECT_EQ(fill->fillAmount(), 1.0f);
  // The text ends at the goal on both sides, not at the real balance of 12345.
  EXPECT_EQ(text->text(), "50k/50k");
}

using CashMarks = CashForms;

// The mark on the screen and the currency in the report are produced in different places, by the
// form and by the withdrawal, and have to agree.
TEST_F(CashMarks, IndiaShowsAndReportsTheSameRupeeMark) {
  RegionInfoManager::Instance().SetCountryName("IN");
  ASSERT_EQ(RegionInfoManager::Instance().GetCountry(), Country::India);
  AssetManager::Instance().SetLocalHongBaoNum(250);
  auto* form = Open<MyVQXUGuiForm>(UIFormId::GetCashForm, GetCashFormData{Country::India, false});
  ASSERT_NE(form, nullptr);
  const auto* tip =
      form->transform()->Find("BG_GetCash/HBLayer/Bg/CoinTxt/CoinTxt_1")->gameObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(tip->text(), "≈Rs.250.00");

  PlatformTasks({"PiggyBankWithdraw1"});
  PlayerManager::Instance().SetGlobalAccount("0812", "Ana", "DANA");
  // Calls the manager directly for the platform account, without a callback or a notice. The
  // report is looked up only after the host has answered that the withdrawal was paid.
  GetCashManager::Instance().Withdraw(false, "PiggyBankWithdraw1", nullptr, false);
  HostAnswers("globalWithdraw", {{"ret", true}});
  const Testing::FakeHost::Call* report = host->Last("reportWithDraw");
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->json.value("payCurrency", ""), "Rs.");
}

}  // namespace
