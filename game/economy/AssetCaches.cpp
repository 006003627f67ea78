// The ledger's caches: strategy, balances and mission progress of each
// account, loaded at login and refreshed after bets and withdrawals.
#include "game/economy/AssetManager.h"
#include "game/economy/GetCashManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/startup/RegionInfoManager.h"
#include "game/startup/ui/UIFormId.h"
#include "runtime/clock/QZTimeUtils.h"

namespace QZ::Main {

namespace {

// Copies the list, and turns a null one into an empty vector. A successful answer without a list
// therefore empties the matching cache instead of leaving old entries in it.
template <class T>
std::vector<T> ListOf(const QZList<T>& list) {
  return list ? *list : std::vector<T>{};
}

}  // namespace

// gotoLocal chooses which of two parallel sets of caches is filled; the other set is not touched.
// A failed answer leaves both as they were.
void AssetManager::GetStrategyConfig(bool gotoLocal, CacheCallBack<QZStrategyConfigData> callBack) {
  // The callback is moved into the lambda, so it stays alive if the answer comes after this method
  // has returned.
  QZSDKLogicManager::Instance().GetStrategyConfig(
      gotoLocal, [gotoLocal, callBack = std::move(callBack)](bool ret, const QZStrategyConfigData& data) {
        if (ret) {
          AssetManager& assets = Instance();
          GetCashManager& cash = GetCashManager::Instance();
          (gotoLocal ? assets.LocalAssetMissionDataList : assets.AssetMissionDataList) = ListOf(data.getMissionTaskList);
          if (gotoLocal) {
            cash.SetLocalGetWithdrawTaskList(ListOf(data.getWithdrawTaskList));
            cash.LocalGetStrategyAssetList = ListOf(data.getStrategyAssetList);
            cash.LocalGetStrategyExchangeTaskList = ListOf(data.getStrategyExchangeTaskList);
          } else {
            cash.SetGetWithdrawTaskList(ListOf(data.getWithdrawTaskList));
            cash.GetStrategyAssetList = ListOf(data.getStrategyAssetList);
            cash.GetStrategyExchangeTaskList = ListOf(data.getStrategyExchangeTaskList);
          }
        }
        // Runs after the caches are filled, so the caller can read them from here, and also on
        // failure, so it must check ret.
        if (callBack) callBack(ret, data);
      });
}

void AssetManager::UpdateAssetsInfo(bool gotoLocal, CacheCallBack<QZNormalAssetsInfoData> callBack) {
  QZSDKLogicManager::Instance().QueryAssetInfo(
      gotoLocal, [gotoLocal, callBack = std::move(callBack)](bool ret, const QZNormalAssetsInfoData& data) {
        if (ret) {
          GetCashManager& cash = GetCashManager::Instance();
          if (gotoLocal) cash.SetLocalNormalAssetsInfoData(data);
          else cash.SetNormalAssetsInfoData(data);
          // A null stock list becomes an empty one here, which makes UpdateAllAsset change no
          // balance.
          Instance().UpdateAllAsset(ListOf(data.getAssetStockList), gotoLocal);
        }
        if (callBack) callBack(ret, data);
      });
}

// Follows the same pattern, but replaces the stored progress as a whole instead of list by list.
void AssetManager::QueryAssetMissionProgress(bool gotoLocal, CacheCallBack<QZNormalMissionsProgressData> callBack) {
  QZSDKLogicManager::Instance().QueryProgress(
      {}, gotoLocal, [gotoLocal, callBack = std::move(callBack)](bool ret, const QZNormalMissionsProgressData& data) {
        if (ret) {
          AssetManager& assets = Instance();
          (gotoLocal ? assets.LocalNormalMissionsProgressData : assets.NormalMissionsProgressData) = data;
        }
        if (callBack) callBack(ret, data);
      });
}

void AssetManager::UpdateAllAsset(const std::vector<QZNormalAssetStockData>& getAssetList, bool gotoLocal) {
  // The stock already holds the claims still pending here; the shown
  // balance stays short of it by them until they are applied.
  double pending = 0.0;
  // Summed afresh from the chosen side's offsets on each call, so repeated refreshes do not
  // subtract a claim twice. With a stock of 10 and offsets of 1.5 and 0.5, the shown balance
  // becomes 8 and the full amount stays 10.
  for (const AssetOffset& offset : gotoLocal ? LocalAssetOffsets : AssetOffsets) pending += offset.HongBaoOffset;
  // An asset missing from the list keeps its old balance, and unknown names are skipped. Coin
  // takes the stock amount as it is, without offsets.
  for (const QZNormalAssetStockData& stock : getAssetList) {
    const std::string& name = TextOf(stock.getAssetName);
    if (name == AssetNames::HongBao) {
      if (gotoLocal) {
        SetLocalHongBaoNum(stock.getAssetAmount - pending);
        LocalHongBaoAllNum = stock.getAssetAmount;
      } else {
        SetHongBaoNum(stock.getAssetAmount - pending);
        HongBaoAllNum = stock.getAssetAmount;
      }
    } else if (name == AssetNames::Coin) {
      (gotoLocal ? LocalCoinNum : CoinNum) = stock.getAssetAmount;
    }
  }
}

// The form data must be available in every country; only Indonesia also has to wait. The wait ends
// exactly at MaxTime: if that were 1000 and the last stamp 5000, 5999 would give false and 6000
// true.
bool AssetManager::CanShowAssetProgressForm() {
  if (!GetAssetFormData("ProgressAdd", "Progress", "", true, AssetReceiveType::RefreshAsset,
                        static_cast<int>(UIFormId::AssetReceiveForm)))
    return false;
  if (RegionInfoManager::Instance().GetCountry() != Country::Indonesia) return true;
  return QZTimeUtils::CurrentTimeMillis() - mAssetProgressTime >= MaxTime;
}

// Restarts that wait. The check above only reads the stamp, so asking whether the form may be
// shown does not delay it.
void AssetManager::UpdateAssetProgressTime() { mAssetProgressTime = QZTimeUtils::CurrentTimeMillis(); }

}  // namespace QZ::Main
