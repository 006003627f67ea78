/*
 * Plays one round of a two-dice guess: draws both faces on opening, rolls the dice, then settles
 * the bet and shows a win or lose panel. Two tasks run side by side, one per die; Play1 also calls
 * Complete, which compares the outcome of the sum with the bet held by LuckyManager. `Run` blocks
 * the back button from opening until the panel has grown to full size. After settlement a timer
 * closes the form, and OnClose stops whatever is still pending.
 */
#include "game/lobby/ui/LuckPlayForm.h"

#include <string>

#include "engine/platform/Random.h"
#include "engine/task/Tasks.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/SkeletonAnimation.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/ui/SideGameUi.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/UIChange.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

constexpr int kRollSound = 11;
constexpr int kWinSound = 31;
constexpr int kLoseSound = 32;
constexpr const char* kRollClip = "Animation";

const char* OutcomeName(BigSamll outcome) {
  switch (outcome) {
    case BigSamll::Samll: return "Samll";
    case BigSamll::Middle: return "Middle";
    case BigSamll::Big: return "Big";
    default: return "";
  }
}

// Plays the roll clip from `start` seconds in; the seconds left of it.
float PlayRoll(Engine::SkeletonAnimation& die, float start) {
  die.gameObject()->SetActive(true);
  const auto entry = die.animationState().SetAnimation(0, kRollClip, false);
  if (!entry) return 0.0f;
  // Skips ahead in the clip. A clip of 2 seconds started at 0.3 leaves 1.7 to wait; one shorter
  // than `start` gives 0, not a negative wait.
  entry->trackTime = start;
  return std::max(0.0f, die.FindAnimationDuration(kRollClip) - start);
}

void ShowFace(Engine::SkeletonAnimation& die, int face) {
  // Face 5 selects the animation named "05".
  die.animationState().SetAnimation(0, QZString::Format("0{0}", face), false);
}

}  // namespace

// While the play count is 0 the faces follow the given outcome instead of chance: Big gives 6 and
// 5, sum 11; Samll gives 3 and 2, sum 5; anything else 4 and 3, sum 7. OnOpen passes the player's
// own bet as that outcome.
std::pair<int, int> LuckPlayForm::DrawFaces(int playCount, BigSamll outcome) {
  if (playCount == 0) {
    switch (outcome) {
      case BigSamll::Big: return {6, 5};
      case BigSamll::Samll: return {3, 2};
      default: return {4, 3};
    }
  }
  // The upper bound is exclusive, so each die shows 1 to 6.
  const int second = Engine::Random::Range(1, 7);
  const int first = Engine::Random::Range(1, 7);
  return {first, second};
}

void LuckPlayForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  Back_Button = Get<Engine::Button>(root, "BG_Mask");
  WinNode = Get<Engine::GameObject>(root, "Content/ContentNode/Win");
  LoseNode = Get<Engine::GameObject>(root, "Content/ContentNode/Lose");
  WinText = Get<Engine::Text>(root, "Content/ContentNode/Win/BaseImage/BaseText");
  LoseText = Get<Engine::Text>(root, "Content/ContentNode/Lose/BaseImage/BaseText");
  skeletonAnimation1 = Get<Engine::SkeletonAnimation>(root, "Content/ContentNode/Node/SK1");
  skeletonAnimation2 = Get<Engine::SkeletonAnimation>(root, "Content/ContentNode/Node/SK2");
  if (Back_Button) Back_Button->onClick.AddListener([this] { OnCloseClick(); }, this);
  SetActive(WinNode, false);
  SetActive(LoseNode, false);
  SetActive(skeletonAnimation1, false);
  SetActive(skeletonAnimation2, false);
}

void LuckPlayForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  // User data of another type leaves Data as it was from the former opening.
  if (const auto* data = std::any_cast<LuckPlayFormData>(&userData)) Data = *data;
  SetActive(WinNode, false);
  SetActive(LoseNode, false);
  PlayBtnSound(kRollSound);
  // Both faces are fixed before the dice roll, so what they show is what is paid.
  const LuckyManager& lucky = LuckyManager::Instance();
  std::tie(Index1, Index2) = DrawFaces(lucky.luckyData.PlayCount, lucky.bigSamll);
  // Set before the tasks start, so a back tap during the roll is ignored from the first moment.
  Run = true;
  Engine::StartTask(*this, Play1());
  Engine::StartTask(*this, Play2());
}

Engine::Task LuckPlayForm::Play1() {
  Run = true;
  // Drives the second die, and only this task settles the round. A missing die skips just the
  // animation; the bet is still settled after the short pause.
  if (skeletonAnimation2) {
    co_await Engine::WaitForSeconds{PlayRoll(*skeletonAnimation2, 0.3f)};
    ShowFace(*skeletonAnimation2, Index2);
  }
  // Gives the first die time to land. With two clips of 2 seconds, the second die shows its face
  // at 1.7, the first at about 1.6 plus a frame, and the result comes at 2.0.
  co_await Engine::WaitForSeconds{0.3f};
  Complete();
}

Engine::Task LuckPlayForm::Play2() {
  co_await Engine::NextFrame{};
  Run = true;
  // Ending early is harmless to the round, since settlement does not depend on this task.
  if (!skeletonAnimation1) co_return;
  co_await Engine::WaitForSeconds{PlayRoll(*skeletonAnimation1, 0.4f)};
  ShowFace(*skeletonAnimation1, Index1);
}

void LuckPlayForm::Complete() {
  LuckyManager& lucky = LuckyManager::Instance();
  const int sum = Index1 + Index2;
  const BigSamll outcome = LuckyManager::OutcomeOf(sum);
  QZTalkingDataManager::Instance().OnEvent("Bet", true, {{"bet", std::string(OutcomeName(lucky.bigSamll))}});
  // The record and the play count are updated on a win and on a loss alike, before the branch.
  lucky.AddRecord(sum);
  lucky.StatPlayCount();
  if (outcome == lucky.bigSamll) {
    QZTalkingDataManager::Instance().OnEvent("Lucky7_Win", true);
    ShowResultPanel(WinNode, LoseNode);
    // Comes after the panel is shown, and may replace the panel's text when the daily limit is
    // reached.
    GetReward();
    PlayBtnSound(kWinSound);
  } else {
    QZTalkingDataManager::Instance().OnEvent("Lucky7_Lost", true);
    ShowResultPanel(LoseNode, WinNode);
    // A lost stake goes into the prize pool.
    lucky.AddPrizePool(Data.BetNum);
    PlayBtnSound(kLoseSound);
  }
  // Fired after the record and pool have changed, so LuckyForm can redraw with the new values.
  UIChange::Fire(this, UIChangeEventType::RefreshUI, UIFormId::LuckyForm);
  timer.Cancel();
  timer = Engine::Timer::Once(CloseSeconds, [this] { Close(true); }, this);
}

void LuckPlayForm::ShowResultPanel(const Engine::Ref<Engine::GameObject>& shown,
                                   const Engine::Ref<Engine::GameObject>& hidden) {
  SetActive(hidden, false);
  if (!shown) {
    // Without a panel no tween would ever clear `Run`, and the back button would stay blocked.
    Run = false;
    return;
  }
  shown->SetActive(true);
  // Starts from nothing and grows to full size in 0.3 seconds; only then does `Run` allow closing
  // by hand.
  shown->transform()->SetLocalScale(Engine::Vector3(0, 0, 0));
  Engine::Tweens::Scale(shown->transform(), 1.0f, 0.3f).SetOwner(this).OnComplete([this] { Run = false; });
}

void LuckPlayForm::GetReward() {
  AssetManager& assets = AssetManager::Instance();
  std::optional<AssetFormData> record =
      assets.GetAssetFormData("LuckyGuess", "LuckyGuess", "", true, AssetReceiveType::ShowReceiveForm,
                              static_cast<int>(UIFormId::AssetReceiveForm));
  if (!record) {
    // The win cannot be paid today: the panel says so rather than showing a win.
    if (WinText) WinText->SetText(GetString("Common.IssuanceLimited"));
    SideGameUi::Toast("Common.IssuanceLimited");
    return;
  }
  // The record supplies the mission and asset; the amount is replaced by the win for this stake.
  record->prizeAmount = LuckyManager::Instance().GetWinReweard(Data.BetNum);
  // The callback holds a Ref rather than a bare `this`, because the answer can arrive after the
  // form has closed.
  const Engine::Ref<LuckPlayForm> self(this);
  assets.ReceiveAsset(*record, assets.AssetRequstId(), [self](bool ok, const QZNormalMissionResultData* result) {
    if (!ok || result == nullptr) {
      SideGameUi::GiveFailNotice("Common.Ok");
      return;
    }
    QZDebug::Log(QZString::Format("猜大小奖励发放成功,资产名称{0}，资产数量{1}", TextOf(result->getAssetName),
                                  result->getDeltaAmount));
    UIChange::Fire(self.get(), UIChangeEventType::RefreshUI, UIFormId::LuckyForm);
  });
}

void LuckPlayForm::OnCloseClick() {
  if (Run) return;
  timer.Cancel();
  Close(true);
}

void LuckPlayForm::OnClose(bool isShutdown, const std::any& userData) {
  // Stops a roll in progress, so that Play1 cannot wake up later and settle a round on a closed
  // form.
  Engine::StopAllTasks(*this);
  timer.Cancel();
  for (const auto& die : {skeletonAnimation1, skeletonAnimation2}) {
    if (!die) continue;
    // Hidden and cleared so the next opening does not begin with the old faces.
    die->gameObject()->SetActive(false);
    die->animationState().ClearTracks();
  }
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void LuckPlayForm::RefreshUI() {
  // Also restores the usual win text after GetReward has replaced it with the limit notice.
  if (WinText) WinText->SetText(GetString("LuckPlayForm.YOUWIN"));
  if (LoseText) LoseText->SetText(GetString("LuckPlayForm.YOULOST"));
}

}  // namespace QZ::Main
