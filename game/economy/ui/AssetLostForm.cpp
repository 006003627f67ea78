/*
 * Shows the player's share of the pot as a negative amount and claims that share back once a
 * rewarded advert has been paid out. OnOpen restarts the two looping tweens and writes the amount;
 * OnClose kills them. A click passes through two asynchronous steps, the advert and then the
 * claim, and IsClickBtn stays set across both so that no second claim starts meanwhile. The stake
 * is read from GameManager both at opening and after the advert, so the match values must still be
 * in place then.
 */
#include "game/economy/ui/AssetLostForm.h"

#include <optional>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

constexpr const char* kGiveBack = "GiveBack";

}  // namespace

// The guard precedes an integer division, so a count of 0 or below gives 0. A pot of 1000 over 3
// players gives 333.
int AssetLostForm::LostStake(int betMoney, int playerNum) { return playerNum > 0 ? betMoney / playerNum : 0; }

int AssetLostForm::CurrentStake() {
  const GameManager& game = GameManager::Instance();
  return LostStake(game.CurBetMoney, game.CurPlayerNum);
}

void AssetLostForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = Get<Engine::Transform>(root, "Content");
  MoneyText = Get<Engine::Text>(root, "Content/ContentNode/Money");
  AdGetBtn = Get<Engine::Button>(root, "Content/ButtonArea/AdGetBtn");
  AdGetIcon = Get<Engine::Image>(root, "Content/ButtonArea/AdGetBtn/Icon");
  AdGetText = Get<Engine::Text>(root, "Content/ButtonArea/AdGetBtn/Text");
  CancelBtn = Get<Engine::Button>(root, "Content/ButtonArea/CancelBtn");
  CancelText = Get<Engine::Text>(root, "Content/ButtonArea/CancelBtn/Text");
  HandIcon = Get<Engine::Transform>(root, "Content/ButtonArea/HandIcon");
  ContentText = Get<Engine::Text>(root, "Content/TitleNode/BaseText");
  TitleIcon = Get<Engine::Image>(root, "Content/TitleNode/BaseImage");
  if (AdGetBtn) AdGetBtn->onClick.AddListener([this] { OnAdGetClick(); }, this);
  if (CancelBtn) CancelBtn->onClick.AddListener([this] { OnCloseClick(); }, this);
  if (auto icon = Get<Engine::Image>(root, "Content/ContentNode/Icon"))
    UIUtils::ReplaceImageInAtlas(icon.get(), AssetManager::Instance().GetQian2IconPath(), false);
}

void AssetLostForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  PlayBtnSound(OpenSound);
  // Tweens of an earlier opening would keep driving the same transforms, so they end before the
  // scale and angle are reset.
  StopTweens();
  if (AdGetBtn) {
    Engine::Transform* button = AdGetBtn->transform();
    // The pulse swings between its starting scale and 1.2, so it has to start from 1 and not from
    // a half-grown button.
    button->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    buttonTween_ = Engine::Tweens::Scale(button, 1.2f, 0.6f)
                       .SetEase(Engine::Ease::Linear)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  if (HandIcon) {
    HandIcon->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, -20.0f));
    handTween_ = Engine::Tweens::LocalRotate(HandIcon.get(), Engine::Vector3(0.0f, 0.0f, 20.0f), 0.4f)
                     .SetEase(Engine::Ease::InQuart)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
  }
  // Negated for display only: a stake of 333 reads -333, while the claim books the positive value.
  if (MoneyText) MoneyText->SetText(std::to_string(-CurrentStake()));
  if (AdManager::Instance().HadShowNative()) AdManager::Instance().HideNative();
}

void AssetLostForm::RefreshTextUI() {
  if (ContentText) ContentText->SetText(GetString("AssetLostForm.Content"));
  if (AdGetText) AdGetText->SetText(GetString("AssetLostForm.GetLost"));
  if (CancelText) CancelText->SetText(GetString("AssetLostForm.Cancel"));
}

void AssetLostForm::OnAdGetClick() {
  PlayBtnSound(ButtonSoundId);
  // The sound comes before this check, so repeated taps are heard but start no second advert.
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("Reclaim_Lost", true);
  // The callbacks hold a Ref and test it first, because the form may be gone when the advert or
  // the claim answers.
  const Engine::Ref<AssetLostForm> self(this);
  AdManager::Instance().ShowAd(
      QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0), [self](bool paid, const QZAdResultsData* reply) {
        if (!self) return;
        if (!paid) {
          self->IsClickBtn = false;
          return;
        }
        AssetManager& assets = AssetManager::Instance();
        std::optional<AssetFormData> claim =
            assets.GetAssetFormData(kGiveBack, kGiveBack, reply != nullptr ? reply->tid.value_or("") : std::string(),
                                    true, AssetReceiveType::RefreshUI, static_cast<int>(UIFormId::AssetReceiveForm));
        if (!claim) {
          self->IsClickBtn = false;
          return;
        }
        // The mission record's own amount is replaced by the stake.
        claim->prizeAmount = CurrentStake();
        assets.ReceiveAsset(*claim, assets.AssetRequstId(), [self](bool ret, const QZNormalMissionResultData*) {
          if (!self) return;
          // Released before the result is checked: a refused claim leaves the form open with a
          // working button.
          self->IsClickBtn = false;
          if (!ret) return;
          QZTalkingDataManager::Instance().OnEvent("Reclaim_Lost_Done", true);
          self->Close(true);
        });
      });
}

void AssetLostForm::StopTweens() {
  buttonTween_.Kill();
  handTween_.Kill();
}

void AssetLostForm::OnClose(bool isShutdown, const std::any& userData) {
  StopTweens();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
