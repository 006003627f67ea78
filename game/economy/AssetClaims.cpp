// The claim road of the ledger: a claim record is sent as a mission of its
// account, its answer is booked as a pending offset under its request id,
// and the offset reaches the shown balance through the fly effect, the
// receive dialog or at once.
#include <algorithm>
#include <utility>

#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/PlayerInfoForm.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/GameForms.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

const char* ReceiveTypeName(AssetReceiveType type) {
  switch (type) {
    case AssetReceiveType::ShowReceiveForm: return "ShowReceiveForm";
    case AssetReceiveType::WaitToShowReceiveForm: return "WaitToShowReceiveForm";
    case AssetReceiveType::RefreshUI: return "RefreshUI";
    case AssetReceiveType::RefreshAsset: return "RefreshAsset";
    case AssetReceiveType::ImmediatelyReceiveForm: return "ImmediatelyReceiveForm";
    case AssetReceiveType::NoOperation: return "NoOperation";
  }
  return "";
}

// Gates booking in OnMissionEnd and the fly effect in OnGetAsset. A claim of another type is still
// reported and counted, but gets no pending offset.
bool IsBooked(AssetType type) { return type == AssetType::HongBao || type == AssetType::YuanBao; }

}  // namespace

// Replaces the shown balance alone. HongBaoAllNum and the pending offsets stay as they are, so an
// offset applied later is added on top of the value set here.
void AssetManager::SetHongBaoNum(double value) {
  mHongBaoNum = value;
  UIChange::Fire(this, UIChangeEventType::RefreshAsset);
}

void AssetManager::SetLocalHongBaoNum(double value) {
  mLocalHongBaoNum = value;
  UIChange::Fire(this, UIChangeEventType::RefreshAsset);
}

// Resolves the mission on the account picked by gotoLocal, then sends the claim by its prize type.
// When nothing can be sent, the callback gets false and a null result before this method returns,
// so callers must be ready for it to run inside the call.
void AssetManager::ReceiveAsset(AssetFormData formData, int assetRequstId, MissionCallBack callBack) {
  QZDebug::Log("AssetManager.ReceiveAsset 资产领取，任务id= " + formData.assetMissionId);
  const QZStrategyMissionTaskData* mission = GetStrategyMissionTaskDataById(formData.assetMissionId, formData.gotoLocal);
  if (mission == nullptr) {
    QZDebug::LogError("ReceiveAsset-错误,不存在此资产任务");
    if (callBack) callBack(false, nullptr);
    return;
  }
  // The strategy entry, not the caller, decides between the two booked types. With another asset
  // name the record keeps the assetType it came with, and OnMissionEnd tests that value.
  const std::string& assetName = TextOf(mission->getAssetName);
  // The fly effect lands on the top bar again, wherever a screen pointed it.
  if (assetName == AssetNames::HongBao) {
    formData.assetType = AssetType::HongBao;
    AssetEffectManager::Instance().EndTransform_HB = PlayerInfoForm::HongBaoTransform;
  } else if (assetName == AssetNames::YuanBao) {
    formData.assetType = AssetType::YuanBao;
    AssetEffectManager::Instance().EndTransform_YB = PlayerInfoForm::YuanBaoTransform;
  }
  switch (mission->getPrizeType) {
    case 1:  // the platform decides the amount
      // The real amount arrives with the answer, and OnMissionEnd writes it back into the record.
      formData.prizeAmount = 0;
      DoMission(std::move(formData), assetRequstId, std::move(callBack));
      break;
    case 2:  // the client sends the amount
      DoMission(std::move(formData), assetRequstId, std::move(callBack));
      break;
    case 3:  // custom rules, paid by a rewarded advert
      // This route passes tid in place of an amount, so the prizeAmount in the record is not sent.
      DoCustomRulesMission(std::move(formData), assetRequstId, std::move(callBack));
      break;
    default:
      QZDebug::LogError("ReceiveAsset-找不到对应的类型");
      if (callBack) callBack(false, nullptr);
  }
}

namespace {

// The answer of a claim's mission ends the claim.
TvManger::Reply<QZNormalMissionResultData> EndOfClaim(int assetRequstId, AssetFormData formData,
                                                      AssetManager::MissionCallBack callBack) {
  // The closure owns its record and callback, since the answer may come after ReceiveAsset has
  // returned. It asks for the manager when it runs instead of holding a pointer to it.
  return [assetRequstId, formData = std::move(formData), callBack = std::move(callBack)](
             bool ret, const QZNormalMissionResultData& retData) {
    AssetManager::Instance().OnMissionEnd(assetRequstId, ret, retData, formData, callBack);
  };
}

}  // namespace

void AssetManager::DoMission(AssetFormData formData, int assetRequstId, MissionCallBack callBack) {
  // These values are copied out first because the record is moved into EndOfClaim within the same
  // call below. Argument evaluation order is unspecified, so reading formData there could read a
  // moved-from record.
  const std::string missionId = formData.assetMissionId;
  const double amount = formData.prizeAmount;
  const bool gotoLocal = formData.gotoLocal;
  QZSDKLogicManager::Instance().DoMission(missionId, amount, gotoLocal,
                                          EndOfClaim(assetRequstId, std::move(formData), std::move(callBack)));
}

void AssetManager::DoCustomRulesMission(AssetFormData formData, int assetRequstId, MissionCallBack callBack) {
  const std::string missionId = formData.assetMissionId;
  const std::string tid = formData.tid;
  const bool gotoLocal = formData.gotoLocal;
  QZSDKLogicManager::Instance().DoCustomRulesMission(missionId, tid, gotoLocal,
                                                     EndOfClaim(assetRequstId, std::move(formData), std::move(callBack)));
}

// Handles a claim's answer in a fixed order: report the gain, book it, count the mission, then
// call back. A failed answer skips straight to the callback, which gets the answer's data even
// then. The record is taken by value because its prizeAmount is overwritten here.
void AssetManager::OnMissionEnd(int assetRequstId, bool ret, const QZNormalMissionResultData& retData,
                                AssetFormData formData, const MissionCallBack& callBack) {
  if (ret) {
    const double delta = retData.getDeltaAmount;
    // The gain is reported to the platform account whatever the claim's account.
    QZSDKLogicManager::Instance().ReportResourceRequired(TextOf(retData.getAssetName), delta, formData.source, false);
    if (formData.assetType == AssetType::HongBao) QZTalkingDataManager::Instance().OnReward(delta, formData.source);
    formData.prizeAmount = delta;  // from here on the amount actually booked
    QZDebug::Log(std::string("AssetReceiveType.RefreshAsset000 =") + ReceiveTypeName(formData.assetReceiveType));
    const bool gotoLocal = formData.gotoLocal;
    // Only red packets and ingots are booked; a dialog opens only for them.
    if (IsBooked(formData.assetType)) {
      switch (formData.assetReceiveType) {
        case AssetReceiveType::ShowReceiveForm:
          // Booking has to come before the dialog opens. OpenReceiveForm may apply the offset
          // immediately, and RefreshAsset would find nothing if the entry were not there yet.
          // Passing false keeps the amount pending until then.
          OnGetAsset(gotoLocal, assetRequstId, &retData, false, std::nullopt);
          OpenReceiveForm(formData, assetRequstId, UiFormOpenType::QueueJumping);
          break;
        case AssetReceiveType::WaitToShowReceiveForm:
          OnGetAsset(gotoLocal, assetRequstId, &retData, false, std::nullopt);
          // The gain is already in the running total, but the shown balance waits until
          // ShowWaitListReceiveForm opens this entry's dialog.
          WaitToShowList.push_back(AssetReceiveFormData{formData, assetRequstId});
          break;
        case AssetReceiveType::RefreshUI:
          // The completion needs just the request id and account, because RefreshAsset looks the
          // amount up when the icons have landed. The true flag matters when OnGetAsset skips the
          // effect, since the offset is then applied there.
          OnGetAsset(gotoLocal, assetRequstId, &retData, true,
                     AssetEffectData(formData.assetType, delta, assetRequstId, gotoLocal, [assetRequstId, gotoLocal] {
                       Instance().RefreshAsset(assetRequstId, true, gotoLocal);
                     }));
          break;
        case AssetReceiveType::RefreshAsset:
          OnGetAsset(gotoLocal, assetRequstId, &retData, true, std::nullopt);
          break;
        case AssetReceiveType::ImmediatelyReceiveForm:
          OnGetAsset(gotoLocal, assetRequstId, &retData, false, std::nullopt);
          OpenReceiveForm(formData, assetRequstId, UiFormOpenType::Immediately);
          break;
        case AssetReceiveType::NoOperation:
          // Whoever started the claim must later call RefreshAsset with this request id and
          // account, or the shown balance stays behind the running total.
          OnGetAsset(gotoLocal, assetRequstId, &retData, false, std::nullopt);
          QZDebug::Log("Offset of request " + std::to_string(assetRequstId) + " waits for its caller to apply it");
          break;
      }
    }
    // Raises the cached count for unbooked types too, and before the callback, so a limit question
    // asked from the callback already includes this claim.
    RefreshNormalMissionsProgressData(formData.assetMissionId, gotoLocal);
  }
  QZDebug::Log("AssetManager---" + formData.assetMissionId + "领取完毕");
  if (callBack) callBack(ret, &retData);
}

void AssetManager::OpenReceiveForm(const AssetFormData& formData, int assetRequstId, UiFormOpenType openType) {
  // Copied into locals because applyNow captures by value: a queued dialog may be skipped after
  // this method has returned and formData is gone.
  const int formId = formData.receiveUIFormId;
  const bool gotoLocal = formData.gotoLocal;
  // A dialog that never shows (no form system, refused, skipped by the
  // queue, no template) applies its offset, so the amount still lands.
  auto applyNow = [formId, assetRequstId, gotoLocal] {
    QZDebug::LogWarning("Receive dialog " + std::to_string(formId) + " cannot open: the offset of request " +
                        std::to_string(assetRequstId) + " is applied at once");
    Instance().RefreshAsset(assetRequstId, true, gotoLocal);
  };
  // applyNow is both handed to Open and run here on refusal. Once the offset is erased, a repeated
  // run finds no entry for the request and adds nothing.
  if (!GameForms::Open(static_cast<UIFormId>(formId), AssetReceiveFormData{formData, assetRequstId}, openType,
                       applyNow))
    applyNow();
}

// Books first, then chooses one way to show the gain: the effect, an immediate refresh, or nothing
// yet. Claims sharing a pending request merge: gains of 100 and 50 under request -3 leave one
// entry of 150, which a single RefreshAsset applies.
void AssetManager::OnGetAsset(bool gotoLocal, int assetRequstId, const QZNormalMissionResultData* retData,
                              bool isRefreshUI, std::optional<AssetEffectData> effectData) {
  if (retData != nullptr) {
    std::vector<AssetOffset>& offsets = gotoLocal ? LocalAssetOffsets : AssetOffsets;
    // The last pending offset of the request collects every claim booked under it.
    AssetOffset* offset = nullptr;
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
      if (it->assetRequstId == assetRequstId) {
        offset = &*it;
        break;
      }
    }
    // The pointer comes from emplace_back itself, since growing the vector may move its elements.
    // Do not add to the vector again while offset is in use.
    if (offset == nullptr) offset = &offsets.emplace_back();
    offset->assetRequstId = assetRequstId;
    const std::string& name = TextOf(retData->getAssetName);
    const double delta = retData->getDeltaAmount;
    // The asset name in the answer picks the field, not the type in the claim record. An answer
    // with another name leaves an entry with unchanged amounts.
    if (name == AssetNames::HongBao) {
      offset->HongBaoOffset += delta;
      if (gotoLocal) {
        LocalHongBaoAllNum += delta;
        // Tests the running total after this gain, so pending amounts count: 999,950 plus 100
        // reaches the threshold even while the shown balance is lower.
        if (LocalHongBaoAllNum >= 1'000'000) QZTalkingDataManager::Instance().StatHongBao();
      } else {
        HongBaoAllNum += delta;
      }
    } else if (name == AssetNames::YuanBao) {
      offset->YuanBaoOffset += delta;
      (gotoLocal ? LocalYuanbaoAllNum : YuanbaoAllNum) += delta;
    }
  }
  if (effectData) {
    if (!IsBooked(effectData->AssetType)) return;
    // No effect plays during the tutorial: the offset is applied at once.
    if (GameDataManager::Instance().GetGameData().mIsCompleteGameGuide) {
      // The effect now owns the refresh through its completion, hence the return. Falling through
      // to RefreshAsset would raise the balance before the icons land and leave the completion
      // nothing to apply.
      AssetEffectManager::Instance().ShowAssetEffect(std::move(*effectData));
      return;
    }
  }
  if (isRefreshUI) RefreshAsset(assetRequstId, true, gotoLocal);
}

// Moves a pending amount into the shown balance: 500 shown with 120 pending becomes 620, while the
// running total, raised at booking, stays put. An unknown or already applied request changes
// nothing and fires no event.
void AssetManager::RefreshAsset(int assetRequstId, bool isRefreshUI, bool gotoLocal) {
  std::vector<AssetOffset>& offsets = gotoLocal ? LocalAssetOffsets : AssetOffsets;
  auto it = std::find_if(offsets.begin(), offsets.end(),
                         [&](const AssetOffset& o) { return o.assetRequstId == assetRequstId; });
  if (it == offsets.end()) return;
  // Copied because erase invalidates the iterator. Erasing before the event also means a listener
  // that calls back with the same request cannot apply this amount twice.
  const AssetOffset offset = *it;
  offsets.erase(it);
  (gotoLocal ? mLocalHongBaoNum : mHongBaoNum) += offset.HongBaoOffset;
  (gotoLocal ? mLocalYuanbaoNum : mYuanbaoNum) += offset.YuanBaoOffset;
  if (isRefreshUI) UIChange::Fire(this, UIChangeEventType::RefreshAsset, offset);
  // The level and balance analytics below cover the local account alone, and they run after the
  // balance has changed so that they send the new amount.
  if (!gotoLocal) return;
  QZTalkingDataManager& analytics = QZTalkingDataManager::Instance();
  analytics.UpdateLevel(PlayerManager::Instance().GetStatLevel());
  analytics.OnEvent(QZTalkingDataManager::HongBaoAmount, true, {{"Amount", mLocalHongBaoNum}});
}

// Returns a copy, so changing it does not touch the ledger. Ids from AssetRequstId start at -1, so
// an assetRequstId of 0 in the result tells such a caller that nothing is pending.
AssetOffset AssetManager::GetAssetOffsetByAssetRequstId(int assetRequstId, bool gotoLocal) const {
  const std::vector<AssetOffset>& offsets = gotoLocal ? LocalAssetOffsets : AssetOffsets;
  const auto it = std::find_if(offsets.begin(), offsets.end(),
                               [&](const AssetOffset& o) { return o.assetRequstId == assetRequstId; });
  return it == offsets.end() ? AssetOffset{} : *it;
}

void AssetManager::ShowWaitListReceiveForm() {
  // The list is taken out before any dialog opens, so entries added during the loop cannot disturb
  // the iteration and wait for the next call. The clear is needed because a moved-from vector has
  // no guaranteed content.
  std::vector<AssetReceiveFormData> waiting = std::move(WaitToShowList);
  WaitToShowList.clear();
  for (const AssetReceiveFormData& entry : waiting)
    OpenReceiveForm(entry.assetFormData, entry.assetRequstId, UiFormOpenType::Queue);
}

void AssetManager::ReceiveAssets(std::vector<AssetFormData> formDatas, int assetRequstId, MissionsCallBack callBack) {
  ReceiveNext(std::move(formDatas), 0, assetRequstId, {}, std::move(callBack));
}

// Each answer starts the next claim, so the claims of a list run one at a time.
void AssetManager::ReceiveNext(std::vector<AssetFormData> formDatas, size_t next, int assetRequstId,
                               std::vector<std::optional<QZNormalMissionResultData>> results,
                               MissionsCallBack callBack) {
  // An empty list counts as a failure with no results. The check also keeps formDatas[next] in
  // range, as later steps run only while next is below the size.
  if (formDatas.empty()) {
    if (callBack) callBack(false, results);
    return;
  }
  // Copied out because the whole list is moved into the callback in the next statement.
  AssetFormData record = formDatas[next];
  ReceiveAsset(std::move(record), assetRequstId,
               [formDatas = std::move(formDatas), next, assetRequstId, results = std::move(results),
                callBack = std::move(callBack)](bool ret, const QZNormalMissionResultData* retData) mutable {
                 // The answer is copied because the pointer is good only during the callback.
                 // Results keep the order of the records, with an empty entry for a claim that
                 // could not be sent.
                 results.push_back(retData == nullptr ? std::nullopt : std::optional(*retData));
                 // With three records and a failure at the second, the callback gets false and two
                 // results, and the third is not sent. Gains booked before the failure stay
                 // booked.
                 if (!ret || next + 1 == formDatas.size()) {
                   if (callBack) callBack(ret, results);
                   return;
                 }
                 Instance().ReceiveNext(std::move(formDatas), next + 1, assetRequstId, std::move(results),
                                        std::move(callBack));
               });
}

}  // namespace QZ::Main
