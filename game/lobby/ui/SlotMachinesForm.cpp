/*
 * Runs a slot game whose prize is fixed before the reels move. OnOkBtn draws the amount, shows a
 * rewarded video, books the amount through AssetManager and only then calls Spin, which hands one
 * digit to each reel. The reel of index 0 reports back through RollEnd, which shows the waiting
 * receive dialog and closes the form. IsClickBtn spans that whole path: it blocks a second start,
 * and during a spin it tells RollEnd and OnClose that the dialog is still owed.
 */
#include "game/lobby/ui/SlotMachinesForm.h"

#include <cmath>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/lobby/ui/SlotNunberItem.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr const char* kSlot = "Slot";

}  // namespace

// The upper end is the prize plus max, not times max: with Range leaving out its upper end, a
// prize of 100 with 0.5 and 1.0 gives 50 to 100. When the range is empty the lower bound is
// returned without a draw.
int SlotMachinesForm::DrawAmount(double prize, float min, float max) {
  const int low = static_cast<int>(std::trunc(prize * min));
  const int high = static_cast<int>(std::trunc(prize + max));
  return high > low ? Engine::Random::Range(low, high) : low;
}

std::string SlotMachinesForm::ReelDigits(int amount) {
  std::string digits = std::to_string(amount);
  // 57 becomes 000057, while 1234567 is cut to 123456.
  if (digits.size() < ReelCount) digits.insert(0, ReelCount - digits.size(), '0');
  return digits.substr(0, ReelCount);
}

void SlotMachinesForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Content");
  SubTitle = Get<Engine::Text>(root, "Content/Image/Text");
  Image1 = Get<Engine::Image>(root, "Content/Image/Image_1");
  Image2 = Get<Engine::Image>(root, "Content/Image/Image_2");
  OKBtn = Get<Engine::Button>(root, "Content/OkButton");
  OkButton1 = Get<Engine::Button>(root, "Content/Image/OkButton1");
  if (OKBtn) {
    Engine::Transform* ok = OKBtn->transform();
    // Takes the first child of the button that has a Text below it.
    for (int i = 0; i < ok->childCount() && !OkTitle; ++i) OkTitle = Get<Engine::Text>(ok->GetChild(i), "Text");
  }
  CloseButton = Get<Engine::Button>(root, "Content/CloseButton");
  ClosseTitle = Get<Engine::Text>(root, "Content/CloseButton/Text");
  if (OKBtn) OKBtn->onClick.AddListener([this] { OnOkBtn(); }, this);
  if (OkButton1) OkButton1->onClick.AddListener([this] { OnOkBtn(); }, this);
  if (CloseButton) CloseButton->onClick.AddListener([this] { OnCloseClick(); }, this);
  for (int k = 0; k < ReelCount; ++k) {
    NumberList[static_cast<size_t>(k)] =
        Get<SlotNunberItem>(root, "Content/Image/NumberNode/NumberItem_" + std::to_string(k + 1));
    if (SlotNunberItem* reel = Reel(k)) reel->Setup();
  }
}

SlotNunberItem* SlotMachinesForm::Reel(int index) const {
  return index >= 0 && index < ReelCount ? NumberList[static_cast<size_t>(index)].get() : nullptr;
}

void SlotMachinesForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  for (const Engine::Ref<SlotNunberItem>& reel : NumberList) {
    if (reel) reel->ResetNumber();
  }
  SetActive(Image1, true);
  SetActive(Image2, false);
  const Engine::Ref<SlotMachinesForm> self(this);
  AdManager::Instance().ShowNative([self](bool, const QZAdResultsData*) {
    if (!self || !self->AnimationTransform) return;
    // Both outcomes write the position, so the content rises by 250 with a native ad and returns
    // to 0 without one, even after an earlier opening had moved it.
    const float y = AdManager::Instance().HadShowNative() ? NativeAdHeight : 0.0f;
    self->AnimationTransform->SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
  });
}

void SlotMachinesForm::RefreshTextUI() {
  if (SubTitle) SubTitle->SetText(GetString("SlotMachinesForm.SubTitle"));
  if (OkTitle) OkTitle->SetText(GetString("SlotMachinesForm.OkTitle"));
  if (ClosseTitle) ClosseTitle->SetText(GetString("SlotMachinesForm.ClosseTitle"));
}

void SlotMachinesForm::ShowButtons(bool show) {
  SetActive(OKBtn, show);
  SetActive(CloseButton, show);
}

void SlotMachinesForm::OnOkBtn() {
  PlayBtnSound(ButtonSoundId);
  // OkButton1 is bound here too and ShowButtons does not hide it, so this flag is what stops a
  // second start during a spin.
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("Slot_Yes", true);
  AssetManager& assets = AssetManager::Instance();
  mAssetFormData = assets.GetAssetFormData(kSlot, kSlot, "", true, AssetReceiveType::WaitToShowReceiveForm,
                                           static_cast<int>(UIFormId::AssetReceiveForm));
  if (!mAssetFormData) {
    QZDebug::LogError("未找到对应的任务数据");
    IsClickBtn = false;
    return;
  }
  const double prize = RewardDampManager::Instance().GetRedPacketCount(kSlot, mAssetFormData->prizeAmount);
  const int amount = DrawAmount(prize, mMin, mMax);
  // The drawn amount replaces the prize in the record, so the sum booked below equals the amount
  // passed to Spin.
  mAssetFormData->prizeAmount = amount;
  const Engine::Ref<SlotMachinesForm> self(this);
  AdManager::Instance().ShowAd(
      QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
      [self, amount](bool paid, const QZAdResultsData*) {
        if (!self) return;
        // Without a watched video nothing is booked; the flag is released so the player can try
        // again.
        if (!paid || !self->mAssetFormData) {
          self->IsClickBtn = false;
          self->ShowButtons(true);
          return;
        }
        AssetManager& ledger = AssetManager::Instance();
        ledger.ReceiveAsset(*self->mAssetFormData, ledger.AssetRequstId(),
                            [self, amount](bool ret, const QZNormalMissionResultData*) {
                              if (!self) return;
                              if (!ret) {
                                self->IsClickBtn = false;
                                self->ShowButtons(true);
                                return;
                              }
                              self->Spin(amount);
                            });
      });
}

void SlotMachinesForm::Spin(int amount) {
  ShowButtons(false);
  const std::string digits = ReelDigits(amount);
  QZDebug::Log("number " + digits);
  // The last reel starts first, with no delay, and reel 0 after 5 x 0.2 = 1 second; since each
  // roll lasts equally long, reel 0 stops last and can speak for the others.
  for (int k = ReelCount - 1; k >= 0; --k) {
    if (SlotNunberItem* reel = Reel(k))
      reel->PlayAction(std::string(1, digits[static_cast<size_t>(k)]), static_cast<float>(ReelCount - 1 - k) * ReelStartGap,
                       this, k);
  }
  SetActive(Image1, false);
  SetActive(Image2, true);
  leverTimer_ = Engine::Timer::Once(LeverSeconds, [this] {
    SetActive(Image2, false);
    SetActive(Image1, true);
  }, this);
}

void SlotMachinesForm::RollEnd() {
  // OnClose may already have shown the dialog and cleared the flag, so a late stop must not do it
  // twice.
  if (!IsClickBtn) return;
  // Cleared before Close, or OnClose would take the spin for unfinished and ask for the dialog
  // again.
  IsClickBtn = false;
  AssetManager::Instance().ShowWaitListReceiveForm();
  Close(true);
}

void SlotMachinesForm::OnCloseClick() {
  MyVQXUGuiForm::OnCloseClick();
  // Nothing here waits for this ad: its callback is null and the base close has already been
  // called.
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_Interstitial, "", 0, 0), nullptr);
  QZTalkingDataManager::Instance().OnEvent("Slot_No", true);
}

void SlotMachinesForm::OnClose(bool isShutdown, const std::any& userData) {
  // Closed while the reels turn: the paid spin's receive dialog still shows.
  if (IsClickBtn && !isShutdown) {
    IsClickBtn = false;
    AssetManager::Instance().ShowWaitListReceiveForm();
  }
  // Spin hides the buttons, so they are restored here for the next opening.
  ShowButtons(true);
  leverTimer_.Cancel();
  AdManager::Instance().HideNative();
  AdManager::Instance().ShowSlotMachinesForm = false;
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
