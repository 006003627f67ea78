/*
 * Shows how close the balance is to the next open tier and uses the bar itself to decide where the
 * back button leads. RefreshUI converts the red packets to money, finds the tier and sets fill and
 * count. OnBackClick then reads the fill back from the image, so no separate flag records that the
 * target was reached.
 */
#include "game/economy/ui/GetCashProgressTipForm.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/ui/GetCashFormData.h"
#include "game/economy/GetCashManager.h"
#include "game/economy/ui/FormBind.h"
#include "game/startup/RegionInfoManager.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

// From 10000 on both variants agree, so 12000 reads "12k". The flag matters only below that, where
// it chooses between the manager's money format and a plain whole number.
std::string Amount(double value, bool moneyFormat) {
  if (value >= 10000) return Framework::TextFormat::Format("{0:N0}k", value / 1000);
  return moneyFormat ? GetCashManager::MoneyForamt(value) : Framework::TextFormat::Format("{0:N0}", value);
}

}  // namespace

void GetCashProgressTipForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Prop1_Image = Get<Engine::Image>(root, "Content/Image");
  Prop2_Image = Get<Engine::Image>(root, "Content/Content/Progress/Icon");
  Title_Text = Get<Engine::Text>(root, "Content/Image/BaseText");
  Progress_Image = Get<Engine::Image>(root, "Content/Content/Progress/Image");
  PropCountText = Get<Engine::Text>(root, "Content/Content/Progress/Count");
  BackText = Get<Engine::Text>(root, "Content/Back/Text");
  BackButton = FormBind::Click(root, "Content/Back", [this] { OnBackClick(); }, this);
}

void GetCashProgressTipForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  RefreshUI();
}

void GetCashProgressTipForm::RefreshUI() {
  if (Prop1_Image) UIUtils::ReplaceImageInAtlas(Prop1_Image.get(), "Common_iconAtlas/qian3", false);
  if (Prop2_Image) UIUtils::ReplaceImageInAtlas(Prop2_Image.get(), "Common_iconAtlas/qian2", false);
  GetCashManager& cash = GetCashManager::Instance();
  const std::vector<GetCashModel>& tiers = cash.CashItemsOf(RegionInfoManager::Instance().GetCountry());
  // Takes the first match in the manager's order, which need not be the smallest amount.
  const auto tier = std::find_if(tiers.begin(), tiers.end(),
                                 [](const GetCashModel& t) { return t.CashStatus == GetCashStatus::NoGetCash; });
  // With no such tier, the texts and the bar keep what they had; only the two icons have been set
  // by then.
  if (tier == tiers.end()) return;
  if (Title_Text) Title_Text->SetText(GetString("GetCashProgressTipForm.Tip"));
  if (BackText) BackText->SetText(GetString("Common.Back"));
  const double value = AssetManager::Instance().LocalHongBaoNum() / cash.ExchangeRata("红包", true);
  // The ratio is passed on uncapped, so a balance of 30 against a tier of 20 gives 1.5. A tier
  // without a positive amount gives 0.
  if (Progress_Image) Progress_Image->SetFillAmount(tier->Money > 0 ? static_cast<float>(value / tier->Money) : 0.0f);
  if (PropCountText) {
    // Here the balance is capped at the tier, so the count never shows more than the target even
    // if the player has more.
    PropCountText->SetText(Amount(std::min(value, tier->Money), true) + "/" + Amount(tier->Money, false));
  }
}

void GetCashProgressTipForm::OnBackClick() {
  // A full bar means the tier is reached, so the cash-out screen is opened before this form
  // closes. Otherwise, or without a bar, the button simply closes.
  if (Progress_Image && Progress_Image->fillAmount() >= 1.0f) {
    GameForms::Open(UIFormId::GetCashForm, GetCashFormData{RegionInfoManager::Instance().GetCountry(), false},
                    UiFormOpenType::Immediately);
  }
  OnCloseClick();
}

}  // namespace QZ::Main
