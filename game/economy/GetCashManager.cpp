/*
 * Holds the cash-out tiers, the withdrawal history and the single withdrawal that may be in
 * flight. The setters take in task lists and asset infos, kept in two parallel sets that gotoLocal
 * chooses between, and rebuild the tiers or history from them before telling the forms to refresh.
 * A withdrawal passes the in-flight check, raises the wait form and goes to the platform; its
 * answer comes back through OnWithdrawAnswer, which updates balances and tiers and then calls the
 * caller back. Lookups return pointers into the stored lists, so they must not be kept across a
 * setter call.
 */
#include "game/economy/GetCashManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "framework/setting/SettingComponent.h"
#include "framework/utility/CultureInfo.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/ConfirmFormData.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/MainUIManger.h"
#include "runtime/clock/QZTimeUtils.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

constexpr float kWaitSeconds = 10.0f;
// Records with another status still appear in the history but do not count as withdrawals.
constexpr int kPaidStatus = 100;

// "RedWithdraw" removed and the rest read as a whole number; none when the
// rest is not one.
std::optional<long long> RedWithdrawNumber(std::string id) {
  // The id is taken by value because the mark is erased from it. "RedWithdraw12" gives 12;
  // "RedWithdraw" leaves an empty text and gives none, and "RedWithdraw12a" gives none because the
  // parse must reach the end.
  static const std::string kMark = "RedWithdraw";
  for (size_t at = id.find(kMark); at != std::string::npos; at = id.find(kMark)) id.erase(at, kMark.size());
  long long value = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
  return value;
}

int Compare(const std::string& a, const std::string& b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A merge sort: ids whose "RedWithdraw" rest is a number for some and text
// for others can order in a circle, which std::sort may answer by reading
// past the list.
void SortTasks(std::vector<QZNormalStrategyWithdrawTaskData>& list) {
  std::stable_sort(list.begin(), list.end(),
            [](const auto& x, const auto& y) { return GetCashManager::CashComparer(x, y) < 0; });
}

const std::vector<QZStrategyWithdrawRecordData>& RecordsOf(const std::optional<QZNormalAssetsInfoData>& info) {
  // The result is a reference, so the empty case needs a list that outlives the call.
  static const std::vector<QZStrategyWithdrawRecordData> kNone;
  return info && info->getWithdrawRecords ? *info->getWithdrawRecords : kNone;
}

bool IsPaid(const QZStrategyWithdrawRecordData& record, bool isToday) {
  // The day is converted and compared only when isToday is set, so all-time counts do not depend
  // on the date text.
  return record.getStatus == kPaidStatus &&
         (!isToday || QZTimeUtils::IsToday(QZTimeUtils::GetConvertIntDateTime(TextOf(record.getRequestDay))));
}

const char* CurrencyOf(Country country) {
  switch (country) {
    case Country::Indonesia: return "IDR";
    case Country::India: return "Rs.";
    // Every country without its own case is shown in dollars.
    default: return "$";
  }
}

void ShowNotice(const std::string& key, std::function<void()> confirm = nullptr) {
  const LocalizationManager& texts = LocalizationManager::Instance();
  GameForms::Open(UIFormId::QZConfirmForm,
                  ConfirmFormData(texts.GetString(key), std::move(confirm), true, texts.GetString("Common.Ok"),
                                  texts.GetString("Common.Tip"), "Cancal"),
                  UiFormOpenType::Immediately);
}

// After a paid withdrawal in Indonesia the rating prompt is offered once.
void OfferReviewOnce() {
  if (RegionInfoManager::Instance().GetCountry() != Country::Indonesia) return;
  Framework::SettingComponent* setting = GameEntryBase::Setting();
  if (setting == nullptr || setting->GetBool(ReviewForm::ShowReviewKey, false)) return;
  // The flag is set before the form is queued, so a second paid withdrawal cannot queue the prompt
  // again while the first one waits.
  setting->SetBool(ReviewForm::ShowReviewKey, true);
  GameForms::Open(UIFormId::ReviewForm, {}, UiFormOpenType::Queue);
}

}  // namespace

void GetCashManager::InitData() {
  // The rows are held as pointers and each tier keeps one in CashInfo, so the table rows must
  // outlive this manager's use of them.
  hFGetCashInfos = GameTables::All<QZGetCashInfo>();
  IsShowRealMoney = false;
}

// ---- what the strategy configs and asset infos hand over ----

void GetCashManager::SetGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list) {
  // Sorting comes before storing, so readers never see the list unordered. Unlike the local
  // setter, this one leaves the tiers as they are.
  SortTasks(list);
  mGetWithdrawTaskList = std::move(list);
}

void GetCashManager::SetLocalGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list) {
  SortTasks(list);
  mLocalGetWithdrawTaskList = std::move(list);
  // The tiers are built from the list just stored, so this call has to follow the assignment.
  InitGetCashList(true);
}

void GetCashManager::SetNormalAssetsInfoData(QZNormalAssetsInfoData data) {
  mNormalAssetsInfoData = std::move(data);
  // Both asset infos feed the same history map; the flag tells the update which one to read.
  UpdateGetCashHistory(false);
}

void GetCashManager::SetLocalNormalAssetsInfoData(QZNormalAssetsInfoData data) {
  mLocalNormalAssetsInfoData = std::move(data);
  UpdateGetCashHistory(true);
}

// ---- tiers and records ----

void GetCashManager::InitGetCashList(bool gotoLocal) {
  // One list per country group, in display order. The first list has a starter tier ahead of the
  // big one, and GetCurBigWithdrawtCostAssets relies on that order.
  const std::array<std::pair<std::vector<GetCashModel>*, std::vector<const char*>>, 3> tiers{{
      {&cashItems1, {"FirstWithdraw", "Redwithdraw02"}},
      {&cashItems2, {"Redwithdraw03"}},
      {&cashItems3, {"Redwithdraw04"}},
  }};
  for (const auto& [items, ids] : tiers) {
    items->clear();
    for (const char* id : ids) {
      const QZNormalStrategyWithdrawTaskData* task = GetNormalStrategyWithdrawTaskData(id, gotoLocal);
      // A tier needs both a platform task and a table row; an id lacking either is left out
      // without an error.
      if (task == nullptr) continue;
      const QZGetCashInfo* info = GetCashInfoByWithdrawID(TextOf(task->getId));
      if (info == nullptr) continue;
      GetCashModel model;
      // Taken from the current size, so positions stay gapless when an id is skipped: without
      // "FirstWithdraw", "Redwithdraw02" gets 0.
      model.Index = static_cast<int>(items->size());
      model.Money = task->getRewardAmount;
      model.CashInfo = info;
      // The task is copied, so the tier stays valid when the task list is replaced later. Its
      // CashStatus keeps the model's default until UpdateCashItems or MarkTiersWithdrawn sets it.
      model.WithdrawData = *task;
      items->push_back(std::move(model));
    }
  }
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::GetCashForm);
}

const std::vector<GetCashModel>& GetCashManager::CashItemsOf(Country country) const {
  // Any country other than Indonesia and India uses the third list.
  return country == Country::Indonesia ? cashItems1 : country == Country::India ? cashItems2 : cashItems3;
}

std::string GetCashManager::CurrencyMark(Country country) { return CurrencyOf(country); }

void GetCashManager::UpdateGetCashHistory(bool gotoLocal) {
  const std::vector<QZStrategyWithdrawRecordData>& records =
      RecordsOf(gotoLocal ? mLocalNormalAssetsInfoData : mNormalAssetsInfoData);
  for (size_t i = 0; i < records.size(); ++i) {
    const QZStrategyWithdrawRecordData& record = records[i];
    const std::string& id = TextOf(record.getId);
    const auto found = cashRecordItems.find(id);
    // A known id is updated in place and keeps the positions it got when first seen. Entries are
    // not removed here, so the history keeps records that a later asset info no longer lists.
    if (found != cashRecordItems.end()) {
      found->second.StatusMsg = record.GetStatusMessage();
      found->second.Amount = record.getCashAmount;
      found->second.Date = TextOf(record.getRequestDay);
      continue;
    }
    // The size is read before the insertion and so numbers the entries by arrival: with two
    // stored, the next one gets 2, whatever its place i in the incoming list.
    cashRecordItems.emplace(id, GetCashRecordModel{id, static_cast<int>(i), cashRecordItems.size(),
                                                   record.GetStatusMessage(), record.getCashAmount,
                                                   TextOf(record.getRequestDay), record});
  }
  // Tier states are derived from the same asset info, so they are recomputed whenever the history
  // changes.
  UpdateCashItems(gotoLocal);
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::GetCashRecordForm);
}

void GetCashManager::UpdateCashItems(bool gotoLocal) {
  for (std::vector<GetCashModel>* items : {&cashItems1, &cashItems2, &cashItems3}) {
    for (GetCashModel& tier : *items) {
      // Each call overwrites every tier's state from the one side it is given. Today's limit is
      // off, so a single paid record of any day marks the tier as cashed.
      tier.CashStatus = HadWithdraw(TextOf(tier.WithdrawData.getId), false, gotoLocal) ? GetCashStatus::HaveGetCash
                                                                                        : GetCashStatus::NoGetCash;
    }
  }
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::GetCashForm);
}

// ---- lookups ----

const QZNormalStrategyWithdrawTaskData* GetCashManager::GetNormalStrategyWithdrawTaskData(const std::string& missionId,
                                                                                          bool gotoLocal) const {
  // The pointer returned below refers into this list and is valid only until a setter replaces it;
  // null means the task is unknown.
  const auto& list = gotoLocal ? mLocalGetWithdrawTaskList : mGetWithdrawTaskList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.getId == missionId; });
  return it == list.end() ? nullptr : &*it;
}

const QZGetCashInfo* GetCashManager::GetCashInfoByWithdrawID(const std::string& withdrawID) const {
  const auto it = std::find_if(hFGetCashInfos.begin(), hFGetCashInfos.end(),
                               [&](const QZGetCashInfo* row) { return row->WithdrawID == withdrawID; });
  return it == hFGetCashInfos.end() ? nullptr : *it;
}

bool GetCashManager::HadWithdraw(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const {
  // This task is answered from the player's own flag, and neither isToday nor gotoLocal has any
  // effect on it.
  if (withdrawTaskId == "FirstWithdraw") return PlayerManager::Instance().UserData().mIsWithdraw;
  return WithdrawTime(withdrawTaskId, isToday, gotoLocal) > 0;
}

int GetCashManager::WithdrawTime(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const {
  const auto& records = RecordsOf(gotoLocal ? mLocalNormalAssetsInfoData : mNormalAssetsInfoData);
  return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto& record) {
    return record.getWithdrawTaskId == withdrawTaskId && IsPaid(record, isToday);
  }));
}

int GetCashManager::WithdrawTime(bool isToday, bool gotoLocal) const {
  const auto& records = RecordsOf(gotoLocal ? mLocalNormalAssetsInfoData : mNormalAssetsInfoData);
  return static_cast<int>(
      std::count_if(records.begin(), records.end(), [&](const auto& record) { return IsPaid(record, isToday); }));
}

int GetCashManager::GetRemainTimesByWithdraw(const std::string& withdrawTaskId, bool isToDay, bool gotoLocal) const {
  // Without an asset info the number of past withdrawals is unknown, so none are offered.
  // Otherwise a frequency of 3 with one paid record leaves 2, and the floor at 0 covers more paid
  // records than the frequency allows. An unknown task has a frequency of 0.
  if (!(gotoLocal ? mLocalNormalAssetsInfoData : mNormalAssetsInfoData)) return 0;
  const QZNormalStrategyWithdrawTaskData* task = GetNormalStrategyWithdrawTaskData(withdrawTaskId, gotoLocal);
  const int frequency = task == nullptr ? 0 : task->getFrequency;
  return std::max(0, frequency - WithdrawTime(withdrawTaskId, isToDay, gotoLocal));
}

double GetCashManager::ExchangeRata(const std::string& assetName, bool gotoLocal) const {
  const auto& list = gotoLocal ? LocalGetStrategyAssetList : GetStrategyAssetList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.getAssetName == assetName; });
  // An unlisted asset gets 1.0, which leaves an amount unchanged when multiplied or divided by it.
  return it == list.end() ? 1.0 : it->getExchangeRate;
}

double GetCashManager::GetAssetCount(const std::string& assetName, bool gotoLocal) const {
  const std::optional<QZNormalAssetsInfoData>& info = gotoLocal ? mLocalNormalAssetsInfoData : mNormalAssetsInfoData;
  // A missing info, a missing stock list and an unlisted asset all read as 0, so callers cannot
  // tell them apart from an empty balance.
  if (!info || !info->getAssetStockList) return 0.0;
  const auto& stock = *info->getAssetStockList;
  const auto it = std::find_if(stock.begin(), stock.end(), [&](const auto& s) { return s.getAssetName == assetName; });
  return it == stock.end() ? 0.0 : it->getAssetAmount;
}

const QZStrategyExchangeTaskData* GetCashManager::GetExchangeTaskData(bool gotoLocal) const {
  const auto& list = gotoLocal ? LocalGetStrategyExchangeTaskList : GetStrategyExchangeTaskList;
  // Only the first exchange task is used; null means the list is empty.
  return list.empty() ? nullptr : &list.front();
}

double GetCashManager::GetCurBigWithdrawtCostAssets() const {
  const Country country = RegionInfoManager::Instance().GetCountry();
  const std::vector<GetCashModel>& items = CashItemsOf(country);
  // Indonesia's list begins with the starter tier, which puts the big one at position 1; the other
  // lists hold just the big tier.
  const size_t position = country == Country::Indonesia ? 1 : 0;
  if (position >= items.size()) {
    QZDebug::Error("GetCurBigWithdrawtCostAssets: the big cash-out tier of the country is not loaded");
    return 0.0;
  }
  return items[position].WithdrawData.getCostAssets;
}

// ---- withdrawals ----

bool GetCashManager::RefuseWhileWithdrawing(const std::string& missionId) const {
  // On true the callers return at once, with neither a notice nor a callback for the dropped
  // request.
  if (!mWithdrawing) return false;
  QZDebug::LogWarning("Withdraw " + missionId + ": a withdrawal is still in flight, the request is dropped");
  return true;
}

void GetCashManager::BeginWithdraw() {
  // OnWithdrawAnswer clears this flag, so every call here must be followed by a platform request
  // whose answer leads there.
  mWithdrawing = true;
  MainUIManger::ShowLoadWaitForm(true, LocalizationManager::Instance().GetString("LoadWaitForm.Wait"), kWaitSeconds);
}

void GetCashManager::Withdraw(bool gotoLocal, const std::string& missionId, WithdrawCallback callback,
                              bool needPopup) {
  if (RefuseWhileWithdrawing(missionId)) return;
  const QZNormalStrategyWithdrawTaskData* task = GetNormalStrategyWithdrawTaskData(missionId, gotoLocal);
  // This check stands before BeginWithdraw, so an unknown task leaves neither the flag set nor the
  // wait form up.
  if (task == nullptr) {
    if (needPopup) ShowNotice("GetCashForm.WithdrawalFail");
    if (callback) callback(false);
    return;
  }
  // Copied now because the task pointer may dangle by the time the answer arrives, if the list has
  // been replaced meanwhile.
  const double reward = task->getRewardAmount;
  BeginWithdraw();
  const GMUserData& user = PlayerManager::Instance().UserData();
  QZSDKLogicManager::Instance().GlobalWithdraw(
      missionId, TextOf(user.mPayeeChannel), TextOf(user.mPayeeAccount), TextOf(user.mPayeeName), gotoLocal,
      [gotoLocal, missionId, needPopup, reward, callback = std::move(callback)](bool ok, const QZWithdrawData& data) {
        // The lambda holds only copies and looks the manager up when the answer arrives, so it
        // does not depend on this object's address.
        Instance().OnWithdrawAnswer(ok, data, gotoLocal, missionId, needPopup, reward, callback);
      });
}

void GetCashManager::ExtremeWithdrawQuick(bool gotoLocal, const std::string& missionId, WithdrawCallback callback,
                                          bool needPopup) {
  Withdraw(gotoLocal, missionId, std::move(callback), needPopup);
}

void GetCashManager::ExtremeWithdrawLarge(bool gotoLocal, const std::string& missionId, const std::string& name,
                                          const std::string& card, const std::string& phone,
                                          WithdrawCallback callback, bool needPopup) {
  if (RefuseWhileWithdrawing(missionId)) return;
  BeginWithdraw();
  QZSDKLogicManager::Instance().WithdrawNew(
      missionId, name, card, phone, gotoLocal,
      [gotoLocal, missionId, needPopup, callback = std::move(callback)](bool ok, const QZWithdrawData& data) {
        // No task is looked up on this path, so there is no reward to report; the empty value is
        // what tells OnWithdrawAnswer to skip the full booking.
        Instance().OnWithdrawAnswer(ok, data, gotoLocal, missionId, needPopup, std::nullopt, callback);
      });
}

void GetCashManager::OnWithdrawAnswer(bool ok, const QZWithdrawData& data, bool gotoLocal,
                                      const std::string& missionId, bool needPopup,
                                      std::optional<double> reportedReward, const WithdrawCallback& callback) {
  // Cleared before anything else, on success and failure alike, so that the callback can start
  // another withdrawal.
  mWithdrawing = false;
  MainUIManger::ShowLoadWaitForm(false);
  if (!ok) {
    if (needPopup) ShowNotice("GetCashForm.WithdrawalFail");
    if (callback) callback(false);
    return;
  }
  // A global withdrawal books in full; one with the payee's ID card only
  // updates the balances and tiers.
  const bool fullBooking = reportedReward.has_value();
  if (fullBooking) {
    PlayerManager::Instance().UpdateGameServerByWithdraw();
    for (const auto& [piggyTask, event] : {std::pair{"PiggyBankWithdraw1", QZTalkingDataManager::Cash50_Success},
                                           std::pair{"PiggyBankWithdraw2", QZTalkingDataManager::Cash150_Success}}) {
      // The two ids differ, so at most one event is sent and the fast-withdrawal track is closed
      // at most once; other tasks leave the track untouched.
      if (missionId != piggyTask) continue;
      QZTalkingDataManager::Instance().OnEvent(event, true);
      FastWithdrawalManager::Instance().WithdrawalSuccess();
    }
  }
  // An answer without an asset list is passed on as an empty list.
  AssetManager::Instance().UpdateAllAsset(data.getAssetList.value_or(std::vector<QZNormalAssetStockData>{}),
                                          gotoLocal);
  if (fullBooking) {
    QZSDKLogicManager::Instance().ReportWithDraw(missionId, *reportedReward,
                                                 CurrencyOf(RegionInfoManager::Instance().GetCountry()), false);
  }
  // Marks the tier right away from the task id, without waiting for a new asset info to bring the
  // paid record.
  MarkTiersWithdrawn(missionId);
  UIChange::Fire(this, UIChangeEventType::RefreshAsset);
  if (needPopup) {
    // The rating offer is tied to the confirm button and given only after a full booking; without
    // the popup it is not made at all.
    ShowNotice("GetCashForm.WithdrawalTip", fullBooking ? std::function<void()>(OfferReviewOnce) : nullptr);
  }
  // Called last, so the caller already finds the balances and tiers updated.
  if (callback) callback(true);
}

void GetCashManager::MarkTiersWithdrawn(const std::string& taskId) {
  for (std::vector<GetCashModel>* items : {&cashItems1, &cashItems2, &cashItems3}) {
    const auto it = std::find_if(items->begin(), items->end(),
                                 [&](const GetCashModel& tier) { return tier.WithdrawData.getId == taskId; });
    // Each list is searched on its own and only its first match is marked; the form is refreshed
    // once for every list that had one.
    if (it == items->end()) continue;
    it->CashStatus = GetCashStatus::HaveGetCash;
    UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::GetCashForm);
  }
}

// ---- order and text ----

int GetCashManager::CashComparer(const QZNormalStrategyWithdrawTaskData& x, const QZNormalStrategyWithdrawTaskData& y) {
  // The amount decides first. For equal amounts, numbering puts "RedWithdraw9" before
  // "RedWithdraw10", where a text comparison would reverse them.
  if (x.getRewardAmount != y.getRewardAmount) return x.getRewardAmount < y.getRewardAmount ? -1 : 1;
  const std::string& xId = TextOf(x.getId);
  const std::string& yId = TextOf(y.getId);
  if (xId.find("RedWithdraw") != std::string::npos && yId.find("RedWithdraw") != std::string::npos) {
    const std::optional<long long> a = RedWithdrawNumber(xId);
    const std::optional<long long> b = RedWithdrawNumber(yId);
    // A rest that is no number orders by the ids as text.
    if (a && b && *a != *b) return *a < *b ? -1 : 1;
    // Ids such as "RedWithdraw2" and "RedWithdraw02" count as equal, and the stable sort then
    // keeps their incoming order.
    if (a && b) return 0;
  }
  return Compare(xId, yId);
}

std::string GetCashManager::MoneyForamt(double money) {
  // The decimals come from the invariant text, so a culture with a decimal
  // comma still shows them; the digits then follow the current culture.
  const std::string plain = Framework::TextFormat::ToString(money, {}, Framework::CultureInfo::Invariant());
  const size_t point = plain.find('.');
  // The digits after the point choose the format: 1000 has none and takes "N0", 2.5 has one and
  // takes "N1", and 2.125 has three and takes "N2", so at most two decimals are shown.
  const char* format = point == std::string::npos ? "N0" : plain.size() - point - 1 == 1 ? "N1" : "N2";
  return Framework::TextFormat::ToString(money, format);
}

}  // namespace QZ::Main
