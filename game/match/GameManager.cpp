#include "game/match/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/platform/Random.h"
#include "game/match/AiScorer.h"
#include "game/match/BoardConstants.h"
#include "game/match/EmojiManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/MatchRules.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

namespace {

constexpr int kPlayerScript[8] = {6, 5, 4, 5, 5, 3, 5, 2};
constexpr int kComputerScript[8] = {4, 6, 3, 2, 1, 2, 4, 5};

const char* TeamName(ChessTeam team) {
  switch (team) {
    case ChessTeam::Blue: return "Blue";
    case ChessTeam::Red: return "Red";
    case ChessTeam::Green: return "Green";
    case ChessTeam::Yellow: return "Yellow";
    default: return "Last";
  }
}

const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Local: return "Local";
    case GameMode::Quick: return "Quick";
    case GameMode::Online: return "Online";
    case GameMode::Stage: return "Stage";
    default: return "Collect";
  }
}

std::string Numbered(const char* pattern, int value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

bool Contains(const std::vector<int>& list, int chess) { return std::find(list.begin(), list.end(), chess) != list.end(); }

}  // namespace

GameManager::GameManager() : host_(std::make_shared<MatchHost>()), readers_(std::make_shared<MatchReaders>()) {}

void GameManager::InitData() {
  AiLevelInfos = readers_->AiLevelInfos();
  RollNumInfos = readers_->RollNumInfos();
  LudoChesses.clear();
  showKillPathMaps.clear();
  showBeKilledChess.clear();
  CanRewardRoll = false;
  WaitForPlayerChess = false;
}

void GameManager::SetHost(std::shared_ptr<MatchHost> host) { host_ = host ? std::move(host) : std::make_shared<MatchHost>(); }

void GameManager::SetReaders(std::shared_ptr<MatchReaders> readers) {
  readers_ = readers ? std::move(readers) : std::make_shared<MatchReaders>();
  AiLevelInfos = readers_->AiLevelInfos();
  RollNumInfos = readers_->RollNumInfos();
}

// ---------------------------------------------------------------- helpers

bool GameManager::Flag(const std::vector<bool>& flags, int index) {
  return index >= 0 && index < static_cast<int>(flags.size()) && flags[static_cast<size_t>(index)];
}

void GameManager::FireGameState(GameState state) {
  GameStateChangeEventArgs::FireOnHub(this, state);
  host_->OnGameState(state);
}

void GameManager::Notice(MatchNotice notice, ShowEmojiData emoji) { host_->OnNotice(notice, emoji); }

void GameManager::Emoji(EmojiEventType eventType, ChessTeam me, const std::vector<ChessTeam>& others) {
  EmojiManager::Instance().OnEmojiEventHappen(eventType, me, others);
}

Engine::Timer GameManager::MatchTimer(float seconds, std::function<void()> action) {
  std::erase_if(matchTimers_, [](const Engine::Timer& timer) { return timer.isDone(); });
  Engine::Timer timer = Engine::Timer::Once(seconds, std::move(action));
  matchTimers_.push_back(timer);
  return timer;
}

std::optional<float> GameManager::NextTimerDue() const {
  std::optional<float> next;
  for (const Engine::Timer& timer : matchTimers_) {
    if (!timer.isDone()) next = std::min(next.value_or(timer.remaining()), timer.remaining());
  }
  const std::optional<float> emoji = EmojiManager::Instance().NextTimerDue();
  if (emoji) next = std::min(next.value_or(*emoji), *emoji);
  return next;
}

bool GameManager::AiPlaysCurrentSide() const {
  return !IsPlayerTeam(CurRollTeam) || readers_->IsOpenAiTest() || IsOpenAuto;
}

// ---------------------------------------------------------------- lookups

ChessTeamData* GameManager::GetChessTeamDataByTeam(ChessTeam team) {
  for (ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team) return &data;
  }
  return nullptr;
}

bool GameManager::IsTeamActive(ChessTeam team) const {
  return std::any_of(ChessTeamDatas.begin(), ChessTeamDatas.end(),
                     [team](const ChessTeamData& data) { return data.chessTeam == team; });
}

Engine::Color GameManager::GetColorByTeam(ChessTeam team) const {
  for (const ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team) return data.teamColor;
  }
  return Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

std::vector<ChessTeam> GameManager::GetOtherTeam(ChessTeam team, bool isAi) const {
  std::vector<ChessTeam> teams;
  for (const ChessTeamData& data : ChessTeamDatas) {
    if (data.chessTeam == team || data.isTeamFinish) continue;
    if (isAi && data.chessTeam == PlayerSelectTeam) continue;
    teams.push_back(data.chessTeam);
  }
  return teams;
}

bool GameManager::IsMapPointEmpty(int squareIndex) const {
  if (IsHongBaoPoint(squareIndex) || IsBoxPoint(squareIndex)) return false;
  return std::none_of(LudoChesses.begin(), LudoChesses.end(),
                      [squareIndex](const MatchChess& chess) { return chess.CurMapPosIndex == squareIndex; });
}

std::string GameManager::GetStatGameModeName() const {
  if (CurGameMode == GameMode::Online || CurGameMode == GameMode::Collect || CurGameMode == GameMode::Quick)
    return ModeName(CurGameMode);
  const auto stage = readers_->CurStage();
  return std::string(ModeName(CurGameMode)) + Numbered("_%03d", stage ? stage->Id : 0);
}

// ---------------------------------------------------------------- setup

void GameManager::SetGameData(const CreateGameData& request, const std::vector<int>* aiLevels) {
  TeamChess_CanSelect1.clear();
  TeamChess_CanSelect2.clear();
  CurMapSize = request.mapSize;
  CurGameMode = request.gameMode;
  PlayerSelectTeam = request.selectTeam;
  CurPlayerNum = request.playerNum;
  CurChessNum = request.chessNum;
  CurBetMoney = request.betNum * request.playerNum;
  ChessTeamDatas.clear();
  host_->Report("Roles:n:" + std::to_string(CurPlayerNum));

  FinishStepNum = BoardConstants::FinishStepNum(CurMapSize);
  LoopStepNum = BoardConstants::LoopStepNum(CurMapSize);
  TurnToDestinationStepNum = BoardConstants::TurnToDestinationStepNum(CurMapSize);
  DestinationStepNum = BoardConstants::DestinationStepNum(CurMapSize);
  MaxHongBaoNum = CurMapSize == MapSize::Normal ? 6 : 3;
  MaxBoxNum = CurMapSize == MapSize::Normal ? 4 : 2;

  stage_.reset();
  if (CurGameMode == GameMode::Stage) {
    chessStartPosIndex = 0;
    stage_ = readers_->CurStage();
    if (!stage_) {
      QZDebug::LogError("SetGameData: Stage match without a current stage row");
      return;
    }
    CreateSides(&*stage_);
    size_t next = 0;
    for (ChessTeamData& side : ChessTeamDatas) {
      if (IsPlayerTeam(side.chessTeam)) {
        side.teamAiLevel = PlayerAutoAiLevel;
      } else if (next < stage_->AiLevels.size()) {
        side.teamAiLevel = stage_->AiLevels[next++];
      } else {
        QZDebug::LogError("SetGameData: the stage row has fewer AiLevels than computer sides");
      }
    }
    return;
  }
  CreateSides(nullptr);
  const double cost = readers_->BigWithdrawCost();
  const double balance = readers_->LocalHongBaoAllNum();
  if (balance >= 0.8 * cost) {
    for (ChessTeamData& side : ChessTeamDatas) side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? 1 : 6;
  } else if (aiLevels != nullptr && aiLevels->size() == 3) {
    size_t next = 0;
    for (ChessTeamData& side : ChessTeamDatas) {
      side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? PlayerAutoAiLevel : (*aiLevels)[next++];
    }
  } else {
    SetAiLevel();
  }
}

void GameManager::CreateSides(const MatchReaders::StageSetup* stage) {
  std::vector<ChessTeam> teams;
  if (stage != nullptr) {
    teams.push_back(ChessTeam::Blue);
    for (int color : stage->AiColors) teams.push_back(static_cast<ChessTeam>(color));
  } else if (CurPlayerNum == 1) {
    teams = {PlayerSelectTeam};
  } else if (CurPlayerNum == 2) {
    if (PlayerSelectTeam == ChessTeam::Red || PlayerSelectTeam == ChessTeam::Yellow)
      teams = {ChessTeam::Red, ChessTeam::Yellow};
    else
      teams = {ChessTeam::Blue, ChessTeam::Green};
  } else if (CurPlayerNum == 4) {
    teams = {ChessTeam::Blue, ChessTeam::Red, ChessTeam::Green, ChessTeam::Yellow};
  }
  for (ChessTeam team : teams) ChessTeamDatas.emplace_back(team, CurPlayerNum);
}

void GameManager::SetAiLevel() {
  if (readers_->GamePlayCount() == 0) {
    for (ChessTeamData& side : ChessTeamDatas) side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? PlayerAutoAiLevel : 1;
    return;
  }
  if (CurGameMode == GameMode::Stage || CurGameMode == GameMode::Collect) return;
  std::vector<int> levels = CurGameMode == GameMode::Local ? GetLocalGameAiLevel() : GetOnlineGameAiLevel();
  if (readers_->LocalHongBaoAllNum() >= 0.5 * readers_->BigWithdrawCost()) std::fill(levels.begin(), levels.end(), 6);
  size_t next = 0;
  for (ChessTeamData& side : ChessTeamDatas) {
    if (IsPlayerTeam(side.chessTeam)) {
      side.teamAiLevel = PlayerAutoAiLevel;
    } else if (next < levels.size()) {
      side.teamAiLevel = levels[next++];
    } else {
      QZDebug::LogError("SetAiLevel: fewer computer levels than computer sides");
    }
  }
}

int GameManager::DrawLevel(bool local) const {
  const float r = Engine::Random::value();
  float sum = 0.0f;
  for (const auto& row : AiLevelInfos) {
    sum += local ? row.LocalProbability : row.OnlineProbability;
    if (r <= sum) return row.Level;
  }
  return -1;
}

std::vector<int> GameManager::GetLocalGameAiLevel() {
  if (CurPlayerNum != 4) return {readers_->Local2PAiLevel()};
  // The stored list grows to three entries; a draw that reaches no row adds nothing.
  for (int draw = 0; draw < 3 && readers_->LocalAiLevel().size() <= 2; ++draw) {
    const int level = DrawLevel(true);
    if (level >= 0) readers_->SetLocalAiLevel(level);
  }
  return readers_->LocalAiLevel();
}

std::vector<int> GameManager::GetOnlineGameAiLevel() {
  std::vector<int> levels;
  for (int draw = 0; draw < 3; ++draw) {
    const int level = DrawLevel(false);
    if (level >= 0) levels.push_back(level);
  }
  return levels;
}

void GameManager::CreateGame() {
  board_ = customBoard_ && customBoard_->Size() == CurMapSize ? *customBoard_ : BoardTopology::Standard(CurMapSize);
  hongBao_.assign(static_cast<size_t>(board_->SquareCount()), false);
  box_.assign(static_cast<size_t>(board_->SquareCount()), false);
  LudoChesses.clear();
  matchOpen_ = true;
  resultShown_ = false;
  decidedCount_ = 0;
  moveInFlight_ = false;
  pendingShieldVictim_ = -1;
  lastResult_.clear();
  for (const ChessTeamData& side : ChessTeamDatas) CreateChess(side.chessTeam, CurChessNum, stage_ ? &*stage_ : nullptr);
  HideCanKillPath();
  if (!ChessTeamDatas.empty() && static_cast<int>(LudoChesses.size()) >= CurPlayerNum * CurChessNum) GameBegin();
}

void GameManager::CreateChess(ChessTeam team, int chessNum, const MatchReaders::StageSetup* stage) {
  const int t = TurnToDestinationStepNum;
  const int start = board_->StartIndex(team);
  for (int i = 0; i < chessNum; ++i) {
    MatchChess chess;
    chess.id = static_cast<int>(LudoChesses.size()) + 1;
    chess.team = team;
    bool placed = false;
    if (stage != nullptr && !stage->Startpos.empty()) {
      // Every piece reads its own entry; -1 or -2 keeps that piece in base.
      const size_t slot = static_cast<size_t>(chessStartPosIndex++);
      if (slot >= stage->Startpos.size()) {
        QZDebug::LogError("CreateChess: the stage start list has no entry for piece " + std::to_string(slot));
      } else if (const int e = stage->Startpos[slot]; e != -1 && e != -2 && board_->HasSquare(e)) {
        int stepNum = 0;
        if (e > t) {
          const auto& column = board_->HomeColumn(team);
          const auto it = std::find(column.begin(), column.end(), e);
          const int k = it == column.end() ? -1 : static_cast<int>(it - column.begin());
          stepNum = t + k + 1;
        } else if (e < start) {
          stepNum = t + e - start + 2;
        } else {
          stepNum = e - start + 1;
        }
        chess.ReSetChessData(stepNum, e, false, false);
        placed = true;
      }
    } else if (stage == nullptr && i < 2 && GuideComplete()) {
      chess.ReSetChessData(1, start, false, true);
      placed = true;
    }
    if (!placed) chess.ReSetChessData(0, -1, false, false);
    LudoChesses.push_back(chess);
  }
}

void GameManager::GameBegin() {
  for (const ChessTeamData& side : ChessTeamDatas) CheckChessOverlap(board_->StartIndex(side.chessTeam));
  RefreshHongBaoAndBox();
  if (GuideComplete()) {
    const std::string name = GetStatGameModeName();
    host_->Report("ReportStartPlay:" + name);
    host_->Report("OnBegin:" + name);
    const int count = readers_->GamePlayCount();
    if (count <= 100) host_->Report(Numbered("Game%03dBegin", count));
    host_->Report("AddGameBeingCount");
  } else {
    host_->Report("OnBegin:GuideStage");
  }
  for (const ChessTeamData& side : ChessTeamDatas) {
    QZDebug::LogWarning(std::string(TeamName(side.chessTeam)) +
                        (IsPlayerTeam(side.chessTeam) ? "是玩家：" : "难度为：" + std::to_string(side.teamAiLevel)));
  }
  HasRoll6 = false;
  playerGuideRollTime = 0;
  aiGuideRollTime = 0;
  CurDice1Num = 0;
  CurDice2Num = 0;
  playerNoOperationNum = 0;
  roll6Num = 0;
  IsOpenAuto = false;
  CurRoundNum = 1;
  curRanking = 1;
  IsPlayerFinish = false;
  IsCheckKillPlayer = false;
  // Left from an earlier match otherwise.
  CanRewardRoll = false;
  CurUseDiceNum = 0;
  lastMoveChess = -1;
  guideChess = -1;
  WaitForPlayerChess = false;
  IsOpenDoubleDice = false;

  const bool twoRedYellow = CurPlayerNum == 2 && (PlayerSelectTeam == ChessTeam::Red || PlayerSelectTeam == ChessTeam::Yellow);
  switch (CurGameMode) {
    case GameMode::Local:
    case GameMode::Quick: CurRollTeam = PlayerSelectTeam; break;
    case GameMode::Stage: CurRollTeam = ChessTeam::Blue; break;
    default: CurRollTeam = twoRedYellow ? ChessTeam::Red : ChessTeam::Blue; break;
  }
  StartTeam = CurRollTeam;
  if (CurGameMode == GameMode::Stage || CurGameMode == GameMode::Collect) {
    MatchRules::InitSafeAndFinish(*board_, LudoChesses, FinishStepNum);
    for (size_t i = 0; i < LudoChesses.size(); ++i) CheckChessOverlap(LudoChesses[i].CurMapPosIndex);
  }
  host_->OpenGameForm();
}

void GameManager::CloseGame() {
  AiMoveTimer.Cancel();
  AiMoveTimer = {};
  ChangeRollTimer.Cancel();
  ChangeRollTimer = {};
  for (Engine::Timer& timer : matchTimers_) timer.Cancel();
  matchTimers_.clear();
  EmojiManager::Instance().CancelReactions();
  LudoChesses.clear();
  ClearHongBaoAndBox();
  matchOpen_ = false;
  moveInFlight_ = false;
  CanRoll = false;
  WaitForPlayerChess = false;
}

// ---------------------------------------------------------------- dice

int GameManager::GetRollNum() {
  const bool guide = GuideComplete();
  if (IsPlayerTeam(CurRollTeam)) {
    if (!guide) {
      if (playerGuideRollTime >= 1 && playerGuideRollTime <= 8) return kPlayerScript[playerGuideRollTime - 1];
      host_->Report(Numbered("New_Roll%d", playerGuideRollTime));
      return ComputerRollNum(CurRollTeam);
    }
    if (CurGameMode == GameMode::Stage) return Engine::Random::Range(1, 7);
    if (readers_->GameDay() <= 1 && !HasRoll6) {
      if (Engine::Random::value() <= 0.5f) {
        HasRoll6 = true;
        return 6;
      }
      return Engine::Random::Range(1, 6);
    }
    if (readers_->LocalHongBaoAllNum() < 0.5 * readers_->BigWithdrawCost()) return GetBuffRollNum(PlayerSelectTeam);
    return Engine::Random::Range(1, 7);
  }
  if (!guide && aiGuideRollTime >= 1 && aiGuideRollTime <= 8) return kComputerScript[aiGuideRollTime - 1];
  return ComputerRollNum(CurRollTeam);
}

int GameManager::ComputerRollNum(ChessTeam team) {
  std::vector<int> candidates{1, 2, 3, 4, 5, 6};
  const ChessTeamData* side = GetChessTeamDataByTeam(team);
  if (side == nullptr || side->teamAiLevel == 1) {
    const auto onLoop = [this](const MatchChess& chess) {
      return chess.CurMapPosIndex >= 1 && chess.StepNum <= TurnToDestinationStepNum;
    };
    for (const MatchChess& mine : LudoChesses) {
      if (mine.team != team || !onLoop(mine)) continue;
      for (const MatchChess& player : LudoChesses) {
        if (player.team != PlayerSelectTeam || !onLoop(player)) continue;
        std::erase(candidates, GetChessA2ChessBDistance(mine.CurMapPosIndex, player.CurMapPosIndex));
      }
    }
  }
  if (candidates.empty()) return 1;
  if (readers_->LocalHongBaoAllNum() >= 0.8 * readers_->BigWithdrawCost()) return GetBuffRollNum(team);
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

int GameManager::GetBuffRollNum(ChessTeam team) {
  if (IsPlayerTeam(team) && IsOpenAuto) return GetRollNumByTable();
  const int distance = GetChessNearestEndDis(team);
  if (distance >= 1 && distance <= 6 && Engine::Random::value() <= 0.5f) return distance;
  return GetRollNumByTable();
}

int GameManager::GetRollNumByTable() {
  const float r = Engine::Random::value();
  float sum = 0.0f;
  for (const auto& row : RollNumInfos) {
    sum += row.Probability;
    if (r <= sum) return row.Num;
  }
  return 1;
}

int GameManager::GetChessNearestEndDis(ChessTeam team) const {
  return MatchRules::NearestEndDistance(LudoChesses, team, FinishStepNum);
}

int GameManager::GetChessA2ChessBDistance(int a, int b) const {
  return MatchRules::Distance(board_ ? board_->LoopCount() : BoardConstants::LoopSquareCount(CurMapSize), a, b);
}

// ---------------------------------------------------------------- turn cycle

void GameManager::StartRoll() {
  if (!matchOpen_) return;
  CanRoll = true;
  FireGameState(GameState::StartRoll);
}

void GameManager::RollLudo(int rollNum1, int rollNum2, bool isLuckyLudo) {
  if (!matchOpen_ || (rollNum1 == 0 && rollNum2 == 0)) return;
  const ChessTeam c = CurRollTeam;
  CurDice1Num = rollNum1;
  CurDice2Num = rollNum2;
  if (!IsOpenDoubleDice) {
    if (rollNum1 == 6 && !isLuckyLudo)
      ++roll6Num;
    else if (rollNum1 != 6)
      roll6Num = 0;
    if (roll6Num >= 3) {
      Notice(MatchNotice::ForceShowEmoji, ShowEmojiData::Create(c, EmojiType::DaKu));
      CurDice1Num = 0;
      CurDice2Num = 0;
      MatchTimer(ThirdSixTime, [this] { ChangeCurRollTeam(); });
      return;
    }
  }
  if (rollNum1 == 6 || rollNum2 == 6) Emoji(EmojiEventType::Get6, c, {});
  if (roll6Num == 2) Emoji(EmojiEventType::Double6, c, GetOtherTeam(c, true));
  if ((!IsOpenDoubleDice || rollNum2 == 6) && CurDice1Num == 6 && !CanRewardRoll) {
    CanRewardRoll = true;
    if (IsPlayerTeam(c)) Shake();
  }

  const bool collect = IsCollect();
  TeamChess_CanSelect1 = MatchRules::Candidates(LudoChesses, c, CurDice1Num, collect, FinishStepNum);
  TeamChess_CanSelect2 = MatchRules::Candidates(LudoChesses, c, CurDice2Num, collect, FinishStepNum);
  if (TeamChess_CanSelect1.empty() && TeamChess_CanSelect2.empty()) {
    CurDice2Num = 0;
    CurUseDiceNum = 2;
    CurDice1Num = 0;
    QZDebug::LogWarning("测试骰子 没有可以走的,跳过");
    ChangeRollTimer = MatchTimer(ChangeRollTime, [this] { NoMoveStep(); });
    return;
  }
  if (IsPlayerTeam(c)) playerNoOperationNum = 0;
  if (TeamChess_CanSelect1.size() == 1 && TeamChess_CanSelect2.empty()) {
    const int roll = CurDice1Num;
    CurDice1Num = 0;
    FireGameState(GameState::CancelTimer);
    OnSelect(TeamChess_CanSelect1.front(), roll);
    return;
  }
  if (TeamChess_CanSelect1.empty() && TeamChess_CanSelect2.size() == 1) {
    const int roll = CurDice2Num;
    CurDice2Num = 0;
    FireGameState(GameState::CancelTimer);
    OnSelect(TeamChess_CanSelect2.front(), roll);
    return;
  }
  for (int chess : TeamChess_CanSelect1) host_->SetChessSelectable(chess, true);
  for (int chess : TeamChess_CanSelect2) host_->SetChessSelectable(chess, true);
  if (AiPlaysCurrentSide()) {
    AiSelectRollNum();
  } else {
    ShowCanKillPath(CurDice1Num, CurDice2Num);
    WaitForPlayerChess = true;
  }
}

void GameManager::PlayerMoveChess(int rollNum, int chess) { PlayerPick(rollNum, chess, TeamChess_CanSelect1, CurDice1Num); }

void GameManager::PlayerDice1MoveChess(int rollNum, int chess) {
  PlayerPick(rollNum, chess, TeamChess_CanSelect1, CurDice1Num);
}

void GameManager::PlayerDice2MoveChess(int rollNum, int chess) {
  PlayerPick(rollNum, chess, TeamChess_CanSelect2, CurDice2Num);
}

void GameManager::PlayerPick(int rollNum, int chess, const std::vector<int>& candidates, int& die) {
  // Only while the player is asked to pick, once per die.
  if (!WaitForPlayerChess || moveInFlight_ || rollNum == 0 || rollNum != die) return;
  if (!Contains(candidates, chess)) return;
  WaitForPlayerChess = false;
  die = 0;
  OnSelect(chess, rollNum);
}

bool GameManager::IsChessCanSelect(int chess) const {
  return Contains(TeamChess_CanSelect1, chess) || Contains(TeamChess_CanSelect2, chess);
}

void GameManager::OnSelect(int chess, int rollNum) {
  if (chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  QZDebug::LogWarning("测试骰子 走" + std::to_string(rollNum));
  moveInFlight_ = true;
  OnChessSelect();
  MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  std::vector<int> path;
  if (rollNum == 6 && piece.StepNum == 0) {
    path.push_back(board_->StartIndex(piece.team));
  } else {
    path = GetChessPathByRoll(chess, rollNum);
  }
  piece.BeKillRollNum1 = 0;
  piece.BeKillRollNum2 = 0;
  walkFirstStep_ = true;
  host_->WalkChess(*this, chess, path);
}

void GameManager::OnChessSelect() {
  if (IsPlayerTeam(CurRollTeam)) {
    HideCanKillPath();
    playerNoOperationNum = 0;
  }
  for (int chess : TeamChess_CanSelect1) host_->SetChessSelectable(chess, false);
  for (int chess : TeamChess_CanSelect2) host_->SetChessSelectable(chess, false);
}

std::vector<int> GameManager::GetChessPathByRoll(int chess, int rollNum) const {
  if (!board_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return {};
  return MatchRules::PathByRoll(*board_, LudoChesses[static_cast<size_t>(chess)], rollNum, IsCollect());
}

void GameManager::OnChessStepped(int chess, int squareIndex) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  const int left = piece.CurMapPosIndex;
  MatchRules::Step(piece, squareIndex, IsCollect(), LoopStepNum);
  if (IsCollect() && piece.StepNum == 1 && left >= 0) QZDebug::LogWarning("走完一圈，步数归1");
  // The pieces left behind close up once the mover has stepped off.
  if (walkFirstStep_) {
    walkFirstStep_ = false;
    CheckChessOverlap(left);
  }
}

void GameManager::OnChessWalkDone(int chess) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  moveInFlight_ = false;
  MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  if (!IsCollect() && piece.StepNum == FinishStepNum) {
    host_->PlaySound(7);
    piece.IsFinish = true;
    OnChessFinsih(chess);
  }
  OnChessMoveOver(chess);
}

void GameManager::NoMoveStep() {
  if (!matchOpen_) return;
  const bool playerHasBase = std::any_of(LudoChesses.begin(), LudoChesses.end(), [this](const MatchChess& chess) {
    return chess.team == PlayerSelectTeam && chess.InBase();
  });
  if (IsPlayerTeam(CurRollTeam) && playerHasBase) {
    ++playerNoOperationNum;
    if (playerNoOperationNum >= 3 && !readers_->IsOpenAiTest() && !IsOpenAuto) {
      playerNoOperationNum = 0;
      const ChessTeam team = CurRollTeam;
      auto answered = std::make_shared<bool>(false);
      host_->OfferLuckyDice([this, team, answered](bool used) {
        if (*answered || !matchOpen_) return;
        *answered = true;
        if (used) {
          Notice(MatchNotice::UseLuckyDice);
          host_->Report("GoldDice_Yes");
        } else {
          host_->Report("GoldDice_No");
          EndTurnStep(team);
        }
      });
      return;
    }
  }
  // The turn of the side that rolled ends here, whoever moved last.
  EndTurnStep(CurRollTeam);
}

void GameManager::TurnOver(int chess) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  lastMoveChess = chess;
  CheckChessOverlap(LudoChesses[static_cast<size_t>(chess)].CurMapPosIndex);
  IsCheckKillPlayer = false;
  EndTurnStep(LudoChesses[static_cast<size_t>(chess)].team);
}

void GameManager::EndTurnStep(ChessTeam team) {
  if (!matchOpen_) return;
  moveInFlight_ = false;
  WaitForPlayerChess = false;
  if (IsOpenDoubleDice && CurUseDiceNum <= 0 && (CurDice1Num != 0 || CurDice2Num != 0)) {
    QZDebug::LogWarning("使用另一个骰子");
    ++CurUseDiceNum;
    RollLudo(CurDice1Num, CurDice2Num, false);
    return;
  }
  const ChessTeamData* side = GetChessTeamDataByTeam(team);
  if (!CanRewardRoll || (side != nullptr && side->isTeamFinish)) {
    QZDebug::LogWarning("轮到下一个人");
    CurUseDiceNum = 0;
    CanRewardRoll = false;
    ChangeCurRollTeam();
    return;
  }
  CurUseDiceNum = 0;
  QZDebug::LogWarning("再roll一次");
  CanRewardRoll = false;
  StartRoll();
}

void GameManager::ChangeCurRollTeam() {
  if (!matchOpen_) return;
  FireGameState(GameState::CancelTimer);
  roll6Num = 0;
  CanRewardRoll = false;
  const bool allFinished = std::all_of(ChessTeamDatas.begin(), ChessTeamDatas.end(),
                                       [](const ChessTeamData& side) { return side.isTeamFinish; });
  if (allFinished) {
    QZDebug::LogWarning("游戏结束");
    if (GuideComplete()) DecideMatch();
    return;
  }
  const auto current = std::find_if(ChessTeamDatas.begin(), ChessTeamDatas.end(),
                                    [this](const ChessTeamData& side) { return side.chessTeam == CurRollTeam; });
  const size_t count = ChessTeamDatas.size();
  const size_t from = current == ChessTeamDatas.end() ? count - 1 : static_cast<size_t>(current - ChessTeamDatas.begin());
  for (size_t k = 1; k <= count; ++k) {
    const ChessTeamData& side = ChessTeamDatas[(from + k) % count];
    if (side.chessTeam == StartTeam) {
      ++CurRoundNum;
      if (CurRoundNum == DoubleDiceModeLimit && GuideComplete() && CurGameMode != GameMode::Stage) {
        QZDebug::LogWarning("开启双骰子");
        FireGameState(GameState::DoubleDice);
      }
    }
    if (!side.isTeamFinish) {
      CurRollTeam = side.chessTeam;
      break;
    }
  }
  StartRoll();
}

void GameManager::GrantRewardRoll() {
  if (CanRewardRoll) return;
  CanRewardRoll = true;
  if (IsPlayerTeam(CurRollTeam)) Shake();
}

void GameManager::Shake() {
  if (readers_->IsShakeOn()) host_->Vibrate();
}

// ---------------------------------------------------------------- computer players

int GameManager::GetCurTeamAiLevel() const {
  for (const ChessTeamData& side : ChessTeamDatas) {
    if (side.chessTeam == CurRollTeam) return side.teamAiLevel;
  }
  return 1;
}

void GameManager::AiSelectRollNum() {
  // The computer plays this die now: no pick of the player may follow.
  WaitForPlayerChess = false;
  if (moveInFlight_) return;
  const bool die1 = CurDice1Num != 0 && !TeamChess_CanSelect1.empty();
  const bool die2 = CurDice2Num != 0 && !TeamChess_CanSelect2.empty();
  if (die1 && (!die2 || Engine::Random::value() >= 0.5f)) {
    const int roll = CurDice1Num;
    CurDice1Num = 0;
    AiMoveChess(roll, TeamChess_CanSelect1);
  } else if (die2) {
    const int roll = CurDice2Num;
    CurDice2Num = 0;
    AiMoveChess(roll, TeamChess_CanSelect2);
  }
}

void GameManager::AiMoveChess(int rollNum, const std::vector<int>& candidates) {
  if (candidates.empty() || !board_) return;
  const int level = GetCurTeamAiLevel();
  AiScorer::Score({*board_, LudoChesses, CurRollTeam, IsCollect(), FinishStepNum}, rollNum, candidates, level);
  const int chosen = AiScorer::Choose(LudoChesses, candidates);
  if (IsPlayerTeam(CurRollTeam)) {
    for (int chess : candidates) {
      QZDebug::LogWarning("Chess" + std::to_string(LudoChesses[static_cast<size_t>(chess)].id) + "移动收益=" +
                          std::to_string(LudoChesses[static_cast<size_t>(chess)].MoveScore));
    }
    QZDebug::LogWarning("选择了Chess" + std::to_string(LudoChesses[static_cast<size_t>(chosen)].id));
  }
  moveInFlight_ = true;
  AiMoveTimer.Cancel();
  AiMoveTimer = MatchTimer(AiThinkTime, [this, chosen, rollNum] {
    Notice(MatchNotice::RefreshDice);
    OnSelect(chosen, rollNum);
  });
}

// ---------------------------------------------------------------- landing

void GameManager::OnChessMoveOver(int chess) {
  if (!matchOpen_) return;
  MatchChess& moved = LudoChesses[static_cast<size_t>(chess)];
  const ChessTeam team = moved.team;
  if (moved.StepNum != 1 && moved.CurMapPosIndex <= TurnToDestinationStepNum &&
      board_->IsStarPoint(moved.CurMapPosIndex))
    host_->PlaySound(27);
  MatchRules::RefreshTeamSafety(*board_, LudoChesses, team);
  for (int victim : MatchRules::CaptureVictims(*board_, LudoChesses, chess)) {
    const bool playerVictim = IsPlayerTeam(LudoChesses[static_cast<size_t>(victim)].team);
    if (playerVictim && !IsOpenAuto) {
      // One shield question per landing; the other victims are taken at once.
      if (pendingShieldVictim_ < 0) pendingShieldVictim_ = victim;
    } else {
      KillChess(victim);
    }
  }
  const bool picked = CheckGetHongBaoOrBox(chess);
  if (!matchOpen_) return;
  if (pendingShieldVictim_ >= 0) {
    IsCheckKillPlayer = true;
    const int victim = pendingShieldVictim_;
    auto answered = std::make_shared<bool>(false);
    host_->OfferShield(victim, [this, victim, answered](bool used) {
      if (*answered) return;
      *answered = true;
      ResolveShield(victim, used);
    });
    return;
  }
  if (IsPlayerTeam(team) && picked && IsPlayerTeam(CurRollTeam) && !GuideComplete() && !CanRewardRoll) {
    guideChess = chess;
    return;
  }
  TurnOver(chess);
}

void GameManager::ResolveShield(int victim, bool used) {
  if (!matchOpen_ || pendingShieldVictim_ != victim) return;
  pendingShieldVictim_ = -1;
  if (used) {
    host_->PlaySound(22);
    host_->Report("Shield_Yes");
  } else {
    KillChess(victim);
    host_->Report("Shield_No");
  }
  TurnOver(victim);
}

void GameManager::KillChess(int chess) {
  host_->PlaySound(30);
  MatchChess& victim = LudoChesses[static_cast<size_t>(chess)];
  Emoji(EmojiEventType::KillChess, CurRollTeam, {victim.team});
  const bool toBase = !IsCollect();
  std::vector<int> back = GetChessBackToStartPath(chess);
  if (toBase) {
    victim.ReSetChessData(0, -1, false, false);
  } else {
    victim.StepNum = 1;
    victim.IsSafe = true;
    victim.CurMapPosIndex = board_->StartIndex(victim.team);
  }
  if (IsPlayerTeam(victim.team)) Shake();
  GrantRewardRoll();
  if (ChessTeamData* side = GetChessTeamDataByTeam(CurRollTeam)) side->getKillNum += 1;
  host_->ReturnChess(*this, chess, back, toBase);
}

void GameManager::OnChessReturned(int chess) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  const int square = LudoChesses[static_cast<size_t>(chess)].CurMapPosIndex;
  if (square < 0) return;
  CheckGetHongBaoOrBox(chess);
  CheckChessOverlap(square);
}

std::vector<int> GameManager::GetChessBackToStartPath(int chess) const {
  std::vector<int> path;
  const MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  int a = piece.CurMapPosIndex;
  for (int k = 0; k < piece.StepNum; ++k) {
    path.push_back(a);
    a = a == 0 ? TurnToDestinationStepNum : a - 1;
  }
  return path;
}

void GameManager::CheckChessOverlap(int squareIndex) {
  if (squareIndex < 0 || !board_ || !board_->HasSquare(squareIndex)) return;
  std::vector<int> here;
  for (size_t i = 0; i < LudoChesses.size(); ++i) {
    if (LudoChesses[i].CurMapPosIndex == squareIndex) here.push_back(static_cast<int>(i));
  }
  for (size_t j = 0; j < here.size(); ++j) {
    host_->LayoutChess(here[j], squareIndex, static_cast<int>(here.size()), static_cast<int>(j));
  }
}

void GameManager::ShowCanKillPath(int rollNum1, int rollNum2) {
  const int n = board_->LoopCount();
  const auto hints = [&](int v, const std::vector<int>& list, bool die1) {
    if (v <= 0) return;
    for (int c : list) {
      MatchChess& candidate = LudoChesses[static_cast<size_t>(c)];
      if (candidate.StepNum <= 0 || !(candidate.StepNum + v <= TurnToDestinationStepNum || IsCollect())) continue;
      const int target = (candidate.CurMapPosIndex + v) % n;
      for (size_t j = 0; j < LudoChesses.size(); ++j) {
        const MatchChess& other = LudoChesses[j];
        if (other.CurMapPosIndex != target || other.team == candidate.team || other.IsSafe) continue;
        showBeKilledChess.push_back(static_cast<int>(j));
        (die1 ? candidate.BeKillRollNum1 : candidate.BeKillRollNum2) = v;
        for (int s = 1; s < v; ++s) showKillPathMaps.push_back((candidate.CurMapPosIndex + s) % n);
      }
    }
  };
  hints(rollNum1, TeamChess_CanSelect1, true);
  hints(rollNum2, TeamChess_CanSelect2, false);
}

void GameManager::HideCanKillPath() {
  showKillPathMaps.clear();
  showBeKilledChess.clear();
}

// ---------------------------------------------------------------- pick-ups and Collect

void GameManager::RefreshHongBaoAndBox() {
  if (!board_) return;
  const bool guide = GuideComplete();
  const int redTarget =
      guide ? std::min({readers_->MissionRemain("LuckyCoin"), readers_->MissionRemain("LuckyCoinAd"), MaxHongBaoNum}) : 1;
  const int boxTarget = guide ? MaxBoxNum : 1;
  int red = 0;
  int boxes = 0;
  std::vector<int> empty;
  for (int i = 0; i < board_->LoopCount(); ++i) {
    if (IsHongBaoPoint(i)) ++red;
    if (IsBoxPoint(i)) ++boxes;
    if (IsMapPointEmpty(i)) empty.push_back(i);
  }
  const auto place = [&](int have, int target, int tutorialSlot, bool isBox) {
    for (int j = 0; have + j < target && !empty.empty(); ++j) {
      int p = Engine::Random::Range(0, static_cast<int>(empty.size()));
      if (!guide && j == 0 && playerGuideRollTime == 0 && tutorialSlot < static_cast<int>(empty.size())) p = tutorialSlot;
      PlacePickUp(empty[static_cast<size_t>(p)], isBox);
      empty.erase(empty.begin() + p);
    }
  };
  place(red, redTarget, 6, false);
  place(boxes, boxTarget, 9, true);
}

void GameManager::ClearHongBaoAndBox() {
  for (int i = 0; board_ && i < board_->LoopCount(); ++i) {
    if (IsHongBaoPoint(i)) host_->ShowPickUp(i, false, false);
    if (IsBoxPoint(i)) host_->ShowPickUp(i, true, false);
  }
  std::fill(hongBao_.begin(), hongBao_.end(), false);
  std::fill(box_.begin(), box_.end(), false);
}

void GameManager::PlacePickUp(int squareIndex, bool isBox) {
  if (!board_ || squareIndex < 0 || squareIndex >= board_->LoopCount()) return;
  (isBox ? box_ : hongBao_)[static_cast<size_t>(squareIndex)] = true;
  host_->ShowPickUp(squareIndex, isBox, true);
}

bool GameManager::CheckGetHongBaoOrBox(int chess) {
  const MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  const int square = piece.CurMapPosIndex;
  ChessTeamData* side = GetChessTeamDataByTeam(piece.team);
  const bool mine = IsPlayerTeam(piece.team);
  if (IsHongBaoPoint(square)) {
    hongBao_[static_cast<size_t>(square)] = false;
    host_->ShowPickUp(square, false, false);
    if (GuideComplete()) RefreshHongBaoAndBox();
    if (mine) {
      Shake();
      host_->OpenRedPacketClaim();
    }
    if (side != nullptr) side->getHongBaoNum += 1;
    return true;
  }
  if (IsBoxPoint(square)) {
    box_[static_cast<size_t>(square)] = false;
    host_->ShowPickUp(square, true, false);
    if (GuideComplete()) RefreshHongBaoAndBox();
    if (side != nullptr) side->getBoxNum += 1;
    const ChessTeam team = piece.team;
    if (mine) {
      Shake();
      host_->PlaySound(20);
      host_->OpenBoxDialog([this, team] { CollectGameEnd(team); });
    } else {
      CollectGameEnd(team);
    }
    return true;
  }
  return false;
}

void GameManager::CollectGameEnd(ChessTeam team) {
  if (!IsCollect() || !matchOpen_) return;
  host_->ShowCollectBoxEffect(team, [this, team] {
    if (!matchOpen_) return;
    Notice(MatchNotice::RefreshCollect);
    ChessTeamData* side = GetChessTeamDataByTeam(team);
    if (side == nullptr || side->getBoxNum != CollectModeWinCondition || !IsCollect()) return;
    // Only the first side to its fourth box wins; a later one changes nothing.
    if (IsMatchDecided()) return;
    side->ranking = 1;
    DecideMatch();
  });
}

// ---------------------------------------------------------------- match end

void GameManager::DecideMatch() {
  if (decidedCount_ > 0) return;
  decidedCount_ = 1;
  Notice(MatchNotice::GetBet);
}

void GameManager::OnChessFinsih(int chess) {
  const ChessTeam c = CurRollTeam;
  const ChessTeam team = LudoChesses[static_cast<size_t>(chess)].team;
  const bool sideHome = std::all_of(LudoChesses.begin(), LudoChesses.end(),
                                    [team](const MatchChess& piece) { return piece.team != team || piece.IsFinish; });
  if (!sideHome) {
    if (IsPlayerTeam(team)) host_->OpenArriveClaim();
    Emoji(EmojiEventType::ChessFinish, c, GetOtherTeam(c, true));
    GrantRewardRoll();
    return;
  }
  Emoji(EmojiEventType::TeamFinish, c, GetOtherTeam(c, true));
  ChessTeamData* side = GetChessTeamDataByTeam(team);
  if (side != nullptr) {
    side->isTeamFinish = true;
    side->ranking = curRanking;
  }
  const bool guide = GuideComplete();
  if (IsPlayerTeam(team)) {
    host_->PlaySound(35);
    host_->ShowTeamFinishEffect();
    host_->Report("ReportGameMatch");
    IsPlayerFinish = true;
    switch (CurGameMode) {
      case GameMode::Quick: host_->Report("Quick_Finish"); break;
      case GameMode::Online: host_->Report("Online_Finish"); break;
      case GameMode::Stage: host_->Report("Stage_Finish"); break;
      case GameMode::Collect: host_->Report("Mono_Finish"); break;
      default: break;
    }
    host_->Report("AddGameFinishCount");
    if (!guide) {
      host_->OpenArriveClaim();
      ++curRanking;
      return;
    }
    DecideMatch();
    ++curRanking;
    return;
  }
  if (guide && CurGameMode == GameMode::Stage) {
    ShowResultForm();
    ++curRanking;
    return;
  }
  if (curRanking == CurPlayerNum - 1) DecideMatch();
  ++curRanking;
}

void GameManager::ShowResultForm() {
  if (resultShown_) return;
  resultShown_ = true;
  ChangeRollTimer.Cancel();
  ChangeRollTimer = {};
  lastMoveChess = -1;
  const ChessTeamData* player = GetChessTeamDataByTeam(PlayerSelectTeam);
  const int ranking = player != nullptr ? player->ranking : CurPlayerNum;
  // A Collect side never brings pieces home: its win is its first place.
  const bool finished = IsPlayerFinish || (IsCollect() && ranking == 1);
  lastResult_ = !finished ? "uncompleted" : (ranking == 1 ? "success" : "fail");
  host_->OpenResultForm(ranking, player ? player->getKillNum : 0, player ? player->getHongBaoNum : 0, lastResult_);
  FireGameState(GameState::QuitGame);
  if (GuideComplete()) {
    const std::string name = GetStatGameModeName();
    host_->Report("ReportEndPlay:" + name + ":" + lastResult_);
    host_->Report(lastResult_ == "success" ? "OnCompleted:" + name : "OnFailed:" + name + ":" + lastResult_);
    const int count = readers_->GamePlayCount();
    if (count <= 100) {
      host_->Report(Numbered("Game%03dEnd", count));
      host_->Report("AddGameEndCount");
    }
  }
}

void GameManager::TestPassStage() {
  if (ChessTeamData* player = GetChessTeamDataByTeam(PlayerSelectTeam)) player->ranking = 1;
  DecideMatch();
}

}  // namespace QZ::Main
