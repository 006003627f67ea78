// GameManager: the turn cycle (rolls, legal moves, picks, walks, extra rolls, turn order) and the computer moves.

#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/match/AiScorer.h"
#include "game/match/MatchRules.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

namespace {

bool Contains(const std::vector<int>& list, int chess) { return std::find(list.begin(), list.end(), chess) != list.end(); }

}  // namespace

// ---------------------------------------------------------------- turn cycle

void GameManager::StartRoll() {
  if (!matchOpen_) return;
  // Set before the event goes out, as a listener may react to it at once.
  CanRoll = true;
  FireGameState(GameState::StartRoll);
}

void GameManager::RollLudo(int rollNum1, int rollNum2, bool isLuckyLudo) {
  // Also called by EndTurnStep to play the die left over in double-dice mode, with the used die
  // passed as 0. Two zeros mean there is nothing to play.
  if (!matchOpen_ || (rollNum1 == 0 && rollNum2 == 0)) return;
  const ChessTeam c = CurRollTeam;
  CurDice1Num = rollNum1;
  CurDice2Num = rollNum2;
  if (!IsOpenDoubleDice) {
    // The streak counts only in single-die mode. A lucky six neither extends nor breaks it, while
    // any other number resets it: 6, 6, 6 forfeits the third roll, but 6, 4, 6 leaves the streak
    // at 1.
    if (rollNum1 == 6 && !isLuckyLudo)
      ++roll6Num;
    else if (rollNum1 != 6)
      roll6Num = 0;
    if (roll6Num >= 3) {
      Notice(MatchNotice::ForceShowEmoji, ShowEmojiData::Create(c, EmojiType::DaKu));
      CurDice1Num = 0;
      CurDice2Num = 0;
      // Goes straight to ChangeCurRollTeam, not through EndTurnStep, so an extra roll still
      // pending is dropped as well.
      MatchTimer(ThirdSixTime, [this] { ChangeCurRollTeam(); });
      return;
    }
  }
  if (rollNum1 == 6 || rollNum2 == 6) Emoji(EmojiEventType::Get6, c, {});
  if (roll6Num == 2) Emoji(EmojiEventType::Double6, c, GetOtherTeam(c, true));
  // One die earns an extra roll with a 6, two dice only with 6 and 6. A leftover die replayed as
  // (6, 0) therefore earns nothing. CanRewardRoll is a flag, so extra rolls do not add up.
  if ((!IsOpenDoubleDice || rollNum2 == 6) && CurDice1Num == 6 && !CanRewardRoll) {
    CanRewardRoll = true;
    if (IsPlayerTeam(c)) Shake();
  }

  const bool collect = IsCollect();
  TeamChess_CanSelect1 = MatchRules::Candidates(LudoChesses, c, CurDice1Num, collect, FinishStepNum);
  TeamChess_CanSelect2 = MatchRules::Candidates(LudoChesses, c, CurDice2Num, collect, FinishStepNum);
  if (TeamChess_CanSelect1.empty() && TeamChess_CanSelect2.empty()) {
    CurDice2Num = 0;
    // Zeroed dice and a used-dice count of 2 keep EndTurnStep from replaying a die. CanRewardRoll
    // is left alone, so a 6 without a legal move can still lead to another roll.
    CurUseDiceNum = 2;
    CurDice1Num = 0;
    QZDebug::LogWarning("测试骰子 没有可以走的,跳过");
    ChangeRollTimer = MatchTimer(ChangeRollTime, [this] { NoMoveStep(); });
    return;
  }
  if (IsPlayerTeam(c)) playerNoOperationNum = 0;
  if (TeamChess_CanSelect1.size() == 1 && TeamChess_CanSelect2.empty()) {
    // The die is saved and zeroed before OnSelect, because the host may finish the whole walk
    // inside that call. EndTurnStep would otherwise see the die as unused and play it again.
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
    // The turn now rests until PlayerPick accepts a choice or AiSelectRollNum takes over.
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

// die refers to the member itself, so zeroing it marks that die as used. The other die stays for
// EndTurnStep, which computes its candidates again after this move.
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
  // Blocks further picks by the player or the computer until the walk is reported done or the turn
  // ends.
  moveInFlight_ = true;
  OnChessSelect();
  MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  std::vector<int> path;
  // Leaving base takes the whole 6: the path is the start square alone, not six squares.
  if (rollNum == 6 && piece.StepNum == 0) {
    path.push_back(board_->StartIndex(piece.team));
  } else {
    path = GetChessPathByRoll(chess, rollNum);
  }
  piece.BeKillRollNum1 = 0;
  piece.BeKillRollNum2 = 0;
  // Set before WalkChess, since the host may report the first square from inside the call.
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
  // Read before Step overwrites it; the square just left is needed further down.
  const int left = piece.CurMapPosIndex;
  MatchRules::Step(piece, squareIndex, IsCollect(), LoopStepNum);
  // A piece leaving base also arrives at step 1, but from square -1. Requiring left >= 0 singles
  // out a completed lap.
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
  // A piece finishes only by standing exactly on FinishStepNum. In Collect mode pieces go round
  // the loop and do not finish this way.
  if (!IsCollect() && piece.StepNum == FinishStepNum) {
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
  // Only turns without a move while the player has a piece in base are counted. At the third one
  // the lucky die is offered, unless auto-play or the AI test is on; RollLudo resets the count as
  // soon as the player can move.
  if (IsPlayerTeam(CurRollTeam) && playerHasBase) {
    ++playerNoOperationNum;
    if (playerNoOperationNum >= 3 && !readers_->IsOpenAiTest() && !IsOpenAuto) {
      playerNoOperationNum = 0;
      const ChessTeam team = CurRollTeam;
      // Shared by all copies of the callback, so only the first answer counts and a second one
      // cannot end the turn again.
      auto answered = std::make_shared<bool>(false);
      host_->OfferLuckyDice([this, team, answered](bool used) {
        if (*answered || !matchOpen_) return;
        *answered = true;
        if (used) {
          // The turn is not ended here: the host is expected to follow this notice with the lucky
          // roll.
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
  // Plays the second die once. After a roll of 3 and 5 with the 3 used, the dice are 0 and 5 and
  // the count is 0, so it becomes 1 and RollLudo(0, 5) runs. At the next call the count of 1 stops
  // a further replay.
  if (IsOpenDoubleDice && CurUseDiceNum <= 0 && (CurDice1Num != 0 || CurDice2Num != 0)) {
    QZDebug::LogWarning("使用另一个骰子");
    ++CurUseDiceNum;
    RollLudo(CurDice1Num, CurDice2Num, false);
    return;
  }
  const ChessTeamData* side = GetChessTeamDataByTeam(team);
  // A side that has just finished loses its extra roll, as it has nothing left to move.
  if (!CanRewardRoll || (side != nullptr && side->isTeamFinish)) {
    QZDebug::LogWarning("轮到下一个人");
    CurUseDiceNum = 0;
    CanRewardRoll = false;
    ChangeCurRollTeam();
    return;
  }
  CurUseDiceNum = 0;
  QZDebug::LogWarning("再roll一次");
  // Spent before StartRoll, so the coming roll can earn a new one; RollLudo and GrantRewardRoll
  // both skip a flag already set.
  CanRewardRoll = false;
  StartRoll();
}

void GameManager::ChangeCurRollTeam() {
  if (!matchOpen_) return;
  FireGameState(GameState::CancelTimer);
  roll6Num = 0;
  CanRewardRoll = false;
  // An empty side list also counts as finished here, so count is at least 1 in the search below.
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
  // If the current side is not in the list, the search begins at index 0, because (count - 1 + 1)
  // % count is 0.
  const size_t from = current == ChessTeamDatas.end() ? count - 1 : static_cast<size_t>(current - ChessTeamDatas.begin());
  // Running k up to count includes the current side, so the last unfinished side keeps getting
  // turns. With Blue, Red, Green, Yellow, Red to move and Green finished, k = 1 skips Green and k
  // = 2 picks Yellow.
  for (size_t k = 1; k <= count; ++k) {
    const ChessTeamData& side = ChessTeamDatas[(from + k) % count];
    // Counted before the finished check, so rounds still advance after the starting side is done.
    // The equality test below lets double dice switch on at one round only.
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
  // A second reason for an extra roll in the same turn, such as a 6 already rolled, adds neither a
  // roll nor a vibration.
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
  // With both dice playable, each is taken about half the time. The other one is played later
  // through EndTurnStep.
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
  const bool playerSide = IsPlayerTeam(CurRollTeam);
  // Score leaves its result in the MoveScore of the pieces, where Choose then reads it, so the
  // order of the two calls matters.
  AiScorer::Score({*board_, LudoChesses, CurRollTeam, IsCollect(), FinishStepNum, playerSide}, rollNum, candidates,
                  level);
  bool randomChoice = false;
  const int chosen = AiScorer::Choose(LudoChesses, candidates, &randomChoice);
  if (playerSide) {
    for (int chess : candidates) {
      const MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
      QZDebug::LogWarning(QZString::Format("{0}移动收益={1}", piece.Name(), piece.MoveScore));
    }
    QZDebug::LogWarning(randomChoice ? std::string("随机选择")
                                     : "选择了" + LudoChesses[static_cast<size_t>(chosen)].Name());
  }
  // Set before the thinking delay, so no other pick can start while the timer runs. The callback
  // keeps its own copy of the roll because the die was already zeroed.
  moveInFlight_ = true;
  AiMoveTimer.Cancel();
  AiMoveTimer = MatchTimer(AiThinkTime, [this, chosen, rollNum] {
    Notice(MatchNotice::RefreshDice);
    OnSelect(chosen, rollNum);
  });
}

}  // namespace QZ::Main
