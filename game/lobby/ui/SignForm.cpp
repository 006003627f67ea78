/*
 * Shows the sign-in days as cells and claims the current day's reward. OnInit collects the cells
 * and binds the buttons, and RefreshUI redraws them from SignManager, which holds the sign-in
 * state. A tap on OK goes through OnOkClickEvent to AssetManager::ReceiveAsset, whose answer comes
 * back to OnClaimAnswer. The day is marked as signed only once that answer is good, and IsClickBtn
 * blocks further claims until it arrives.
 */
#include "game/lobby/ui/SignForm.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr int ClaimSoundId = 9;

SignManager& Sign() { return SignManager::Instance(); }

}  // namespace

// The count and the received mark exchange places. Both directions are written because RefreshUI
// reuses the same cells.
void SignItemUIData::SetReceived(bool isReceived) {
  IsReceived = isReceived;
  UIUtils::SetGray(Bg.get(), isReceived);
  UIUtils::SetGray(Icon.get(), isReceived);
  SetActive(CountText, !isReceived);
  SetActive(ReceivedImage, isReceived);
}

void SignItemUIData::SetSelect(bool isSelect) {
  IsSelect = isSelect;
  SetActive(SelectBg, isSelect);
}

void SignForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("ContentNode");
  TitleText = Get<Engine::Text>(root, "ContentNode/Text");
  OkText = Get<Engine::Text>(root, "ContentNode/OkButton/Text");
  mCloseBtn = FormBind::Click(root, "ContentNode/ColseButton", [this] { OnCloseClickEvent(); }, this);
  mOkBtn = FormBind::Click(root, "ContentNode/OkButton", [this] { OnOkClickEvent(); }, this);
  // Cells are stored from index 0 while nodes and missions count from 1, so DayItems[2] is
  // SignItemNode_3. Clearing first keeps a repeated init from appending a second set.
  DayItems.clear();
  const bool organic = GlobalLogicManager::Instance().IsNativeFlow();
  for (int n = 1; n <= SignManager::DayCount; ++n) {
    Engine::Transform* cell = root->Find("ContentNode/DayNode/SignItemNode_" + std::to_string(n));
    SignItemUIData item;
    item.transform = cell;
    item.Bg = Get<Engine::Image>(cell, "Bg");
    item.SelectBg = Get<Engine::Image>(cell, "SelectBg");
    // The child named SelectImage is the received mark; the highlight of the selected day is
    // SelectBg.
    item.ReceivedImage = Get<Engine::Image>(cell, "SelectImage");
    item.Icon = Get<Engine::Image>(cell, "Image");
    item.TitleText = Get<Engine::Text>(cell, "Text");
    item.CountText = Get<Engine::Text>(cell, "Text_1");
    if (organic && item.Icon) UIUtils::ReplaceImageInAtlas(item.Icon.get(), AssetManager::Instance().GetQian4IconPath(), false);
    DayItems.push_back(item);
  }
  // The titles need filled cells, and DayItems is empty until the loop above has run.
  RefreshDayTitles();
}

void SignForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  RefreshUI();
}

void SignForm::RefreshDayTitles() {
  const LocalizationManager& localization = LocalizationManager::Instance();
  // The dictionary's own texts: the title is shaped once, after filling.
  const Framework::LocalizationComponent* dictionary = GameEntryBase::Localization();
  const auto raw = [dictionary](const std::string& key) { return dictionary ? dictionary->GetString(key) : key; };
  for (size_t i = 0; i < DayItems.size(); ++i) {
    if (!DayItems[i].TitleText) continue;
    const int n = static_cast<int>(i) + 1;
    std::string title;
    // The two branches use different keys: right to left joins the text of Day1 and the number
    // with a space, so cell 3 gives that text followed by 3, while the other branch takes Day as
    // the format string that receives the number.
    if (localization.IsRightToLeft()) {
      title = localization.FixString(
          Framework::TextFormat::Format("{0} {1}", raw("SignForm.DayNode.Day1"), n), false, false);
    } else {
      title = localization.FixString(Framework::TextFormat::Format(raw("SignForm.DayNode.Day"), n), false, true);
    }
    DayItems[i].TitleText->SetText(title);
  }
}

void SignForm::RefreshTextUI() {
  if (TitleText) TitleText->SetText(GetString("SignForm.Title"));
  if (OkText) OkText->SetText(GetString("SignForm.OKBtn.Text"));
  RefreshDayTitles();
}

void SignForm::RefreshUI() {
  const bool done = Sign().CheckTodayIsCheckIn();
  const int day = Sign().SignDay;
  for (size_t i = 0; i < DayItems.size(); ++i) {
    SignItemUIData& item = DayItems[i];
    const int index = static_cast<int>(i);
    // DayCell takes the zero-based index, MissionId the one-based day: the first cell asks for
    // index 0 and mission day 1.
    const SignCellState cell = SignManager::DayCell(index, day, done);
    if (cell.IsPast) QZDebug::Log(QZString::Format("i:{0} day:{1} canCheckIn:{2}", index, day - 1, done));
    item.SetReceived(cell.IsReceived);
    item.SetSelect(cell.IsSelect);
    const QZStrategyMissionTaskData* mission =
        AssetManager::Instance().GetStrategyMissionTaskDataById(SignManager::MissionId(index + 1), true);
    if (mission != nullptr && item.CountText) item.CountText->SetText(Framework::TextFormat::Format("{0}", mission->getPrizeAmount));
  }
  SetActive(mOkBtn, !done);
}

void SignForm::OnOkClickEvent() {
  PlayBtnSound(ButtonSoundId);
  QZSDKLogicManager::Instance().ReportCustomRetention(false);
  if (Sign().CheckTodayIsCheckIn()) {
    FormBind::Toast(GetString("SignForm.Tips.Dialog"));
    return;
  }
  // Read before the request and captured by value, so the answer reports the day that was claimed,
  // whatever SignDay holds by then.
  const int day = Sign().SignDay;
  AssetManager& assets = AssetManager::Instance();
  std::optional<AssetFormData> record = assets.GetAssetFormData(SignManager::MissionId(day), "SignIn", "", true,
                                                                AssetReceiveType::ImmediatelyReceiveForm, 10014);
  if (!record) {
    FormBind::Toast(GetString("SignForm.Tips.Dialog1"));
    return;
  }
  // The flag is taken only past the early returns, so a refused tap leaves nothing to release.
  if (IsClickBtn) return;
  IsClickBtn = true;
  assets.ReceiveAsset(*record, assets.AssetRequstId(),
                      [self = Engine::Ref<SignForm>(this), day](bool ok, const QZNormalMissionResultData*) {
                        // If the form is gone when a paid answer arrives, the sign-in is still
                        // booked here; otherwise the day would stay open after its reward was
                        // given.
                        if (self) {
                          self->OnClaimAnswer(ok, day);
                        } else if (ok) {
                          SignManager::Instance().SignDayEvent();
                        }
                      });
}

void SignForm::OnClaimAnswer(bool ok, int day) {
  // Only a paid claim is a sign-in: a failed one leaves the day open for another try.
  if (ok) {
    QZTalkingDataManager::Instance().OnEvent(QZString::Format("Sign_{0}", day), true);
    Sign().SignDayEvent();
  }
  // Runs after SignDayEvent so that the cells and the OK button show the new state. After a
  // failure IsClickBtn is released for another try.
  RefreshUI();
  IsClickBtn = false;
  if (ok) PlayBtnSound(ClaimSoundId);
}

void SignForm::OnCloseClickEvent() {
  QZSDKLogicManager::Instance().ReportCustomRetention(false);
  OnCloseClick();
}

}  // namespace QZ::Main
