/*
 * Pays out the prize pool in a chain of callbacks: advert, mission record, withdrawal from the
 * pool, then the claim itself. The outcomes are reported through `finish`, and a step that fails
 * ends the chain before the next one begins.
 */
#include "game/lobby/ui/PrizePoolClaim.h"

#include "game/economy/AssetManager.h"
#include "game/lobby/LuckyManager.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/ui/UIFormId.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

void ClaimPrizePool(std::function<void(bool)> done) {
  // `done` is copied into the callbacks, as they can run after ClaimPrizePool has returned; an
  // empty `done` is allowed.
  auto finish = [done](bool paid) {
    if (done) done(paid);
  };
  QZTalkingDataManager::Instance().OnEvent("Lucky7_BoxGet", true);
  AdManager::Instance().ShowAd(
      QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0), [finish](bool watched, const QZAdResultsData*) {
        if (!watched) return finish(false);
        QZTalkingDataManager::Instance().OnEvent("Lucky7_BoxGet_Done", true);
        AssetManager& assets = AssetManager::Instance();
        std::optional<AssetFormData> record =
            assets.GetAssetFormData("LuckyGuess", "LuckyGuess", "", true, AssetReceiveType::ShowReceiveForm,
                                    static_cast<int>(UIFormId::AssetReceiveForm));
        if (!record) {
          SideGameUi::Toast("Common.IssuanceLimited");
          return finish(false);
        }
        // The prize is taken from the pool only once a record exists, so an unwatched advert or a
        // refused record needs no refund. The amount is kept in `prize` because a failed claim has
        // to put back exactly what was taken.
        const int prize = LuckyManager::Instance().GetPrize();
        record->prizeAmount = prize;
        assets.ReceiveAsset(*record, assets.AssetRequstId(),
                            [finish, prize](bool ok, const QZNormalMissionResultData* result) {
                              if (!ok || result == nullptr) {
                                LuckyManager::Instance().RestorePrize(prize);
                                SideGameUi::GiveFailNotice("Common.Ok");
                                return finish(false);
                              }
                              QZDebug::Log(QZString::Format("猜大小宝箱奖励发放成功,资产名称{0}，资产数量{1}",
                                                            TextOf(result->getAssetName), result->getDeltaAmount));
                              finish(true);
                            });
      });
}

}  // namespace QZ::Main
