// GameManager: match setup (sides, computer levels, pieces), the match start and closing.

#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/match/BoardConstants.h"
#include "game/match/EmojiManager.h"
#include "game/match/GameManagerDetail.h"
#include "game/match/MapLogic.h"
#include "game/match/MatchRules.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Main {

using detail::Numbered;

namespace {

// Labels for the level log written by GameBegin. A value outside the four colours comes out as
// "Last".
const char* TeamName(ChessTeam team) {
  switch (team) {
    case ChessTeam::Blue: return "Blue";
    case ChessTeam::Red: return "Red";
    case ChessTeam::Green: return "Green";
    case ChessTeam::Yellow: return "Yellow";
    default: return "Last";
  }
}

}  // namespace

// ---------------------------------------------------------------- setup

void GameManager::SetGameData(const CreateGameData& request, const std::vector<int>* aiLevels) {
  // A match is set up in this order: SetGameData, CreateGame, SetCurMap, then GameBegin once all
  // pieces are shown. The candidate lists are emptied here because they hold indices into the
  // pieces of the previous match.
  TeamChess_CanSelect1.clear();
  TeamChess_CanSelect2.clear();
  CurMapSize = request.mapSize;
  CurGameMode = request.gameMode;
  PlayerSelectTeam = request.selectTeam;
  CurPlayerNum = request.playerNum;
  CurChessNum = request.chessNum;
  // The pot holds one bet per player: a bet of 100 with 4 players gives 400.
  CurBetMoney = request.betNum * request.playerNum;
  ChessTeamDatas.clear();
  host_->Report("Roles:n:" + std::to_string(CurPlayerNum));

  FinishStepNum = BoardConstants::FinishStepNum(CurMapSize);
  LoopStepNum = BoardConstants::LoopStepNum(CurMapSize);
  TurnToDestinationStepNum = BoardConstants::TurnToDestinationStepNum(CurMapSize);
  DestinationStepNum = BoardConstants::DestinationStepNum(CurMapSize);
  MaxHongBaoNum = CurMapSize == MapSize::Normal ? 6 : 3;
  MaxBoxNum = CurMapSize == MapSize::Normal ? 4 : 2;

  if (readers_->BigWithdrawCost() <= 0.0)
    QZDebug::LogWarning("SetGameData: the big withdrawal's cost is not known; "
                        "the levels and dice of this match leave the balance out");

  // SetCurMap tests stage_, not the game mode, when it places the pieces. A row kept from an
  // earlier stage match would give an ordinary match that stage's start positions.
  stage_.reset();
  if (CurGameMode == GameMode::Stage) {
    // The index runs on across all sides while CreateChess reads the start list, so it is rewound
    // once per match and not once per side.
    chessStartPosIndex = 0;
    stage_ = readers_->CurStage();
    if (!stage_) {
      QZDebug::LogError("SetGameData: Stage match without a current stage row");
      return;
    }
    CreateSides(&*stage_);
    // Levels go to the computer sides in list order, and the player's side uses up no entry. With
    // sides Blue (player), Red, Green and AiLevels {2, 5}, Red gets 2 and Green 5.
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
  // This test comes first, so levels passed by the caller are ignored once the balance reaches the
  // mark: the player's side gets 1 and every other side 6.
  if (BalanceReaches(0.8)) {
    for (ChessTeamData& side : ChessTeamDatas) side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? 1 : 6;
  } else if (aiLevels != nullptr && aiLevels->size() == 3) {
    // The read below has no bounds check. It relies on the list holding exactly three entries and
    // on CreateSides(nullptr) making at most four sides, one of them the player's.
    size_t next = 0;
    for (ChessTeamData& side : ChessTeamDatas) {
      side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? PlayerAutoAiLevel : (*aiLevels)[next++];
    }
  } else {
    SetAiLevel();
  }
}

// The order built here is the turn order, since ChangeCurRollTeam walks ChessTeamDatas from front
// to back. For a stage, CurPlayerNum must not exceed one plus the number of AiColors:
// AllChessShown waits for CurPlayerNum times CurChessNum pieces, and the match would not begin.
void GameManager::CreateSides(const MatchReaders::StageSetup* stage) {
  std::vector<ChessTeam> teams;
  if (stage != nullptr) {
    teams.push_back(ChessTeam::Blue);
    for (int color : stage->AiColors) teams.push_back(static_cast<ChessTeam>(color));
  } else if (CurPlayerNum == 1) {
    teams = {PlayerSelectTeam};
  } else if (CurPlayerNum == 2) {
    // Two players come in fixed pairs, Red with Yellow or Blue with Green. The list order does not
    // depend on which of the two the player chose.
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
  // With no game played yet, every computer side gets level 1, ahead of any mode or balance rule.
  if (readers_->GamePlayCount() == 0) {
    for (ChessTeamData& side : ChessTeamDatas) side.teamAiLevel = IsPlayerTeam(side.chessTeam) ? PlayerAutoAiLevel : 1;
    return;
  }
  // These modes draw no levels here, so the sides keep the value they were constructed with.
  if (CurGameMode == GameMode::Stage || CurGameMode == GameMode::Collect) return;
  std::vector<int> levels = CurGameMode == GameMode::Local ? GetLocalGameAiLevel() : GetOnlineGameAiLevel();
  // Only entries already in the list are replaced. A list left short by missed draws stays short,
  // and the loop below logs an error for each computer side without a level.
  if (BalanceReaches(0.5)) std::fill(levels.begin(), levels.end(), 6);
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

// Picks a row by running total. With probabilities 0.2, 0.5, 0.3 and r = 0.6, the sum is 0.2 (too
// low), then 0.7, so the second row's level is returned. When the rows add up to less than r, the
// result is -1 and callers must skip it.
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
  // Only a four-player match uses the stored list; any other count gets the single two-player
  // level.
  if (CurPlayerNum != 4) return {readers_->Local2PAiLevel()};
  // The stored list grows to three entries; a draw that reaches no row adds nothing.
  for (int draw = 0; draw < 3 && readers_->LocalAiLevel().size() <= 2; ++draw) {
    const int level = DrawLevel(true);
    if (level >= 0) readers_->SetLocalAiLevel(level);
  }
  return readers_->LocalAiLevel();
}

// Draws afresh on each call, unlike the local list, which is kept by the readers. A draw of -1
// shortens the result, and a two-player match uses just the first entry.
std::vector<int> GameManager::GetOnlineGameAiLevel() {
  std::vector<int> levels;
  for (int draw = 0; draw < 3; ++draw) {
    const int level = DrawLevel(false);
    if (level >= 0) levels.push_back(level);
  }
  return levels;
}

// Needs SetGameData first: the board depends on CurMapSize and the map's turn on PlayerSelectTeam.
void GameManager::CreateGame() {
  // A custom board is used only if its size matches the requested map; otherwise the standard
  // board of that size is taken.
  board_ = customBoard_ && customBoard_->Size() == CurMapSize ? *customBoard_ : BoardTopology::Standard(CurMapSize);
  hongBao_.assign(static_cast<size_t>(board_->SquareCount()), false);
  box_.assign(static_cast<size_t>(board_->SquareCount()), false);
  LudoChesses.clear();
  chessShown_.clear();
  LudoMap = nullptr;
  begun_ = false;
  matchOpen_ = true;
  resultShown_ = false;
  decidedCount_ = 0;
  moveInFlight_ = false;
  pendingShieldVictim_ = -1;
  lastResult_.clear();
  // Must stay last. The host may answer ShowMap at once with SetCurMap, which accepts a board only
  // when the match is open, has not begun and has no pieces.
  CreateMap();
}

void GameManager::CreateMap() {
  // The map turns a quarter per enum step and props turn back by the same angle. An enum value of
  // 1 gives 90 degrees for the map and -90 for props, so the two cancel out.
  const float degrees = 90.0f * static_cast<float>(static_cast<int>(PlayerSelectTeam) % 4);
  mapQuaternion = Engine::Quaternion::Euler(0.0f, 0.0f, degrees);
  propQuaternion = Engine::Quaternion::Euler(0.0f, 0.0f, -degrees);
  host_->ShowMap(*this);
}

void GameManager::SetCurMap(MapLogic* mapLogic) {
  // Accepts one board per match. After the first call the pieces exist, so a second call cannot
  // create them twice.
  if (!matchOpen_ || begun_ || !LudoChesses.empty()) {
    QZDebug::LogError("SetCurMap: no match waits for its board");
    return;
  }
  LudoMap = mapLogic;
  // A piece that reports while the others are still being created must not
  // begin the match before the capture hints are cleared below.
  creatingChess_ = true;
  // Side order fixes the piece order, and with it the ids and the stage start entries: with 4
  // pieces per side, the second side holds ids 5 to 8.
  for (const ChessTeamData& side : ChessTeamDatas) CreateChess(side.chessTeam, CurChessNum, stage_ ? &*stage_ : nullptr);
  creatingChess_ = false;
  HideCanKillPath();
  // Covers pieces that reported during creation, when OnChessShow only marked them. If some are
  // still missing, the last OnChessShow begins the match instead.
  if (AllChessShown()) GameBegin();
}

void GameManager::OnChessShow(int chess) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(chessShown_.size())) {
    QZDebug::LogError("OnChessShow: piece " + std::to_string(chess) + " is none of the match's");
    return;
  }
  // Reporting a piece twice does no harm: the flag is set again, and begun_ prevents a second
  // start.
  chessShown_[static_cast<size_t>(chess)] = true;
  if (!creatingChess_ && AllChessShown()) GameBegin();
}

// Turns true once at most, because begun_ makes it false from then on. The count matters as well
// as the flags: when only some pieces exist, all of them may already be shown.
bool GameManager::AllChessShown() const {
  if (begun_ || ChessTeamDatas.empty()) return false;
  if (static_cast<int>(LudoChesses.size()) < CurPlayerNum * CurChessNum) return false;
  return std::all_of(chessShown_.begin(), chessShown_.end(), [](bool shown) { return shown; });
}

void GameManager::CreateChess(ChessTeam team, int chessNum, const MatchReaders::StageSetup* stage) {
  const int t = TurnToDestinationStepNum;
  const int start = board_->StartIndex(team);
  for (int i = 0; i < chessNum; ++i) {
    MatchChess chess;
    // The id counts from 1, while the host calls and candidate lists use the index from 0.
    chess.id = static_cast<int>(LudoChesses.size()) + 1;
    chess.team = team;
    bool placed = false;
    if (stage != nullptr && !stage->Startpos.empty()) {
      // Every piece reads its own entry; -1 or -2 keeps that piece in base.
      const size_t slot = static_cast<size_t>(chessStartPosIndex++);
      if (slot >= stage->Startpos.size()) {
        QZDebug::LogError("CreateChess: the stage start list has no entry for piece " + std::to_string(slot));
      } else if (const int e = stage->Startpos[slot]; e != -1 && e != -2 && board_->HasSquare(e)) {
        // Converts a square to the number of steps walked by this side, where the start square is
        // step 1. Squares above t belong to the home column: with t = 20, the second square of the
        // column has k = 1 and gives step 22. A square not found there has k = -1 and gives t.
        int stepNum = 0;
        if (e > t) {
          const auto& column = board_->HomeColumn(team);
          const auto it = std::find(column.begin(), column.end(), e);
          const int k = it == column.end() ? -1 : static_cast<int>(it - column.begin());
          stepNum = t + k + 1;
        } else if (e < start) {
          // The walk has wrapped past square 0. With t = 20 and start = 6, square 20 gives step 15
          // by the branch below, and square 0 gives 20 + 0 - 6 + 2 = 16, so the count continues
          // without a gap.
          stepNum = t + e - start + 2;
        } else {
          stepNum = e - start + 1;
        }
        chess.ReSetChessData(stepNum, e, false, false);
        placed = true;
      }
    } else if (stage == nullptr && i < 2 && GuideComplete()) {
      // Outside stages, once the guide is complete, the first two pieces of each side begin on the
      // start square at step 1. The rest stay in base.
      chess.ReSetChessData(1, start, false, true);
      placed = true;
    }
    // Step 0 and square -1 mean "in base". This is also the fallback for a missing entry or a
    // square the board does not have.
    if (!placed) chess.ReSetChessData(0, -1, false, false);
    LudoChesses.push_back(chess);
    // Both lists must grow before ShowChess: the host may report the piece from inside that call,
    // and OnChessShow rejects an index beyond chessShown_.
    chessShown_.push_back(false);
    host_->ShowChess(*this, static_cast<int>(LudoChesses.size()) - 1);
  }
}

void GameManager::GameBegin() {
  // Set first, so that a piece reporting again from here on cannot begin the match a second time.
  begun_ = true;
  // Two pieces of a side may share its start square from the outset, so each start square is
  // arranged before play.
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
  // The opening round is number 1. ChangeCurRollTeam adds one whenever the turn order reaches
  // StartTeam.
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
    // Here the first side of the list opens, even if the player is the other one: a player who
    // chose Yellow in a two-player match waits for Red.
    default: CurRollTeam = twoRedYellow ? ChessTeam::Red : ChessTeam::Blue; break;
  }
  // Marks where a round starts and must equal the opening side, or the round count that switches
  // on double dice would be shifted.
  StartTeam = CurRollTeam;
  if (CurGameMode == GameMode::Stage || CurGameMode == GameMode::Collect) {
    MatchRules::InitSafeAndFinish(*board_, LudoChesses, FinishStepNum);
    // Pieces of a stage may start on any square, not just the start squares handled above, so the
    // square of each piece is checked.
    for (size_t i = 0; i < LudoChesses.size(); ++i) CheckChessOverlap(LudoChesses[i].CurMapPosIndex);
  }
  // Comes last because the host may start the first roll from here, and that needs CurRollTeam and
  // the cleared counters.
  host_->OpenGameForm();
}

void GameManager::CloseGame() {
  // Timers go before the pieces do, since their callbacks hold piece indices. Clearing matchOpen_
  // then makes late reports from the host, such as a step or a finished walk, return without
  // effect.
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

}  // namespace QZ::Main
