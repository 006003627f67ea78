#include "game/economy/GetCashManager.h"

#include <algorithm>
#include <array>

#include "game/startup/GameTables.h"
#include "game/startup/RegionInfoManager.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

// "RedWithdraw" removed and the rest read as a number (0 when it is none).
long long RedWithdrawNumber(std::string id) {
  static const std::string kMark = "RedWithdraw";
  for (size_t at = id.find(kMark); at != std::string::npos; at = id.find(kMark)) id.erase(at, kMark.size());
  try {
    return std::stoll(id);
  } catch (...) {
    return 0;
  }
}

void SortTasks(std::vector<QZNormalStrategyWithdrawTaskData>& list) {
  std::sort(list.begin(), list.end(),
            [](const auto& x, const auto& y) { return GetCashManager::CashComparer(x, y) < 0; });
}

}  // namespace

void GetCashManager::InitData() {
  hFGetCashInfos = GameTables::All<QZGetCashInfo>();
  IsShowRealMoney = false;
}

int GetCashManager::CashComparer(const QZNormalStrategyWithdrawTaskData& x, const QZNormalStrategyWithdrawTaskData& y) {
  if (x.getRewardAmount != y.getRewardAmount) return x.getRewardAmount < y.getRewardAmount ? -1 : 1;
  const std::string& xId = TextOf(x.getId);
  const std::string& yId = TextOf(y.getId);
  if (xId.find("RedWithdraw") != std::string::npos && yId.find("RedWithdraw") != std::string::npos) {
    const long long a = RedWithdrawNumber(xId);
    const long long b = RedWithdrawNumber(yId);
    return a < b ? -1 : a > b ? 1 : 0;
  }
  return xId.compare(yId) < 0 ? -1 : xId == yId ? 0 : 1;
}

void GetCashManager::SetGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list) {
  SortTasks(list);
  mGetWithdrawTaskList = std::move(list);
}

void GetCashManager::SetLocalGetWithdrawTaskList(std::vector<QZNormalStrategyWithdrawTaskData> list) {
  SortTasks(list);
  mLocalGetWithdrawTaskList = std::move(list);
  InitGetCashList(true);
}

void GetCashManager::InitGetCashList(bool gotoLocal) {
  const std::array<std::pair<std::vector<GetCashModel>*, std::vector<const char*>>, 3> tiers{{
      {&cashItems1, {"FirstWithdraw", "Redwithdraw02"}},
      {&cashItems2, {"Redwithdraw03"}},
      {&cashItems3, {"Redwithdraw04"}},
  }};
  for (const auto& [items, ids] : tiers) {
    items->clear();
    for (const char* id : ids) {
      const QZNormalStrategyWithdrawTaskData* task = GetNormalStrategyWithdrawTaskData(id, gotoLocal);
      if (task == nullptr) continue;
      const QZGetCashInfo* info = GetCashInfoByWithdrawID(TextOf(task->getId));
      if (info == nullptr) continue;
      items->push_back(GetCashModel{static_cast<int>(items->size()), task->getRewardAmount, GetCashType::Normal,
                                    GetCashStatus::NoGetCash, info, *task});
    }
  }
}

const QZNormalStrategyWithdrawTaskData* GetCashManager::GetNormalStrategyWithdrawTaskData(const std::string& missionId,
                                                                                          bool gotoLocal) const {
  const auto& list = gotoLocal ? mLocalGetWithdrawTaskList : mGetWithdrawTaskList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.getId == missionId; });
  return it == list.end() ? nullptr : &*it;
}

const QZGetCashInfo* GetCashManager::GetCashInfoByWithdrawID(const std::string& withdrawID) const {
  const auto it = std::find_if(hFGetCashInfos.begin(), hFGetCashInfos.end(),
                               [&](const QZGetCashInfo* row) { return row->WithdrawID == withdrawID; });
  return it == hFGetCashInfos.end() ? nullptr : *it;
}

double GetCashManager::ExchangeRata(const std::string& assetName, bool gotoLocal) const {
  const auto& list = gotoLocal ? LocalGetStrategyAssetList : GetStrategyAssetList;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.getAssetName == assetName; });
  return it == list.end() ? 1.0 : it->getExchangeRate;
}

double GetCashManager::GetCurBigWithdrawtCostAssets() const {
  const Country country = RegionInfoManager::Instance().GetCountry();
  const std::vector<GetCashModel>& items =
      country == Country::Indonesia ? cashItems1 : country == Country::India ? cashItems2 : cashItems3;
  const size_t position = country == Country::Indonesia ? 1 : 0;
  if (position >= items.size()) {
    QZDebug::LogError("GetCurBigWithdrawtCostAssets: the big cash-out tier of the country is not loaded");
    return 0.0;
  }
  return items[position].WithdrawData.getCostAssets;
}

}  // namespace QZ::Main
