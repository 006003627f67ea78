/*
 * Checks the cash-out rules as plain function calls, without opening a form. Tier builds the model
 * of one withdrawal tier; DecideGetCash turns it, with the country, balance, login id and payee
 * state, into one decision; NoticeKeyOf gives the text key for a decision. The second test covers
 * the amount and currency texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/economy/GetCashManager.h"
#include "game/economy/ui/GetCashDecision.h"
#include "game/economy/ui/GetCashForm.h"

namespace {

using namespace QZ::Main;
using D = GetCashDecision;

// Sets just the fields the table varies; the rest of the model keeps its defaults.
GetCashModel Tier(const std::string& id, double money, bool withdrawn, bool extreme) {
  GetCashModel tier;
  tier.Money = money;
  tier.CashStatus = withdrawn ? GetCashStatus::HaveGetCash : GetCashStatus::NoGetCash;
  tier.WithdrawData.getId = id;
  tier.WithdrawData.isExtreme = extreme;
  return tier;
}

// Some rows break several rules at once so that the order shows. Redwithdraw02 with balance 5
// against 10 gives AssetNotEnough, not LevelNotEnough, and Redwithdraw03 with login "r_x" gives
// LevelNotEnough, not GetCashFail. A balance equal to the tier money is enough: 10 against 10
// passes on to the tier rule.
TEST(GetCashDecisionOrder, FirstRuleThatAppliesDecides) {
  const Country ID = Country::Indonesia, IN = Country::India, US = Country::USA;
  struct Case {
    std::string task;
    double money;
    bool withdrawn;
    bool extreme;
    Country country;
    double balance;
    std::string loginId;
    bool payee;
    D decision;
  } const cases[] = {
      // withdrawn before anything else, even with nothing else right
      {"Redwithdraw02", 100, true, false, US, 0, "r_1", false, D::HasGetCash},
      // balance below the tier money; Indonesia's first withdrawal skips it
      {"FirstWithdraw", 10, false, true, IN, 9.99, "u1", true, D::AssetNotEnough},
      {"FirstWithdraw", 10, false, true, ID, 0, "u1", true, D::WatchAdvert},
      {"Redwithdraw02", 10, false, true, ID, 5, "u1", true, D::AssetNotEnough},
      // the big tiers are never paid here
      {"Redwithdraw02", 10, false, true, ID, 10, "u1", true, D::LevelNotEnough},
      {"Redwithdraw03", 10, false, true, IN, 50, "r_x", true, D::LevelNotEnough},
      {"Redwithdraw04", 10, false, true, US, 50, "u1", true, D::LevelNotEnough},
      // a login id holding "r_"
      {"FirstWithdraw", 10, false, true, ID, 0, "ab r_c", true, D::GetCashFail},
      // a task that is not extreme does nothing
      {"FirstWithdraw", 10, false, false, ID, 0, "u1", true, D::NotExtreme},
      // payee details decide between the advert and the payee form
      {"FirstWithdraw", 10, false, true, ID, 0, "u1", false, D::AskPayee},
      {"FirstWithdraw", 10, false, true, US, 10, "u1", false, D::AskPayee},
  };
  for (const Case& c : cases) {
    // The input takes the tier's address, so the tier is a named local that outlives the call.
    const GetCashModel tier = Tier(c.task, c.money, c.withdrawn, c.extreme);
    EXPECT_EQ(DecideGetCash({&tier, c.country, c.balance, c.loginId, c.payee}), c.decision)
        << c.task << " balance " << c.balance << " login " << c.loginId;
  }
  EXPECT_EQ(NoticeKeyOf(D::HasGetCash), "Common.HasGetCash");
  EXPECT_EQ(NoticeKeyOf(D::AssetNotEnough), "Common.AssetNotEnough");
  EXPECT_EQ(NoticeKeyOf(D::LevelNotEnough), "GetCashForm.LevelNotEnough");
  EXPECT_EQ(NoticeKeyOf(D::GetCashFail), "Common.GetCashFail");
  EXPECT_EQ(NoticeKeyOf(D::AskPayee), "");
}

}  // namespace

namespace {

TEST(GetCashTexts, KTextMoneyFormatAndCurrencyMarks) {
  using QZ::Main::GetCashForm;
  using QZ::Main::GetCashManager;
  EXPECT_EQ(GetCashForm::KText(12345) + "/" + GetCashForm::KText(50000), "12k/50k");
  // The fraction is cut, not rounded: rounding 9999.9 would reach 10000, where the k form begins.
  EXPECT_EQ(GetCashForm::KText(9999.9), "9999");
  EXPECT_EQ(GetCashForm::KText(10000), "10k");
  // Thousands are grouped, at most two decimals are kept and none are padded: 1234.5 keeps one,
  // 3.14159 is cut to two.
  EXPECT_EQ(GetCashManager::MoneyForamt(5), "5");
  EXPECT_EQ(GetCashManager::MoneyForamt(1234.5), "1,234.5");
  EXPECT_EQ(GetCashManager::MoneyForamt(3.14159), "3.14");
  EXPECT_EQ(GetCashManager::CurrencyMark(QZ::Main::Country::Indonesia), "IDR");
  EXPECT_EQ(GetCashManager::CurrencyMark(QZ::Main::Country::India), "Rs.");
  EXPECT_EQ(GetCashManager::CurrencyMark(QZ::Main::Country::USA), "$");
}

}  // namespace
