/*
 * Tests how a reward claim is booked, held back and finally shown in the balance. A claim raises
 * the account's total at once and records an offset under its request id; the shown balance leaves
 * that offset out until RefreshAsset, a dialog or a finished effect applies it. The fixture fills
 * the manager's caches, replaces the form opener with a recorder and listens for balance events,
 * so a test can compare totals, shown amounts, opened forms and events. The bool passed to most
 * asset calls selects the local account (true) or the platform account (false), and the two must
 * not affect each other.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <vector>

#include "PlatformBridgeTest.h"
#include "engine/scene/GameObject.h"
#include "framework/event/EventComponent.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UIChangeEventArgs.h"

namespace {

using namespace QZ::Main;

// One call of the form opener. The payload stays in a std::any because dialogs and fly effects
// pass different types, and tests tell them apart by casting.
struct OpenedForm {
  UIFormId id;
  UiFormOpenType type;
  std::any data;
};

// The ledger over the local reward platform of the bridge fixture, with its
// caches filled through its own calls; forms it opens and balance events it
// fires are recorded.
class AssetLedgerTest : public Testing::PlatformBridgeTest {
 protected:
  // Connects the recorders before the caches are loaded, so events fired during loading are
  // recorded as well. A test that counts such events has to reset the counter first.
  void SetUp() override {
    PlatformBridgeTest::SetUp();
    hub = Framework::FrameworkEntry::AddComponent<Framework::EventComponent>();
    QZ::GameEntryBase::SetEvent(hub);
    hub->Subscribe(UIChangeEventArgs::EventId(), Framework::EventHandler(this, &AssetLedgerTest::OnUIChange));
    // The opener receives the payload before the open type, while OpenedForm stores it last, hence
    // the changed order.
    GameForms::Instance().opener = [this](UIFormId id, std::any data, UiFormOpenType type) {
      opened.push_back({id, type, std::move(data)});
    };
    UseStrategy(1);
    LoadCaches();
  }

  void OnUIChange(const void*, const Framework::GameEventArgs& e) {
    // The cast holds because this handler is subscribed under the id of UIChangeEventArgs alone.
    const auto& change = static_cast<const UIChangeEventArgs&>(e);
    if (change.EventType != UIChangeEventType::RefreshAsset) return;
    // The pointer form of any_cast yields null instead of throwing, so a refresh with no offset,
    // or with another payload, lands in the counter.
    if (const auto* offset = std::any_cast<AssetOffset>(&change.UserData)) applied.push_back(*offset);
    else ++redrawsWithoutData;
  }

  void LoadCaches() {
    int answers = 0;
    // Adding the bool counts successes only: a failed or late answer leaves the sum below three.
    // The fatal assertion at the end then keeps the test body from running, since it fails within
    // SetUp.
    Assets().GetStrategyConfig(true, [&](bool ok, const QZStrategyConfigData&) { answers += ok; });
    Assets().QueryAssetMissionProgress(true, [&](bool ok, const QZNormalMissionsProgressData&) { answers += ok; });
    Assets().UpdateAssetsInfo(true, [&](bool ok, const QZNormalAssetsInfoData&) { answers += ok; });
    RunFor(0.3);
    ASSERT_EQ(answers, 3);
  }

  static AssetManager& Assets() { return AssetManager::Instance(); }

  // Claims a mission on the local account and waits for the answer.
  std::optional<bool> Claim(const std::string& mission, AssetReceiveType type, int requestId, double amount = 0) {
    // No record is made for a mission at its limit. The helper then returns nullopt, which differs
    // from false, the answer to a claim that was made and refused.
    std::optional<AssetFormData> record =
        Assets().GetAssetFormData(mission, "Test", "", true, type, static_cast<int>(UIFormId::AssetReceiveForm));
    if (!record) return std::nullopt;
    // This amount matters only for missions that pay what the client asks, such as "Claim".
    // "Daily3" pays its own 50 whatever is set here.
    record->prizeAmount = amount;
    std::optional<bool> answer;
    Assets().ReceiveAsset(*record, requestId, [&](bool ok, const QZNormalMissionResultData*) { answer = ok; });
    // If no answer arrives within this time, the result also stays nullopt.
    RunFor(0.2);
    return answer;
  }

  Framework::EventComponent* hub = nullptr;
  std::vector<OpenedForm> opened;
  std::vector<AssetOffset> applied;
  int redrawsWithoutData = 0;
};

TEST_F(AssetLedgerTest, ReceiveTypeDecidesWhatAClaimChanges) {
  Engine::GameObject* topBarIcon = Engine::GameObject::Create("HongBaoIcon");
  // Every red-packet claim aims its fly effect at the top bar's icon again.
  PlayerInfoForm::HongBaoTransform = topBarIcon->transform();
  AssetEffectManager::Instance().EndTransform_HB = nullptr;
  struct Case {
    const char* name;
    AssetReceiveType type;
    const char* mission;  // "Claim" pays the 50 asked for in red packets
    bool guideDone;
    // Change of the booked total, which is 50 in each row because the receive type does not
    // influence booking.
    double total;
    // Change of the visible balance before any dialog or effect has finished. Zero means the
    // amount is still pending.
    double shown;
    int events;
    // Left empty when no form may open; openType is filled exactly when this is.
    std::optional<UIFormId> form;
    std::optional<UiFormOpenType> openType;
    size_t waiting;
  } const cases[] = {
      {"tutorial: no effect", AssetReceiveType::RefreshUI, "Claim", false, 50, 50, 1, {}, {}, 0},
      {"dialog", AssetReceiveType::ShowReceiveForm, "Claim", true, 50, 0, 0, UIFormId::AssetReceiveForm,
       UiFormOpenType::QueueJumping, 0},
      {"waiting dialog", AssetReceiveType::WaitToShowReceiveForm, "Claim", true, 50, 0, 0, {}, {}, 1},
      {"fly effect", AssetReceiveType::RefreshUI, "Claim", true, 50, 0, 0, UIFormId::AssetEffectForm,
       UiFormOpenType::Immediately, 0},
      {"at once", AssetReceiveType::RefreshAsset, "Claim", true, 50, 50, 1, {}, {}, 0},
      {"immediate dialog", AssetReceiveType::ImmediatelyReceiveForm, "Claim", true, 50, 0, 0,
       UIFormId::AssetReceiveForm, UiFormOpenType::Immediately, 0},
      {"booked only", AssetReceiveType::NoOperation, "Claim", true, 50, 0, 0, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // The guide is never undone within the loop, so the single row that needs it unfinished has to
    // come first.
    if (c.guideDone) GameDataManager::Instance().CompleteGameGuide();
    // The account keeps growing over the rows, so differences are checked. After the tutorial row
    // both values are up by 50; the dialog row then raises the total to 100 and leaves the shown
    // balance at 50.
    const double total = Assets().LocalHongBaoAllNum;
    const double shown = Assets().LocalHongBaoNum();
    opened.clear();
    applied.clear();
    Assets().WaitToShowList.clear();
    const int id = Assets().AssetRequstId();
    ASSERT_EQ(Claim(c.mission, c.type, id, 50), std::optional<bool>(true)) << c.name;
    EXPECT_EQ(Assets().LocalHongBaoAllNum - total, c.total) << c.name;
    EXPECT_EQ(Assets().LocalHongBaoNum() - shown, c.shown) << c.name;
    EXPECT_EQ(static_cast<int>(applied.size()), c.events) << c.name;
    EXPECT_EQ(Assets().WaitToShowList.size(), c.waiting) << c.name;
    // Fatal on purpose, because opened[0] is read further down.
    ASSERT_EQ(opened.size(), c.form ? 1u : 0u) << c.name;
    if (!c.form) continue;
    EXPECT_EQ(opened[0].id, *c.form) << c.name;
    EXPECT_EQ(opened[0].type, *c.openType) << c.name;
    // The payload type separates the two kinds of form: a receive dialog carries
    // AssetReceiveFormData, and the remaining case must hold AssetEffectData or the reference cast
    // throws.
    if (const auto* dialog = std::any_cast<AssetReceiveFormData>(&opened[0].data)) {
      EXPECT_EQ(dialog->assetRequstId, id) << c.name;
      EXPECT_EQ(dialog->assetFormData.prizeAmount, 50) << c.name << ": the booked amount";
      // The offset has to stay in the ledger while the dialog is open, since it is what the later
      // refresh applies.
      EXPECT_EQ(Assets().GetAssetOffsetByAssetRequstId(id, true).HongBaoOffset, 50) << c.name;
    } else {
      // The effect lands: its completion applies the offset once.
      const auto& effect = std::any_cast<const AssetEffectData&>(opened[0].data);
      effect.Complete();
      // The second completion must do nothing: the balance rises by 50, not 100, and one event
      // arrives.
      effect.Complete();
      RunFor(0.05);
      EXPECT_EQ(Assets().LocalHongBaoNum() - shown, 50) << c.name;
      ASSERT_EQ(applied.size(), 1u) << c.name;
      EXPECT_EQ(applied[0].assetRequstId, id) << c.name;
    }
  }
}

// Only red packets and ingots are booked, and only their claims open a dialog.
TEST_F(AssetLedgerTest, OtherAssetsBookNothingAndOpenNoDialog) {
  QZNormalMissionResultData box;
  box.getAssetName = "宝箱";
  box.getDeltaAmount = 1;
  for (AssetReceiveType type : {AssetReceiveType::ShowReceiveForm, AssetReceiveType::WaitToShowReceiveForm,
                                AssetReceiveType::ImmediatelyReceiveForm, AssetReceiveType::RefreshUI}) {
    AssetFormData record = AssetFormData::GetAssetFormData("Box", "Test", "", true, type, 10014);
    // The type is set by hand so that the record matches the box in the result.
    record.assetType = AssetType::Box;
    bool answered = false;
    // Feeds the result straight into the end-of-claim step, without a request to the platform. The
    // caller is still told of success although nothing is booked.
    Assets().OnMissionEnd(-7, true, box, record, [&](bool ok, const QZNormalMissionResultData*) { answered = ok; });
    EXPECT_TRUE(answered);
    EXPECT_TRUE(opened.empty()) << static_cast<int>(type);
    EXPECT_TRUE(Assets().WaitToShowList.empty()) << static_cast<int>(type);
    EXPECT_TRUE(Assets().LocalAssetOffsets.empty()) << static_cast<int>(type);
  }
}

TEST_F(AssetLedgerTest, ClaimsUnderOneRequestAddUpAndAnswersInAnyOrderFindTheirOwnOffset) {
  GameDataManager::Instance().CompleteGameGuide();
  const int shared = Assets().AssetRequstId();
  const int other = Assets().AssetRequstId();
  // Ids count down from -1. Zero is therefore free to mark an empty offset, which the last check
  // of this test relies on.
  EXPECT_EQ(shared, -1);
  EXPECT_EQ(other, -2);
  ASSERT_TRUE(Claim("Claim", AssetReceiveType::NoOperation, shared, 30).value_or(false));
  ASSERT_TRUE(Claim("Claim", AssetReceiveType::NoOperation, other, 7).value_or(false));
  ASSERT_TRUE(Claim("Claim", AssetReceiveType::NoOperation, shared, 20).value_or(false));
  // Three claims under two ids leave two offsets: 30 and 20 merge into 50 for the shared id, and 7
  // stays on its own.
  EXPECT_EQ(Assets().LocalAssetOffsets.size(), 2u);
  EXPECT_EQ(Assets().GetAssetOffsetByAssetRequstId(shared, true).HongBaoOffset, 50);

  const double shown = Assets().LocalHongBaoNum();
  // Applied in the opposite order to the claims, so the lookup must go by id and not by position.
  Assets().RefreshAsset(other, true, true);
  Assets().RefreshAsset(shared, true, true);
  Assets().RefreshAsset(shared, true, true);  // already applied: nothing
  RunFor(0.05);
  // 7 + 50 = 57; the repeated refresh adds nothing, and the events follow the order of the refresh
  // calls.
  EXPECT_EQ(Assets().LocalHongBaoNum() - shown, 57);
  ASSERT_EQ(applied.size(), 2u);
  EXPECT_EQ(applied[0].HongBaoOffset, 7);
  EXPECT_EQ(applied[1].HongBaoOffset, 50);
  EXPECT_EQ(Assets().GetAssetOffsetByAssetRequstId(shared, true).assetRequstId, 0) << "an empty offset";
}

TEST_F(AssetLedgerTest, PlatformAnswersInReverseOrderBookEachClaimUnderItsOwnRequest) {
  PhoneBuild();
  // The request must be pending before the host can answer it. The answer puts the mission "Win"
  // into the platform account's configuration.
  Assets().GetStrategyConfig(false, nullptr);
  HostAnswers("getStrategyConfig",
              {{"ret", true},
               {"getMissionTaskList",
                {{{"getId", "Win"}, {"getAssetName", "红包"}, {"getFrequency", 9}, {"getPrizeType", 2}}}}});
  const int first = Assets().AssetRequstId();
  const int second = Assets().AssetRequstId();
  std::vector<int> answered;
  for (auto [id, amount] : {std::pair{first, 10.0}, std::pair{second, 20.0}}) {
    AssetFormData record = AssetFormData::GetAssetFormData("Win", "Test", "", false, AssetReceiveType::NoOperation, 10014);
    record.prizeAmount = amount;
    // A structured binding cannot be captured by name before C++20, so the id is copied into the
    // lambda under the same name.
    Assets().ReceiveAsset(record, id, [&answered, id = id](bool ok, const QZNormalMissionResultData*) {
      if (ok) answered.push_back(id);
    });
  }
  std::vector<QZ::Record::Json> calls;
  // The host has also recorded other calls, such as the configuration request, so only the mission
  // calls are kept.
  for (const auto& call : host->calls)
    if (call.json.value("executeName", std::string()) == "doMission") calls.push_back(call.json);
  ASSERT_EQ(calls.size(), 2u);
  // Both claims are open at once and the newer one is answered first. Each answer repeats the
  // callBackName of its own call, which leads it back to the right claim, and echoes that call's
  // amount, so a mix-up would show as swapped 10 and 20.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    platform->DoCustomCallBack(QZ::Record::Json{{"callBackName", (*it)["callBackName"]},
                                                {"ret", true},
                                                {"getAssetName", "红包"},
                                                {"getDeltaAmount", (*it)["amount"]}}
                                   .dump());
  }
  EXPECT_EQ(answered, (std::vector<int>{second, first}));
  EXPECT_EQ(Assets().GetAssetOffsetByAssetRequstId(first, false).HongBaoOffset, 10);
  EXPECT_EQ(Assets().GetAssetOffsetByAssetRequstId(second, false).HongBaoOffset, 20);
  // The platform total holds both claims, 10 + 20, even though neither has been shown yet.
  EXPECT_EQ(Assets().HongBaoAllNum, 30);
  EXPECT_EQ(Assets().LocalHongBaoAllNum, 0) << "the local account is untouched";
}

TEST_F(AssetLedgerTest, PrizeTypesRouteTheClaim) {
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::RefreshAsset, Assets().AssetRequstId(), 999).value_or(false));
  EXPECT_EQ(Assets().LocalHongBaoAllNum, 50) << "the platform decides: the caller's amount is not sent";
  ASSERT_TRUE(Claim("Claim", AssetReceiveType::RefreshAsset, Assets().AssetRequstId(), 12).value_or(false));
  // 50 from "Daily3" plus the 12 asked for makes 62.
  EXPECT_EQ(Assets().LocalHongBaoAllNum, 62) << "the client's amount";
  const double ingots = Assets().LocalYuanbaoAllNum;
  ASSERT_TRUE(Claim("Diy", AssetReceiveType::RefreshAsset, Assets().AssetRequstId()).value_or(false));
  // Custom rules fix no exact amount here, so the test only asks for an increase.
  EXPECT_GT(Assets().LocalYuanbaoAllNum, ingots) << "custom rules pay ingots";
  EXPECT_EQ(Assets().LocalYuanbaoNum(), Assets().LocalYuanbaoAllNum);
  // The answer is false and not nullopt: both an odd prize type and a missing mission still get a
  // claim record and are refused later, each with its own log message.
  EXPECT_EQ(Claim("Odd", AssetReceiveType::RefreshAsset, Assets().AssetRequstId()), std::optional<bool>(false))
      << "an unknown prize type is refused at once";
  EXPECT_EQ(Claim("Missing", AssetReceiveType::RefreshAsset, Assets().AssetRequstId()), std::optional<bool>(false));
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "ReceiveAsset-找不到对应的类型"), 1);
  EXPECT_EQ(logs->Count(Engine::LogType::Log, "ReceiveAsset-错误,不存在此资产任务"), 1);
}

TEST_F(AssetLedgerTest, AClaimCountsItsMissionAndTheLimitEndsTheClaims) {
  // "Daily3" allows three claims, so this loop uses it up: 3 × 50 gives the 150 checked at the
  // end.
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(Claim("Daily3", AssetReceiveType::RefreshAsset, Assets().AssetRequstId()).value_or(false)) << i;
  EXPECT_EQ(Assets().GetAssetMissionRemain("Daily3", true), 0);
  EXPECT_FALSE(Claim("Daily3", AssetReceiveType::RefreshAsset, Assets().AssetRequstId()).has_value())
      << "no claim record at the limit";
  EXPECT_EQ(Assets().LocalHongBaoNum(), 150);
}

TEST_F(AssetLedgerTest, ARefetchWhileADialogIsPendingNeverShowsTheAmountTwice) {
  const int id = Assets().AssetRequstId();
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::ShowReceiveForm, id).value_or(false));
  // Refetches the stock while the claim's 50 is still pending. The total stays at 50, and the
  // shown balance must be 50 - 50 = 0, not the full stock.
  Assets().UpdateAssetsInfo(true, nullptr);
  RunFor(0.2);
  EXPECT_EQ(Assets().LocalHongBaoAllNum, 50);
  EXPECT_EQ(Assets().LocalHongBaoNum(), 0) << "the pending amount is not shown yet";
  Assets().RefreshAsset(id, true, true);
  EXPECT_EQ(Assets().LocalHongBaoNum(), 50);
}

TEST_F(AssetLedgerTest, WithoutFormsADialogsOffsetStillReachesTheBalance) {
  // With no opener, a dialog or fly effect cannot appear to apply the offset later, so the ledger
  // has to apply it itself.
  GameForms::Instance().opener = nullptr;
  GameDataManager::Instance().CompleteGameGuide();
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::ShowReceiveForm, Assets().AssetRequstId()).value_or(false));
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::RefreshUI, Assets().AssetRequstId()).value_or(false));
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::WaitToShowReceiveForm, Assets().AssetRequstId()).value_or(false));
  // Two of the three claims are visible. The third still sits in the waiting list and reaches the
  // balance only when that list is shown, which brings it to 150.
  EXPECT_EQ(Assets().LocalHongBaoNum(), 100);
  Assets().ShowWaitListReceiveForm();
  EXPECT_EQ(Assets().LocalHongBaoNum(), 150);
  EXPECT_TRUE(Assets().LocalAssetOffsets.empty());
  EXPECT_TRUE(Assets().WaitToShowList.empty());
}

TEST_F(AssetLedgerTest, WaitingDialogsOpenQueuedInOrder) {
  const int first = Assets().AssetRequstId();
  const int second = Assets().AssetRequstId();
  ASSERT_TRUE(Claim("Daily3", AssetReceiveType::WaitToShowReceiveForm, first).value_or(false));
  ASSERT_TRUE(Claim("Claim", AssetReceiveType::WaitToShowReceiveForm, second, 5).value_or(false));
  Assets().ShowWaitListReceiveForm();
  ASSERT_EQ(opened.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // Waiting dialogs line up one after another, unlike the direct dialog, which opens with
    // QueueJumping.
    EXPECT_EQ(opened[i].type, UiFormOpenType::Queue);
    EXPECT_EQ(std::any_cast<AssetReceiveFormData>(opened[i].data).assetRequstId, i == 0 ? first : second);
  }
  EXPECT_TRUE(Assets().WaitToShowList.empty());
}

TEST_F(AssetLedgerTest, AListClaimStopsAtTheFirstFailure) {
  std::vector<AssetFormData> list;
  // The middle mission has an unknown prize type and fails, which separates what is done before a
  // failure from what must not follow it.
  for (const char* mission : {"Daily3", "Odd", "Daily3"})
    list.push_back(AssetFormData::GetAssetFormData(mission, "Test", "", true, AssetReceiveType::RefreshAsset, 10014));
  int calls = 0;
  bool result = true;
  size_t collected = 0;
  Assets().ReceiveAssets(list, Assets().AssetRequstId(), [&](bool ok, const auto& results) {
    ++calls;
    result = ok;
    collected = results.size();
  });
  RunFor(1.0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  // The results include the failed claim: one success and one failure.
  EXPECT_EQ(collected, 2u);
  EXPECT_EQ(Assets().GetAssetMissionTimesDone("Daily3", true), 1) << "the third record is not claimed";

  // Without the failing record two "Daily3" claims remain. With the one already done that makes
  // three, just within the mission's limit.
  list.erase(list.begin() + 1);
  Assets().ReceiveAssets(list, Assets().AssetRequstId(), [&](bool ok, const auto& results) {
    result = ok;
    collected = results.size();
  });
  RunFor(1.0);
  EXPECT_TRUE(result);
  EXPECT_EQ(collected, 2u);
  // An empty list is answered with false during the call itself, as no time is run before the
  // checks. The values left from the previous list, true and 2, make a missing callback visible.
  Assets().ReceiveAssets({}, 0, [&](bool ok, const auto& results) {
    result = ok;
    collected = results.size();
  });
  EXPECT_FALSE(result);
  EXPECT_EQ(collected, 0u);
}

TEST_F(AssetLedgerTest, StockListsSetRedPacketsAndCoinsOnly) {
  // Loading the caches may already have fired such events.
  redrawsWithoutData = 0;
  Assets().UpdateAllAsset({{std::string("元宝"), 40.0}, {std::string("coin"), 7.0}}, true);
  EXPECT_EQ(Assets().LocalHongBaoNum(), 0) << "no red packets listed: untouched";
  EXPECT_EQ(Assets().LocalYuanbaoNum(), 0) << "ingots are never set from stock";
  EXPECT_EQ(Assets().LocalCoinNum, 7);
  Assets().UpdateAllAsset({{std::string("红包"), 300.0}}, false);
  EXPECT_EQ(Assets().HongBaoNum(), 300);
  EXPECT_EQ(Assets().HongBaoAllNum, 300);
  EXPECT_EQ(Assets().LocalHongBaoNum(), 0) << "the other account";
  RunFor(0.05);
  // The two updates together leave exactly one refresh event without an offset.
  EXPECT_EQ(redrawsWithoutData, 1);
}

TEST_F(AssetLedgerTest, AMillionRedPacketsSendTheMilestoneOnce) {
  StartAnalytics();
  struct Case {
    double before;
    // True only where the claim's 50 carries the total across the mark: 999,949.5 becomes
    // 999,999.5 and stays below, 999,950 becomes exactly 1,000,000, and 2,000,000 was already past
    // it.
    bool milestone;
  } const cases[] = {{999'949.5, false}, {999'950.0, true}, {2'000'000.0, false}};
  for (const Case& c : cases) {
    // The log grows over the rows, so each row compares with its own starting count.
    const int sent = EventCount("LV_1000k");
    Assets().LocalHongBaoAllNum = c.before;
    ASSERT_TRUE(Claim("Daily3", AssetReceiveType::NoOperation, Assets().AssetRequstId()).value_or(false));
    EXPECT_EQ(EventCount("LV_1000k") > sent, c.milestone) << c.before;
    // Clearing the done counts keeps "Daily3", which closes after three claims, open for further
    // rows.
    for (auto& progress : *Assets().LocalNormalMissionsProgressData->getMissionList) progress.getTimesDone = 0;
  }
}

TEST_F(AssetLedgerTest, ProgressBoosterIsSpacedHalfAMinuteInIndonesiaOnly) {
  const auto start = Utc(2026, 3, 11, 5);
  SetTime(start);
  // Records the moment from which the half minute is measured. Each row sets its time relative to
  // this same start.
  Assets().UpdateAssetProgressTime();
  struct Case {
    const char* country;
    int afterMs;
    bool shown;
  } const cases[] = {{"ID", 29'999, false}, {"ID", 30'000, true}, {"US", 0, true}, {"IN", 1, true}};
  // The limit is inclusive: 29,999 ms is refused and 30,000 ms is allowed. The other two countries
  // may show the form after 0 or 1 ms.
  for (const Case& c : cases) {
    settings->SetString(QZ::Main::RegionInfoManager::CountryNameKey, c.country);
    SetTime(start + std::chrono::milliseconds(c.afterMs));
    EXPECT_EQ(Assets().CanShowAssetProgressForm(), c.shown) << c.country << " " << c.afterMs;
  }
  QZNormalMissionsProgressData used;
  // Five of five are done. The country is still "IN" from the last row, so the waiting time cannot
  // be the reason for the refusal.
  used.getMissionList.emplace().push_back(QZMissionProgressData{"ProgressAdd", "", 5, 1, 5, 0});
  Assets().LocalNormalMissionsProgressData = used;
  EXPECT_FALSE(Assets().CanShowAssetProgressForm()) << "the day's boosters are used up";
}

}  // namespace
