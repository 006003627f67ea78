/*
 * Lets the player choose colour, player count and bet, then starts a match from those choices. The
 * click handlers store a choice in the Cur members and call RefreshMarks to show it. A start click
 * goes through OnPlay, which opens the prop offer; the answer calls StartMode, which branches to
 * StartLocal or to StartStaked. StartStaked charges the bet through CostBet and sets the match up
 * in the callback. The form may be gone by the time a callback runs, so callbacks test their
 * reference to it before use.
 */
#include "game/match/ui/TeamSelectForm.h"

#include <charconv>
#include <sstream>

#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/PropData.h"
#include "game/match/CreateGameData.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/ui/FormFind.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZSDKLogicManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::GetString;
using FormFind::SetActive;

namespace {

// The index into this table is cast to ChessTeam, so the order here must follow that enum.
constexpr const char* kTeamButtons[] = {"Content/BG/SelectTeam/SelectBlue", "Content/BG/SelectTeam/SelectRed",
                                        "Content/BG/SelectTeam/SelectGreen", "Content/BG/SelectTeam/SelectYellow"};
// The index is cast to BetType and also selects the amount in betMoney_, so the order must match
// both.
constexpr const char* kBetButtons[] = {"Content/BG/SelectBet/Low", "Content/BG/SelectBet/Middle",
                                       "Content/BG/SelectBet/High"};
constexpr const char* kExchangeMission = "LuckyExchange";

void Analytics(const std::string& name) { QZTalkingDataManager::Instance().OnEvent(name, true); }

}  // namespace

// Pieces are trimmed of spaces and must be numbers to their last character: " 3, x,12a,,5" gives 3
// and 5. An empty text gives an empty list.
std::vector<int> TeamSelectForm::ParseAiLevels(const std::string& text) {
  std::vector<int> levels;
  std::stringstream pieces(text);
  std::string piece;
  while (std::getline(pieces, piece, ',')) {
    const size_t first = piece.find_first_not_of(' ');
    const size_t last = piece.find_last_not_of(' ');
    // Leaving blank pieces here also keeps npos out of the pointer arithmetic below.
    if (first == std::string::npos) continue;
    int level = 0;
    const char* begin = piece.data() + first;
    const char* end = piece.data() + last + 1;
    const auto [at, error] = std::from_chars(begin, end, level);
    // from_chars stops at the first character that does not fit, so the end test is what rejects
    // "12a". A number too large for int sets the error and is skipped as well.
    if (error == std::errc() && at == end) levels.push_back(level);
  }
  return levels;
}

void TeamSelectForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  Engine::Transform* root = transform();
  AnimationTransform = root->Find("Content");
  for (size_t team = 0; team < 4; ++team) {
    selectButtons_[team] = Get<Engine::Button>(root, kTeamButtons[team]);
    selectMarks_[team] = Get<Engine::GameObject>(root, std::string(kTeamButtons[team]) + "/Select");
    const ChessTeam chessTeam = static_cast<ChessTeam>(team);
    if (selectButtons_[team]) selectButtons_[team]->onClick.AddListener([this, chessTeam] { OnTeamSelect(chessTeam); }, this);
  }
  Btn_2P = Get<Engine::Button>(root, "Content/BG/SelectPlayer/2P");
  Btn_4P = Get<Engine::Button>(root, "Content/BG/SelectPlayer/4P");
  Mark_2P = Get<Engine::GameObject>(root, "Content/BG/SelectPlayer/2P/Image");
  Mark_4P = Get<Engine::GameObject>(root, "Content/BG/SelectPlayer/4P/Image");
  if (Btn_2P) Btn_2P->onClick.AddListener([this] { OnPlayerSelect(2); }, this);
  if (Btn_4P) Btn_4P->onClick.AddListener([this] { OnPlayerSelect(4); }, this);
  for (size_t tier = 0; tier < 3; ++tier) {
    bets_[tier] = {Get<Engine::Button>(root, kBetButtons[tier]),
                   Get<Engine::Text>(root, std::string(kBetButtons[tier]) + "/Text_Money"),
                   Get<Engine::GameObject>(root, std::string(kBetButtons[tier]) + "/Select")};
    const BetType bet = static_cast<BetType>(tier);
    if (bets_[tier].button) bets_[tier].button->onClick.AddListener([this, bet] { OnBetClick(bet); }, this);
  }
  Btn_Start = Get<Engine::Button>(root, "Content/BG/Btn_Start");
  Btn_Matching = Get<Engine::Button>(root, "Content/BG/Btn_Matching");
  Text_Play = Get<Engine::Text>(root, "Content/BG/Btn_Start/Play");
  Text_Match = Get<Engine::Text>(root, "Content/BG/Btn_Matching/Match");
  Text_SelectYourColor = Get<Engine::Text>(root, "Content/Title/SelectYourColor");
  Text_SelectPlayers = Get<Engine::Text>(root, "Content/BG/SelectPlayer/SelectPlayers");
  Text_Bet = Get<Engine::Text>(root, "Content/BG/SelectBet/Bet");
  if (Btn_Start) Btn_Start->onClick.AddListener([this] { OnStartClick(); }, this);
  if (Btn_Matching) Btn_Matching->onClick.AddListener([this] { OnMatchingClick(); }, this);
  if (auto close = Get<Engine::Button>(root, "Content/Title/Btn_Close"))
    close->onClick.AddListener([this] { OnCloseClick(); }, this);

  // The native flow hides the bet row and moves the player choice and the start buttons to new
  // positions. With the tiers out of reach, the bet stays at the Low tier that OnOpen sets.
  if (GlobalLogicManager::Instance().IsNativeFlow()) {
    SetActive(Get<Engine::GameObject>(root, "Content/BG/SelectBet"), false);
    if (auto players = Get<Engine::Transform>(root, "Content/BG/SelectPlayer"))
      players->SetLocalPosition(Engine::Vector3(0, 100, 0));
    for (const auto& start : {Btn_Start, Btn_Matching}) {
      if (start) start->transform()->SetLocalPosition(Engine::Vector3(0, -300, 0));
    }
  }
}

void TeamSelectForm::OnOpen(const std::any& userData) {
  CurSelectTeam = static_cast<ChessTeam>(Engine::Random::Range(0, 4));
  CurPlayerNum = 4;
  // Read anew at each opening and kept, so that OnBetClick picks the same amounts the buttons
  // show.
  betMoney_ = GameDataManager::Instance().GetBetNum();
  const std::string moneyIcon = AssetManager::Instance().GetQian2IconPath();
  for (size_t tier = 0; tier < 3; ++tier) {
    if (bets_[tier].money) bets_[tier].money->SetText(std::to_string(betMoney_[tier]));
    const auto icon = Get<Engine::Image>(transform(), std::string(kBetButtons[tier]) + "/MoneyIcon");
    if (icon) UIUtils::ReplaceImageInAtlas(icon.get(), moneyIcon, false);
  }
  CurBet = BetType::Low;
  CurBetMoney = betMoney_[0];
  // An argument of another type keeps the previous mode. This must come before the start buttons
  // are switched below, which depends on the mode.
  if (const auto* mode = std::any_cast<GameMode>(&userData)) gameMode = *mode;
  RefreshMarks();
  // At most one start button shows: Btn_Start for Local, Btn_Matching for Quick, Online and
  // Collect, and neither for Stage.
  SetActive(Btn_Start, gameMode == GameMode::Local);
  SetActive(Btn_Matching,
            gameMode == GameMode::Quick || gameMode == GameMode::Online || gameMode == GameMode::Collect);
  MyVQXUGuiForm::OnOpen(userData);
}

// Sets all marks from the Cur members, so a handler just stores its choice and calls this, and the
// mark of the old choice goes off with it.
void TeamSelectForm::RefreshMarks() {
  for (size_t team = 0; team < 4; ++team) SetActive(selectMarks_[team], static_cast<int>(CurSelectTeam) == static_cast<int>(team));
  SetActive(Mark_2P, CurPlayerNum == 2);
  SetActive(Mark_4P, CurPlayerNum == 4);
  for (size_t tier = 0; tier < 3; ++tier) SetActive(bets_[tier].select, static_cast<int>(CurBet) == static_cast<int>(tier));
}

void TeamSelectForm::RefreshTextUI() {
  if (Text_SelectYourColor) Text_SelectYourColor->SetText(GetString("TeamSelectForm.SelectYourColor"));
  if (Text_SelectPlayers) Text_SelectPlayers->SetText(GetString("TeamSelectForm.SelectPlayers"));
  if (Text_Play) Text_Play->SetText(GetString("TeamSelectForm.Play"));
  if (Text_Match) Text_Match->SetText(GetString("TeamSelectForm.Match"));
  if (Text_Bet) Text_Bet->SetText(GetString("TeamSelectForm.Bet"));
}

void TeamSelectForm::OnTeamSelect(ChessTeam team) {
  PlayBtnSound(ButtonSoundId);
  CurSelectTeam = team;
  RefreshMarks();
}

void TeamSelectForm::OnPlayerSelect(int playerNum) {
  PlayBtnSound(ButtonSoundId);
  CurPlayerNum = playerNum;
  RefreshMarks();
}

void TeamSelectForm::OnBetClick(BetType bet) {
  PlayBtnSound(ButtonSoundId);
  CurBet = bet;
  // Must change together with CurBet: the mark follows the tier, while the balance check and the
  // charge use this amount.
  CurBetMoney = betMoney_[static_cast<size_t>(bet)];
  RefreshMarks();
}

void TeamSelectForm::OnStartClick() {
  PlayBtnSound(ButtonSoundId);
  OnPlay(GameMode::Local);
}

void TeamSelectForm::OnMatchingClick() {
  PlayBtnSound(ButtonSoundId);
  // An early check against the local balance: a stake of 100 with 80 on hand shows the message and
  // stops, while exactly 100 passes. The charge in CostBet still decides whether the match starts.
  if (AssetManager::Instance().LocalHongBaoAllNum < CurBetMoney) {
    UiManager::Instance().DoOpenUIForm(UIFormId::MsgDialogForm, std::any(GetString("TeamSelectForm.AssetNotEnough")));
    return;
  }
  OnPlay(gameMode);
  // These events mark the request, not a started match: the start still depends on the answer to
  // the prop offer and on the charge.
  switch (gameMode) {
    case GameMode::Quick: Analytics("Match_Quick"); break;
    case GameMode::Online: Analytics("Match_Online"); break;
    case GameMode::Collect: Analytics("Match_Mono"); break;
    default: break;
  }
}

void TeamSelectForm::OnPlay(GameMode mode) {
  const Engine::Ref<TeamSelectForm> self(this);
  // Both answers to the offer run this same start, so refusing the props does not hold up the
  // match. The mode is captured by value because the answer can come after OnPlay has returned.
  auto start = [self, mode] {
    if (self) self->StartMode(mode);
  };
  UiManager::Instance().DoOpenUIForm(
      UIFormId::PropGetForm,
      std::any(PropGetFormData::Create(
          {{PropType::LuckyLudo, 1}, {PropType::Shield, 1}}, GetString("PropGet.LuckyProp"),
          GetString("PropGet.LookADGet"), GetString("PropGet.Play"),
          [start] {
            start();
            Analytics("Get2Prop_Yes");
          },
          [start] {
            start();
            Analytics("Get2Prop_No");
            AdManager::Instance().ToGiveUpAdReward(false);
          },
          true)));
}

void TeamSelectForm::StartMode(GameMode mode) {
  switch (mode) {
    case GameMode::Local: StartLocal(); break;
    case GameMode::Quick: StartQuickMatch(); break;
    case GameMode::Online: StartOnlineMatch(); break;
    case GameMode::Collect: StartCollectMatch(); break;
    default: break;
  }
}

void TeamSelectForm::StartLocal() {
  // Without an input field, or with no whole number in it, the list stays empty and SetGameData
  // gets null instead. Otherwise it gets a pointer to this local vector, which ends with the
  // function.
  const std::vector<int> levels = inputField ? ParseAiLevels(inputField->text()) : std::vector<int>{};
  GameManager::Instance().SetGameData(CreateGameData(GameMode::Local, CurSelectTeam, MapSize::Normal, CurPlayerNum, 4, 0),
                                      levels.empty() ? nullptr : &levels);
  // Fired after SetGameData, so that whoever reacts to the new state finds this match's data in
  // GameManager.
  GameStateChangeEventArgs::FireOnHub(this, GameState::StartGame);
  GameDataManager::Instance().ResetMatchHeads();
  Close(true);
}

void TeamSelectForm::StartQuickMatch() { StartStaked(GameMode::Quick, MapSize::Min, 4); }
void TeamSelectForm::StartOnlineMatch() { StartStaked(GameMode::Online, MapSize::Normal, 4); }
void TeamSelectForm::StartCollectMatch() { StartStaked(GameMode::Collect, MapSize::Min, 2); }

// The stake is taken before the match is set up: a match whose stake could
// not be charged does not start.
void TeamSelectForm::StartStaked(GameMode mode, MapSize size, int chesses) {
  // Fixed before the charge, so a colour or bet changed while the charge is pending does not alter
  // the match. CostBet reads CurBetMoney right after, so the charged amount and the requested
  // stake agree.
  const CreateGameData request(mode, CurSelectTeam, size, CurPlayerNum, chesses, CurBetMoney);
  const Engine::Ref<TeamSelectForm> self(this);
  CostBet([self, request](bool charged) {
    if (!charged) {
      QZDebug::LogWarning("the stake of the match could not be charged; the match does not start");
      return;
    }
    // The stake is already taken here, so the match is set up even if the form is gone; closing is
    // the one step that needs the form.
    GameManager::Instance().SetGameData(request);
    GameDataManager::Instance().ResetMatchNames();
    GameDataManager::Instance().ResetMatchHeads();
    UiManager::Instance().AddQueue(UIFormId::MatchingForm, {}, UiFormOpenType::Queue);
    if (self) self->Close(true);
  });
}

// The callback holds its own copy of done, because the charge can finish after this returns. It
// runs on success and failure alike, and does not wait for the balance update, which gets an empty
// callback.
void TeamSelectForm::CostBet(std::function<void(bool)> done) {
  QZSDKLogicManager::Instance().Transform(kExchangeMission, CurBetMoney, true,
                                          [done](bool success, const QZNormalTransformResultData&) {
                                            // The local balances are read again after the charge.
                                            if (success) AssetManager::Instance().UpdateAssetsInfo(true, {});
                                            done(success);
                                          });
}

}  // namespace QZ::Main
