#include "game/economy/GetCashManager.h"

#include <algorithm>
#include <array>

#include "framework/utility/CultureInfo.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/CashNotice.h"
#include "game/economy/FastWithdrawalManager.h"
#include "game/lobby/ReviewForm.h"
#include "game/match/PlayerManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GameTables.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/MainUIManger.h"
#include "runtime/clock/QZTimeUtils.h"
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

void ShowWait(bool show) {
  MainUIManger::ShowLoadWaitForm(show, show ? LocalizationManager::Instance().GetString("LoadWaitForm.Wait") : "",
                                 show ? 10.0f : -1.0f);
}

void RefreshForm(const void* sender, UIFormId formId) {
  UIChange::Fire(sender, UIChangeEventType::RefreshUI, formId);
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

const std::vector<GetCashModel>& GetCashManager::CashItemsOf(Country country) const {
  return country == Country::Indonesia ? cashItems1 : country == Country::India ? cashItems2 : cashItems3;
}

void GetCashManager::UpdateGetCashHistory(bool gotoLocal) {
  const auto& info = gotoLocal ? LocalNormalAssetsInfoData : NormalAssetsInfoData;
  if (info) {
    static const std::vector<QZStrategyWithdrawRecordData> none;
    const auto& records = info->getWithdrawRecords ? *info->getWithdrawRecords : none;
    for (size_t i = 0; i < records.size(); ++i) {
      const QZStrategyWithdrawRecordData& record = records[i];
      const std::string& id = TextOf(record.getId);
      auto it = std::find_if(cashRecordItems.begin(), cashRecordItems.end(),
                             [&](const auto& entry) { return entry.first == id; });
      if (it == cashRecordItems.end()) {
        cashRecordItems.emplace_back(id, GetCashRecordModel{id, static_cast<int>(i), {}, 0.0, {}, record});
        it = std::prev(cashRecordItems.end());
      }
      it->second.StatusMsg = record.GetStatusMessage();
      it->second.Amount = record.getCashAmount;
      it->second.Date = TextOf(record.getRequestDay);
    }
  }
  UpdateCashItems(gotoLocal);
  RefreshForm(this, UIFormId::GetCashRecordForm);
}

void GetCashManager::UpdateCashItems(bool gotoLocal) {
  for (auto* items : {&cashItems1, &cashItems2, &cashItems3}) {
    for (GetCashModel& tier : *items) {
      tier.CashStatus = HadWithdraw(TextOf(tier.WithdrawData.getId), false, gotoLocal) ? GetCashStatus::HaveGetCash
                                                                                       : GetCashStatus::NoGetCash;
    }
  }
  RefreshForm(this, UIFormId::GetCashForm);
}

bool GetCashManager::HadWithdraw(const std::string& withdrawTaskId, bool isToday, bool gotoLocal) const {
  if (withdrawTaskId == "FirstWithdraw") return PlayerManager::Instance().UserData().mIsWithdraw;
  const auto& info = gotoLocal ? LocalNormalAssetsInfoData : NormalAssetsInfoData;
  if (!info || !info->getWithdrawRecords) return false;
  const auto& records = *info->getWithdrawRecords;
  return std::any_of(records.begin(), records.end(), [&](const auto& record) {
    return TextOf(record.getWithdrawTaskId) == withdrawTaskId && record.getStatus == 100 &&
           (!isToday || QZTimeUtils::IsToday(QZTimeUtils::GetConvertIntDateTime(TextOf(record.getRequestDay))));
  });
}

void GetCashManager::Withdraw(bool gotoLocal, const std::string& missionId, WithdrawCallback callback,
                              bool needPopup) {
  const QZNormalStrategyWithdrawTaskData* found = GetNormalStrategyWithdrawTaskData(missionId, gotoLocal);
  if (found == nullptr) {
    if (needPopup) CashNotice::Show("GetCashForm.WithdrawalFail");
    if (callback) callback(false);
    return;
  }
  const QZNormalStrategyWithdrawTaskData task = *found;
  ShowWait(true);
  const GMUserData& user = PlayerManager::Instance().UserData();
  QZSDKLogicManager::Instance().GlobalWithdraw(
      missionId, user.mPayeeChannel.value_or(""), user.mPayeeAccount.value_or(""), user.mPayeeName.value_or(""),
      gotoLocal, [this, task, gotoLocal, callback, needPopup](bool ok, const QZWithdrawData& reply) {
        ShowWait(false);
        if (ok) {
          const std::string& id = TextOf(task.getId);
          PlayerManager::Instance().UpdateGameServerByWithdraw();
          if (id == FastWithdrawalManager::FirstWithdrawalKey || id == FastWithdrawalManager::LastWithdrawalKey) {
            QZTalkingDataManager::Instance().OnEvent(
                id == FastWithdrawalManager::FirstWithdrawalKey ? "Cash50_Success" : "Cash150_Success", true);
            FastWithdrawalManager::Instance().WithdrawalSuccess();
          }
          AssetManager::Instance().UpdateAllAsset(reply.getAssetList.value_or(std::vector<QZNormalAssetStockData>{}), gotoLocal);
          QZSDKLogicManager::Instance().ReportWithDraw(id, task.getRewardAmount,
                                                       CurrencyMark(RegionInfoManager::Instance().GetCountry()), false);
          MarkPaid(id);
          UIChange::Fire(this, UIChangeEventType::RefreshAsset);
          if (needPopup) {
            CashNotice::Show("GetCashForm.WithdrawalTip", [] {
              if (RegionInfoManager::Instance().GetCountry() == Country::Indonesia) ReviewForm::ShowOnce();
            });
          }
        } else if (needPopup) {
          CashNotice::Show("GetCashForm.WithdrawalFail");
        }
        if (callback) callback(ok);
      });
}

void GetCashManager::ExtremeWithdrawQuick(bool gotoLocal, const std::string& missionId, WithdrawCallback callback,
                                          bool needPopup) {
  Withdraw(gotoLocal, missionId, std::move(callback), needPopup);
}

void GetCashManager::ExtremeWithdrawLarge(bool gotoLocal, const std::string& missionId, const std::string& name,
                                          const std::string& card, const std::string& phone,
                                          WithdrawCallback callback, bool needPopup) {
  ShowWait(true);
  QZSDKLogicManager::Instance().WithdrawNew(
      missionId, name, card, phone, gotoLocal,
      [this, missionId, gotoLocal, callback, needPopup](bool ok, const QZWithdrawData& reply) {
        ShowWait(false);
        if (ok) {
          AssetManager::Instance().UpdateAllAsset(reply.getAssetList.value_or(std::vector<QZNormalAssetStockData>{}), gotoLocal);
          MarkPaid(missionId);
          UIChange::Fire(this, UIChangeEventType::RefreshAsset);
          if (needPopup) CashNotice::Show("GetCashForm.WithdrawalTip");
        } else if (needPopup) {
          CashNotice::Show("GetCashForm.WithdrawalFail");
        }
        if (callback) callback(ok);
      });
}

void GetCashManager::MarkPaid(const std::string& taskId) {
  for (auto* items : {&cashItems1, &cashItems2, &cashItems3}) {
    const auto it = std::find_if(items->begin(), items->end(),
                                 [&](const GetCashModel& tier) { return tier.WithdrawData.getId == taskId; });
    if (it == items->end()) continue;
    it->CashStatus = GetCashStatus::HaveGetCash;
    RefreshForm(this, UIFormId::GetCashForm);
  }
}

std::string GetCashManager::MoneyForamt(double money) {
  const std::string plain = Framework::TextFormat::Format(Framework::CultureInfo::Invariant(), "{0}", money);
  const size_t dot = plain.find('.');
  const char* format = dot == std::string::npos ? "{0:N0}" : plain.size() - dot - 1 == 1 ? "{0:N1}" : "{0:N2}";
  return Framework::TextFormat::Format(format, money);
}

std::string GetCashManager::CurrencyMark(Country country) {
  switch (country) {
    case Country::Indonesia:
      return "IDR";
    case Country::India:
      return "Rs.";
    default:
      return "$";
  }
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
