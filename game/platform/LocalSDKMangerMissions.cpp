// The money operations of the local reward platform: mission counts with
// their daily and weekly resets, prizes, piggy banks, exchanges and
// withdrawals.

#include <algorithm>
#include <cmath>

#include "game/platform/DeviceClock.h"
#include "game/platform/LocalFrequencyType.h"
#include "game/platform/LocalSDKManger.h"
#include "game/platform/LocalSDKMangerDetail.h"
#include "game/startup/tables/QZLocalPiggyBankInfo.h"
#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

namespace {

// Gives the list itself, creating an empty one first when the record has none. Lookups and loops
// therefore need no null check, but even a plain lookup can turn a missing list into an empty one
// in the record passed in, so callers work on their own copies.
template <class T>
std::vector<T>& ListOf(QZList<T>& list) {
  if (!list) list.emplace();
  return *list;
}

// Builds a failed reply of whichever record type the caller answers with. Code that returns
// through here has to do so before it saves changes, because a refusal tells the caller that
// nothing was booked.
template <class Reply>
Reply Refusal(const QZText& callBackName, const char* message) {
  Reply reply;
  reply.callBackName = callBackName;
  reply.ret = false;
  reply.code = -1;
  reply.msg = message;
  return reply;
}

// Amounts that would take from a balance instead of adding to it (or leave
// it undefined) are refused.
constexpr const char* kInvalidAmount = "数量无效";
// Zero passes, while negative amounts, NaN and infinities fail. The finite test is needed as well
// as the sign test, since positive infinity would satisfy the comparison alone.
bool IsValidAmount(double amount) { return std::isfinite(amount) && amount >= 0.0; }

}  // namespace

// ---- lookups ----

QZStrategyMissionTaskData* LocalSDKManger::getStrategyMissionTaskData(QZStrategyConfigData& config,
                                                                      const std::string& missionId) {
  auto& list = ListOf(config.getMissionTaskList);
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.getId == missionId; });
  return it == list.end() ? nullptr : &*it;
}

// The returned pointer leads into the list inside `progress`. It stays good only while that record
// lives and its list is not grown, because a push_back may move the entries. A null result means
// that the mission has no entry yet.
QZMissionProgressData* LocalSDKManger::getMissionProgressData(QZNormalMissionsProgressData& progress,
                                                              const std::string& missionId) {
  auto& list = ListOf(progress.getMissionList);
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.getId == missionId; });
  return it == list.end() ? nullptr : &*it;
}

QZNormalAssetStockData* LocalSDKManger::getNormalAssetStockData(QZNormalAssetsInfoData& info,
                                                                const std::string& assetName) {
  auto& list = ListOf(info.getAssetStockList);
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.getAssetName == assetName; });
  return it == list.end() ? nullptr : &*it;
}

// ---- progress and resets ----

bool LocalSDKManger::IsInSameWeek(DateTime start, DateTime end) {
  // Measures elapsed time as a fraction of days, not as calendar dates. With `end` on Wednesday at
  // noon (weekday 3), a start on Monday at 00:00 is 2.5 days back and counts as the same week,
  // while a start on Sunday at 11:00 is about 3.04 days back and does not.
  const double days = static_cast<double>(end.Ticks() - start.Ticks()) / DateTime::TicksPerDay;
  // DayOfWeek gives 0 for Sunday. Left at 0, the comparison below would fail for a stamp made
  // earlier on the same Sunday, so Sunday is moved to the end of the week as 7.
  const int weekday = end.DayOfWeek() == 0 ? 7 : end.DayOfWeek();
  return days < 7.0 && days < weekday;
}

// The fresh record is not saved here. RefreshProgressByMission stores it once it has added entries
// for the configured tasks.
QZNormalMissionsProgressData LocalSDKManger::GetNormalMissionsProgressData() const {
  if (auto stored = GetMissionsProgressData()) return *stored;
  QZNormalMissionsProgressData progress;
  progress.ret = true;
  progress.callBackName = "queryProgress";
  progress.getMissionList.emplace();
  return progress;
}

// Brings the stored counts in line with the configuration and the clock: tasks without an entry
// get one at zero, and counts whose day or week has passed go back to zero. Entries whose task has
// left the configuration are kept. Piggy banks are refreshed first, so _DoMission, which starts
// here, feeds banks that have already been through their own expiry.
QZNormalMissionsProgressData LocalSDKManger::RefreshProgressByMission() {
  RefreshPiggyBankData();
  QZStrategyConfigData config = GetStrategyConfigData();
  QZNormalMissionsProgressData progress = GetNormalMissionsProgressData();
  const int64_t nowMillis = QZTimeUtils::CurrentTimeMillis();
  const DateTime now = QZTimeUtils::CurrentNetTime();
  bool changed = false;
  for (const QZStrategyMissionTaskData& task : ListOf(config.getMissionTaskList)) {
    // Looked up anew for each task, because the push_back below may move the entries and leave an
    // older pointer dangling.
    QZMissionProgressData* entry = getMissionProgressData(progress, TextOf(task.getId));
    if (entry == nullptr) {
      // The limit and its type are copied into the entry. Later checks read this copy, so a
      // changed limit in the configuration does not reach an entry that is already stored.
      ListOf(progress.getMissionList)
          .push_back(QZMissionProgressData{task.getId, task.getName, task.getFrequency, task.getFrequencyType, 0,
                                           nowMillis});
      changed = true;
      continue;
    }
    // The stamp is the time of the last completion, or of the creation or reset if that came
    // later. A daily mission done at 23:50 is therefore reset by a refresh at 00:10, only twenty
    // minutes afterwards.
    const DateTime stamp = QZTimeUtils::GetDateTimeM(entry->getTimeStamp);
    const bool reset = (entry->getFrequencyType == LocalFrequencyType::DailyLimit && !QZTimeUtils::IsSameDay(stamp, now)) ||
                       (entry->getFrequencyType == LocalFrequencyType::WeeklyLimit && !IsInSameWeek(stamp, now));
    // Entries that are neither daily nor weekly end here and keep their count whatever their age.
    if (!reset) continue;
    entry->getTimesDone = 0;
    entry->getTimeStamp = nowMillis;
    changed = true;
  }
  if (changed) SaveMissionsProgressData(progress);
  return progress;
}

// The record may carry the call name it was first made with, so the name of the present call is
// written over it; DoActionCallBack finds the waiting callback by that name.
void LocalSDKManger::queryProgress(const QZCallData& call) {
  QZNormalMissionsProgressData progress = RefreshProgressByMission();
  progress.callBackName = call.callBackName;
  progress.ret = true;
  DoActionCallBack(progress);
}

// ---- missions ----

QZNormalMissionResultData LocalSDKManger::_DoMission(const QZCallData& call) {
  using Reply = QZNormalMissionResultData;
  // The refresh has to come before the limit check, or a count left from yesterday would block a
  // daily mission today.
  QZNormalMissionsProgressData progress = RefreshProgressByMission();
  const std::string& missionId = TextOf(call.missionId);
  QZStrategyConfigData config = GetStrategyConfigData();
  // Points into the local `config`, which must stay alive and unchanged until the reply is built.
  const QZStrategyMissionTaskData* task = getStrategyMissionTaskData(config, missionId);
  if (task == nullptr) return Refusal<Reply>(call.callBackName, "未找到任务id对应的数据");
  QZMissionProgressData* entry = getMissionProgressData(progress, missionId);
  if (entry == nullptr) return Refusal<Reply>(call.callBackName, "未找到任务进度数据");
  // With a limit of 3, counts 0 to 2 pass and 3 is refused. Unlimited missions do not raise their
  // count below, so an entry that starts at 0 keeps passing as long as its limit is above 0.
  if (entry->getTimesDone >= entry->getFrequency) return Refusal<Reply>(call.callBackName, "任务完成次数大于上限值");
  QZNormalAssetsInfoData info = GetNormalAssetsInfoData();
  QZNormalAssetStockData* asset = getNormalAssetStockData(info, TextOf(task->getAssetName));
  if (asset == nullptr) return Refusal<Reply>(call.callBackName, "未找到对应的资产");

  // A prize type that matches none of the three cases leaves the prize at 0, yet the mission is
  // still counted and answered as done.
  double delta = 0.0;
  if (task->getPrizeType == LocalPrizeType::FixedValue) {
    delta = task->getPrizeAmount;
  } else if (task->getPrizeType == LocalPrizeType::MaxValue) {
    // The amount comes from the caller in this case alone, so this is the one prize type that
    // needs the check. Zero is accepted.
    if (!IsValidAmount(call.amount)) return Refusal<Reply>(call.callBackName, kInvalidAmount);
    delta = call.amount;
  } else if (task->getPrizeType == LocalPrizeType::DIYValue) {
    // The draw lies in [0, 1), so the share runs from about 0.1 to just under 1.1 of the
    // configured amount. For an amount of 100, a draw of 0.5 pays about 60. The result is not
    // rounded.
    delta = (UnitDraw() + kWidenedTenth) * task->getPrizeAmount;
  }

  // All refusals lie above this point, so a refused mission changes neither its count nor a
  // balance. From here on the records in memory change together and are saved at the end.
  if (entry->getFrequencyType != LocalFrequencyType::Unlimited) ++entry->getTimesDone;
  const int64_t nowMillis = QZTimeUtils::CurrentTimeMillis();
  entry->getTimeStamp = nowMillis;
  asset->getAssetAmount += delta;

  Reply reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  reply.getAssetName = task->getAssetName;
  reply.getDeltaAmount = delta;
  reply.getTotalAmount = asset->getAssetAmount;
  // Taken after the prize was added, so the list agrees with the total reported above.
  reply.getAssetList = info.getAssetStockList;

  QZQueryPiggyBankListData banks = GetQueryPiggyBankListData();
  bool fed = false;
  // A table row names the missions that feed its bank, and one mission may feed several banks. A
  // mission listed twice in the same row feeds that bank twice.
  for (const QZLocalPiggyBankInfo* row : piggybankInfo) {
    for (const std::string& feeder : row->DoMissionId) {
      if (feeder != missionId) continue;
      for (QZPiggyBankData& bank : ListOf(banks.getPiggyBanks)) {
        if (bank.getPiggyBankId != row->PiggyBankId) continue;
        // About a tenth of the prize, cut to a whole number: a prize of 57 puts 5 in the bank and
        // a prize of 9 puts in 0. The bank's time is set even when the share is 0.
        const double share = std::trunc(delta * kWidenedTenth);
        // An update time of 0 marks a bank that is empty, so the share replaces whatever amount it
        // holds instead of being added to it.
        bank.getPrizeAmount = bank.getUpdateTimeMS != 0 ? bank.getPrizeAmount + share : share;
        bank.getUpdateTimeMS = nowMillis;
        fed = true;
      }
    }
  }
  if (fed) SavePiggyBankData(banks);
  SaveMissionsProgressData(progress);
  SaveAssetsInfoData(info);
  return reply;
}

// ---- piggy banks ----

QZQueryPiggyBankListData LocalSDKManger::GetQueryPiggyBankListData() const {
  // The table is used only until a list has been stored. piggybankInfo must therefore be filled
  // before the first call, since the list built from it is saved at once and returned from then
  // on.
  if (auto stored = GetPiggyBankData()) return *stored;
  QZQueryPiggyBankListData data;
  data.ret = true;
  data.callBackName = "GetQueryPiggyBankListData";
  auto& banks = ListOf(data.getPiggyBanks);
  for (const QZLocalPiggyBankInfo* row : piggybankInfo) {
    QZPiggyBankData bank;
    bank.getPiggyBankId = row->PiggyBankId;
    bank.getPiggyBankName = row->PiggyBankName;
    bank.getSrcPrizeAmount = row->SrcPrizeAmount;
    bank.getToAssetName = row->ToAssetName;
    bank.getToPrizeAmount = row->ToPrizeAmount;
    banks.push_back(std::move(bank));
  }
  SavePiggyBankData(data);
  return data;
}

// Banks are walked in order up to the first empty or today-fed one; a bank
// fed the day before yesterday is emptied.
void LocalSDKManger::RefreshPiggyBankData() const {
  QZQueryPiggyBankListData data = GetQueryPiggyBankListData();
  const DateTime now = QZTimeUtils::CurrentNetTime();
  bool emptied = false;
  for (QZPiggyBankData& bank : ListOf(data.getPiggyBanks)) {
    if (bank.getUpdateTimeMS == 0) break;
    const DateTime fed = QZTimeUtils::GetDateTimeM(bank.getUpdateTimeMS);
    if (QZTimeUtils::IsSameDay(fed, now)) break;
    if (QZTimeUtils::IsSameDay(fed.AddSeconds(2 * 86'400), now)) {
      bank.getPrizeAmount = 0.0;
      bank.getUpdateTimeMS = 0;
      emptied = true;
    }
  }
  // Written back only when a bank was emptied, which spares a settings write on the many refreshes
  // that change nothing.
  if (emptied) SavePiggyBankData(data);
}

// Answers with the stored list as it stands. Expiry is not applied here but in
// RefreshProgressByMission.
void LocalSDKManger::queryPiggyBankList(const QZCallData& call) {
  QZQueryPiggyBankListData data = GetQueryPiggyBankListData();
  data.callBackName = call.callBackName;
  data.ret = true;
  DoActionCallBack(data);
}

void LocalSDKManger::piggyBankWithdraw(const QZCallData& call) {
  QZQueryPiggyBankListData data = GetQueryPiggyBankListData();
  for (QZPiggyBankData& bank : ListOf(data.getPiggyBanks)) {
    if (bank.getPiggyBankId != call.piggyBankId) continue;
    // Loaded again for each matching bank, after the previous one was saved, so amounts from
    // several matches add up.
    QZNormalAssetsInfoData info = GetNormalAssetsInfoData();
    QZNormalAssetStockData* asset = getNormalAssetStockData(info, TextOf(bank.getToAssetName));
    if (asset == nullptr) {
      DoActionCallBack(Refusal<QZResultsData>(call.callBackName, "未找到资产相关信息"));
      // Leaves before SavePiggyBankData, so the stored bank keeps its amount when the asset is
      // missing.
      return;
    }
    asset->getAssetAmount += bank.getPrizeAmount;
    bank.getPrizeAmount = 0.0;
    // Marks the bank as empty, so the next feed starts from its share alone and
    // RefreshPiggyBankData does not try to expire it.
    bank.getUpdateTimeMS = 0;
    bank.getLastWithdrawTimeMS = QZTimeUtils::CurrentTimeMillis();
    SaveAssetsInfoData(info);
  }
  SavePiggyBankData(data);
  QZResultsData reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  reply.msg = "";
  DoActionCallBack(reply);
}

// ---- exchanges ----

void LocalSDKManger::transform(const QZCallData& call) {
  using Reply = QZNormalTransformResultData;
  QZStrategyConfigData config = GetStrategyConfigData();
  const auto& tasks = ListOf(config.getStrategyExchangeTaskList);
  const auto task = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.getExchangeId == call.missionId; });
  if (task == tasks.end()) return DoActionCallBack(Refusal<Reply>(call.callBackName, "未找到对应的兑换任务"));
  QZNormalAssetsInfoData info = GetNormalAssetsInfoData();
  QZNormalAssetStockData* origin = getNormalAssetStockData(info, TextOf(task->getOriginAssetName));
  if (origin == nullptr) return DoActionCallBack(Refusal<Reply>(call.callBackName, "未找到当前兑换资产"));
  // Both pointers lead into the same list. The second lookup adds nothing to it, so `origin` stays
  // valid.
  QZNormalAssetStockData* target = getNormalAssetStockData(info, TextOf(task->getExchangeAssetName));
  if (target == nullptr) return DoActionCallBack(Refusal<Reply>(call.callBackName, "未找到当前被兑换资产"));
  if (!IsValidAmount(call.amount)) return DoActionCallBack(Refusal<Reply>(call.callBackName, kInvalidAmount));

  // An amount of 0 asks for the task's own terms. With a task that turns 100 into 1, amount 0
  // takes 100 and gives 1, while amount 30 takes 30 and gives 30.
  const bool byAmount = call.amount != 0.0;
  const double cost = byAmount ? call.amount : task->getOriginAssetAmount;
  const double gain = byAmount ? call.amount : task->getExchangeAssetAmount;
  // Checked before either balance moves. A balance equal to the cost is enough and ends at 0.
  if (origin->getAssetAmount < cost) return DoActionCallBack(Refusal<Reply>(call.callBackName, "兑换的资源不足够"));
  target->getAssetAmount += gain;
  origin->getAssetAmount -= cost;
  SaveAssetsInfoData(info);

  Reply reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  reply.getAssetList = info.getAssetStockList;
  DoActionCallBack(reply);
}

// ---- withdrawals (simulated: recorded as paid at once) ----

QZNormalMissionResultData LocalSDKManger::_Withdraw(const QZCallData& call) {
  using Reply = QZNormalMissionResultData;
  QZStrategyConfigData config = GetStrategyConfigData();
  const auto& tasks = ListOf(config.getWithdrawTaskList);
  const auto task = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.getId == call.missionId; });
  if (task == tasks.end()) return Refusal<Reply>(call.callBackName, "未找到对应的提现id");
  QZNormalAssetsInfoData info = GetNormalAssetsInfoData();
  QZNormalAssetStockData* asset = getNormalAssetStockData(info, TextOf(task->getAssetName));
  if (asset == nullptr) return Refusal<Reply>(call.callBackName, "未找到资产相关信息");
  // A balance equal to the cost passes, so a withdrawal may leave exactly 0.
  if (task->getCostAssets > asset->getAssetAmount) return Refusal<Reply>(call.callBackName, "资产不足");

  asset->getAssetAmount -= task->getCostAssets;
  QZStrategyWithdrawRecordData record;
  record.getId = std::to_string(DeviceClock::LocalTicks());
  record.getWithdrawTaskId = task->getId;
  record.getUserId = GetRandomCode();
  record.getPayRemark = "测试微信提现";
  record.getCashAmount = task->getRewardAmount;
  record.getRequestDay = DeviceClock::LocalTimeText();
  record.getStatus = 100;
  record.getWithdrawChannel = "测试";
  // Records sit in a list apart from the balances, so this push does not disturb `asset`. `record`
  // has been moved from and must not be read afterwards.
  ListOf(info.getWithdrawRecords).push_back(std::move(record));
  SaveAssetsInfoData(info);

  Reply reply;
  reply.callBackName = call.callBackName;
  reply.ret = true;
  reply.getAssetList = info.getAssetStockList;
  return reply;
}

}  // namespace QZ::Main
