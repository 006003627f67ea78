/*
 * Presents the outcome of a finished match and pays it out. OnOpen takes the ResultFormData in and
 * sends the analytics; RefreshTextUI turns place, captures and red packets into rewards and stores
 * their sum in totalReward. Both buttons pay from that stored sum, so the texts must have been
 * refreshed for the current match before a click is handled. Either exit builds its claim record
 * first, then runs OnGameFinish to record the match and close the form, and pays last through
 * Claim, which needs no form.
 */
#include "game/match/ui/ResultForm.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/economy/RewardDampManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZMaxAdCallData.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;

namespace {

constexpr const char* kPassStage = "PassStage";
constexpr int kWinSound = 4;
constexpr int kLoseSound = 5;

std::string Times(int value) { return Framework::TextFormat::Format("x {0}", value); }

// "<mode>_<place>" and "<mode>_End" analytics names; none for Local.
const char* ModeEventName(GameMode mode) {
  // Collect is reported as "Mono", the word the team selection screen uses for its match event
  // too. The null for other modes tells SendAnalytics to send nothing.
  switch (mode) {
    case GameMode::Quick: return "Quick";
    case GameMode::Online: return "Online";
    case GameMode::Stage: return "Stage";
    case GameMode::Collect: return "Mono";
    default: return nullptr;
  }
}

}  // namespace

// In Quick and Online, second and third place earn something among four players only: second place
// in Online gives 500 with four and 0 with two. Any count other than 4 is treated like two
// players.
int ResultForm::GetResultExp(GameMode mode, int ranking, int playerNum, int stageIndex) {
  const bool four = playerNum == 4;
  switch (mode) {
    case GameMode::Quick:
      if (ranking == 1) return four ? 500 : 300;
      if (ranking == 2) return four ? 300 : 0;
      if (ranking == 3) return four ? 100 : 0;
      return 0;
    case GameMode::Online:
      if (ranking == 1) return four ? 1000 : 500;
      if (ranking == 2) return four ? 500 : 0;
      if (ranking == 3) return four ? 300 : 0;
      return 0;
    // Stage and the remaining modes pay the winner alone, 50 more per stage index up to a cap:
    // index 3 gives 300 + 150 = 450, and from index 10 on it stays at 800.
    default: return ranking == 1 ? std::min(300 + 50 * stageIndex, 800) : 0;
  }
}

std::string ResultForm::RankingText(int ranking) {
  static const char* const kFormats[] = {"{0}st", "{0}nd", "{0}rd", "{0}th"};
  if (ranking < 1 || ranking > 4) return "";
  return Framework::TextFormat::Format(kFormats[ranking - 1], ranking);
}

namespace {

// Without stage data the index counts as 0, so a win under the default rule gives the base 300.
int StageIndex() {
  const auto& stage = GameDataManager::Instance().GetGameData().StageModeData;
  return stage ? stage->mGameInfoIndex : 0;
}

}  // namespace

// Mode and player count come from GameManager at the time of the call, so this must run while it
// still describes the finished match.
int ResultForm::GetResultExp() const {
  const GameManager& game = GameManager::Instance();
  return GetResultExp(game.CurGameMode, mResultFormData.ranking, game.CurPlayerNum,
                      StageIndex());
}

void ResultForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  Text_Congratulations = Get<Engine::Text>(root, "Content/Title/Congratulations");
  Text_Ranking = Get<Engine::Text>(root, "Content/BG/DataNode/RankingNode/Text_Ranking");
  Text_RankingReward = Get<Engine::Text>(root, "Content/BG/DataNode/RankingNode/Text_RankingReward");
  Text_Kill = Get<Engine::Text>(root, "Content/BG/DataNode/KillNode/Text_Kill");
  Text_KillReward = Get<Engine::Text>(root, "Content/BG/DataNode/KillNode/Text_KillReward");
  Text_HongBao = Get<Engine::Text>(root, "Content/BG/DataNode/HongBaoNode/Text_HongBao");
  Text_HongBaoReward = Get<Engine::Text>(root, "Content/BG/DataNode/HongBaoNode/Text_HongBaoReward");
  Text_YouWin = Get<Engine::Text>(root, "Content/BG/TotalNode/Text_YouWin");
  Text_TotalReward = Get<Engine::Text>(root, "Content/BG/TotalNode/Text_TotalReward");
  Btn_AdReward = Get<Engine::Button>(root, "Content/Btn_AdReward");
  Text_More = Get<Engine::Text>(root, "Content/Btn_AdReward/Text");
  Btn_Home = Get<Engine::Button>(root, "Content/Btn_Home");
  Text_Home = Get<Engine::Text>(root, "Content/Btn_Home/Text");
  if (Btn_AdReward) Btn_AdReward->onClick.AddListener([this] { OnAdRewardClick(); }, this);
  if (Btn_Home) Btn_Home->onClick.AddListener([this] { OnHomeClick(); }, this);

  const AssetManager& assets = AssetManager::Instance();
  // The native flow moves both icons one along: Qian2 for rewards and Qian3 for the packet,
  // against Qian1 and Qian2 elsewhere. The four reward images share the coin icon; the packet icon
  // marks the row of collected red packets.
  const bool native = GlobalLogicManager::Instance().IsNativeFlow();
  const std::string coin = native ? assets.GetQian2IconPath() : assets.GetQian1IconPath();
  const std::string packet = native ? assets.GetQian3IconPath() : assets.GetQian2IconPath();
  for (const char* path : {"Content/BG/DataNode/RankingNode/Image_1", "Content/BG/DataNode/KillNode/Image_1",
                           "Content/BG/DataNode/HongBaoNode/Image_1", "Content/BG/TotalNode/Image"}) {
    if (auto image = Get<Engine::Image>(root, path)) UIUtils::ReplaceImageInAtlas(image.get(), coin, false);
  }
  if (auto image = Get<Engine::Image>(root, "Content/BG/DataNode/HongBaoNode/Image"))
    UIUtils::ReplaceImageInAtlas(image.get(), packet, false);
}

void ResultForm::OnOpen(const std::any& userData) {
  // The pointer form of any_cast yields null instead of throwing, so an argument of another type
  // keeps the data already held. Data and flag are set before the base OnOpen, so that a text
  // refresh from there on sees this match.
  if (const auto* data = std::any_cast<ResultFormData>(&userData)) mResultFormData = *data;
  lostDialogShown_ = false;
  QZDebug::LogWarning("名次=" + std::to_string(mResultFormData.ranking) + " 击杀=" +
                      std::to_string(mResultFormData.getKillNum) + " 红包=" +
                      std::to_string(mResultFormData.getHongBaoNum));
  SendAnalytics();
  PlayBtnSound(mResultFormData.ranking == 1 ? kWinSound : kLoseSound);
  MyVQXUGuiForm::OnOpen(userData);
  if (AdManager::Instance().HadShowNative()) AdManager::Instance().HideNative();
}

void ResultForm::SendAnalytics() const {
  const GameMode mode = GameManager::Instance().CurGameMode;
  const char* name = ModeEventName(mode);
  if (!name) return;
  QZTalkingDataManager& analytics = QZTalkingDataManager::Instance();
  // Stage sends just "Stage_End"; the other reported modes send the place first, so second place
  // in Quick gives "Quick_2nd" and then "Quick_End".
  if (mode != GameMode::Stage) {
    static const char* const kPlaces[] = {"1st", "2nd", "3rd", "4th"};
    const int place = std::clamp(mResultFormData.ranking, 1, 4);
    analytics.OnEvent(std::string(name) + "_" + kPlaces[place - 1], true);
  }
  analytics.OnEvent(std::string(name) + "_End", true);
}

void ResultForm::RefreshTextUI() {
  const GameManager& game = GameManager::Instance();
  const GameDataManager& data = GameDataManager::Instance();
  const int ranking = mResultFormData.ranking;
  if (Text_Ranking) Text_Ranking->SetText(RankingText(ranking));
  if (Text_Congratulations) {
    if (game.CurGameMode == GameMode::Stage)
      Text_Congratulations->SetText(ranking == 1 ? GetString("LuckPlayForm.YOUWIN") : GetString("LuckPlayForm.YOULOST"));
    else
      Text_Congratulations->SetText(GetString("ResultForm.Congratulations"));
  }
  const int rankingReward = data.GetRankingReward(ranking, game.CurGameMode, game.CurBetMoney, game.CurPlayerNum);
  // The lost stake is offered back once per result, not on every refresh of the texts.
  if (rankingReward == 0 && game.CurBetMoney > 0 && !lostDialogShown_) {
    // Set before the dialog opens, so a refresh during the opening cannot open it again. OnOpen
    // clears it for the next result.
    lostDialogShown_ = true;
    UiManager::Instance().OpenUIForm(UIFormId::AssetLostForm);
  }
  const int killReward = data.GetKillReward(mResultFormData.getKillNum);
  const int hongBaoReward = data.GetHongBaoReward(mResultFormData.getHongBaoNum);
  if (Text_RankingReward) Text_RankingReward->SetText(Times(rankingReward));
  if (Text_Kill) Text_Kill->SetText(Times(mResultFormData.getKillNum));
  if (Text_KillReward) Text_KillReward->SetText(Times(killReward));
  if (Text_HongBao) Text_HongBao->SetText(Times(mResultFormData.getHongBaoNum));
  if (Text_HongBaoReward) Text_HongBaoReward->SetText(Times(hongBaoReward));
  if (Text_YouWin) Text_YouWin->SetText(GetString("ResultForm.YouWin"));
  // Kept in the member because the buttons claim it later: 20 for captures, 100 for the place and
  // 5 for packets give 125. It is assigned afresh, so repeated refreshes do not add up.
  totalReward = killReward + rankingReward + hongBaoReward;
  if (Text_TotalReward) Text_TotalReward->SetText(Times(totalReward));
  if (Text_More) Text_More->SetText(GetString("ResultForm.More"));
  if (Text_Home) Text_Home->SetText(GetString("ResultForm.Home"));
}

void ResultForm::OnHomeClick() {
  PlayBtnSound(ButtonSoundId);
  QZTalkingDataManager::Instance().OnEvent("GameFinishMore_No", true);
  // A total of zero produces no record and Claim then does nothing; the match is still recorded
  // and the lobby opened.
  const std::optional<AssetFormData> claim =
      totalReward > 0 ? TotalClaim(AssetReceiveType::RefreshUI, false) : std::nullopt;
  OnGameFinish();
  Claim(claim);
}

void ResultForm::OnAdRewardClick() {
  // Blocks a second advert request while one is pending; the callback clears the flag whether or
  // not the advert was paid.
  if (IsClickBtn) return;
  IsClickBtn = true;
  QZTalkingDataManager::Instance().OnEvent("GameFinishMore_Yes", true);
  PlayBtnSound(ButtonSoundId);
  const Engine::Ref<ResultForm> self(this);
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_RewardVideo, "", 0, 0),
                               [self](bool paid, const QZAdResultsData*) {
                                 if (!self) return;
                                 self->IsClickBtn = false;
                                 // An unpaid advert leaves the form open with nothing recorded or
                                 // claimed, so the player can still use either button.
                                 if (!paid) return;
                                 // No test for a positive total here, since the advert bonus alone
                                 // can be worth claiming. The record is a local copy, so it stays
                                 // valid after OnGameFinish has closed the form.
                                 const std::optional<AssetFormData> claim =
                                     self->TotalClaim(AssetReceiveType::ShowReceiveForm, true);
                                 self->OnGameFinish();
                                 Claim(claim);
                               });
}

std::optional<AssetFormData> ResultForm::TotalClaim(AssetReceiveType receiveType, bool withAdBonus) const {
  std::optional<AssetFormData> record = AssetManager::Instance().GetAssetFormData(
      kPassStage, kPassStage, "", true, receiveType, static_cast<int>(UIFormId::AssetReceiveForm));
  if (!record) return std::nullopt;
  // The bonus depends on the record's own prize amount, so it must be read before that amount is
  // replaced below. A bonus of 30 and a total of 125 make a claim of 155.
  const double bonus =
      withAdBonus ? RewardDampManager::Instance().GetRedPacketCount(record->assetMissionId, record->prizeAmount) : 0.0;
  record->prizeAmount = bonus + totalReward;
  return record;
}

void ResultForm::Claim(const std::optional<AssetFormData>& record) {
  if (!record) return;
  AssetManager& assets = AssetManager::Instance();
  assets.ReceiveAsset(*record, assets.AssetRequstId(), {});
}

void ResultForm::OnGameFinish() {
  PlayerManager::Instance().AddExp(GetResultExp());
  const GameManager& game = GameManager::Instance();
  GameDataManager::Instance().AddGamePlay(mResultFormData.ranking, game.CurGameMode, game.CurPlayerNum);
  UiManager::Instance().OpenUIForm(UIFormId::HomeForm);
  Close(true);
}

void ResultForm::OnClose(bool isShutdown, const std::any& userData) {
  // The interstitial gets an empty callback, so closing neither waits for it nor depends on its
  // outcome.
  AdManager::Instance().ShowAd(QZMaxAdCallData::CreateByShow(AdsType::AT_Interstitial, "", 0, 0), {});
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

}  // namespace QZ::Main
