// GameManager: what happens where a piece lands (captures, shield offer, returns, layout, capture hints).

#include "game/match/GameManager.h"

#include "game/match/MatchRules.h"

namespace QZ::Main {

// ---------------------------------------------------------------- landing

void GameManager::OnChessMoveOver(int chess) {
  // Captures come first, then the pick-up, and the turn ends last. A shield question or a tutorial
  // reward suspends that last step until its answer arrives.
  if (!matchOpen_) return;
  MatchChess& moved = LudoChesses[static_cast<size_t>(chess)];
  const ChessTeam team = moved.team;
  // Step 1 is the start square, so a piece that has just come out makes no star sound.
  if (moved.StepNum != 1 && moved.CurMapPosIndex <= TurnToDestinationStepNum &&
      board_->IsStarPoint(moved.CurMapPosIndex))
    host_->PlaySound(27);
  // Has to run before the victims are looked up, so that the search works on safety flags that
  // match this landing.
  MatchRules::RefreshTeamSafety(*board_, LudoChesses, team);
  for (int victim : MatchRules::CaptureVictims(*board_, LudoChesses, chess)) CheckChessKill(victim);
  const bool picked = CheckGetHongBaoOrBox(chess);
  // Taking a pick-up calls out to the host, so the match may have closed in between.
  if (!matchOpen_) return;
  if (pendingShieldVictim_ >= 0) {
    IsCheckKillPlayer = true;
    const int victim = pendingShieldVictim_;
    // The flag is shared by the copies of the callback. ResolveShield alone would not stop a
    // repeated answer if the same piece had become the pending victim again in a later offer.
    auto answered = std::make_shared<bool>(false);
    host_->OfferShield(victim, [this, victim, answered](bool used) {
      if (*answered) return;
      *answered = true;
      ResolveShield(victim, used);
    });
    return;
  }
  // In the tutorial the player's pick-up holds the turn: the piece waits in guideChess until
  // OnGuideStep ends it. A granted extra roll skips the wait.
  if (IsPlayerTeam(team) && picked && IsPlayerTeam(CurRollTeam) && !GuideComplete() && !CanRewardRoll) {
    guideChess = chess;
    return;
  }
  TurnOver(chess);
}

// Only the player's own pieces, and only without auto play, get the shield question; other victims
// are captured immediately.
void GameManager::CheckChessKill(int chess) {
  const bool playerVictim = IsPlayerTeam(LudoChesses[static_cast<size_t>(chess)].team);
  if (playerVictim && !IsOpenAuto) {
    // One shield question per landing; the other victims are taken at once.
    if (pendingShieldVictim_ < 0) pendingShieldVictim_ = chess;
  } else {
    KillChess(chess);
  }
}

void GameManager::ResolveShield(int victim, bool used) {
  // An answer is dropped when the match has closed or another piece is pending. The victim is then
  // cleared before TurnOver, so the next landing starts with no open question.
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
  // The path is read from the victim's step count and square, so it must be built before the reset
  // below overwrites both.
  std::vector<int> back = GetChessBackToStartPath(chess);
  if (toBase) {
    victim.ReSetChessData(0, -1, false, false);
  } else {
    // In Collect mode a captured piece goes back to its start square as a safe piece at step 1,
    // not to its base.
    victim.StepNum = 1;
    victim.IsSafe = true;
    victim.CurMapPosIndex = board_->StartIndex(victim.team);
  }
  GrantRewardRoll();
  // The capture counts for the side whose turn it is.
  if (ChessTeamData* side = GetChessTeamDataByTeam(CurRollTeam)) side->getKillNum += 1;
  host_->ReturnChess(*this, chess, back, toBase);
}

void GameManager::OnChessReturned(int chess) {
  if (!matchOpen_ || chess < 0 || chess >= static_cast<int>(LudoChesses.size())) return;
  const int square = LudoChesses[static_cast<size_t>(chess)].CurMapPosIndex;
  // A piece back in its base stands on no square, so only a Collect piece goes on to take a
  // pick-up and share out its start square.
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
    // Steps backwards and wraps from square 0 to the last loop square. A piece at square 1 with
    // StepNum 3 and a last square of 51 gives 1, 0, 51: the current square first, the start square
    // last.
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
  // Each piece gets the number of pieces sharing the square and its own place among them, in
  // LudoChesses order; two pieces get places 0 and 1 of 2.
  for (size_t j = 0; j < here.size(); ++j) {
    host_->LayoutChess(here[j], squareIndex, static_cast<int>(here.size()), static_cast<int>(j));
  }
}

void GameManager::ShowCanKillPath(int rollNum1, int rollNum2) {
  // The hint lists are only appended to, so HideCanKillPath has to run between rolls or the older
  // hints remain.
  const int n = board_->LoopCount();
  const auto hints = [&](int v, const std::vector<int>& list, bool die1) {
    if (v <= 0) return;
    for (int c : list) {
      MatchChess& candidate = LudoChesses[static_cast<size_t>(c)];
      // Skips pieces not yet on the board and moves that would leave the loop: step 49 plus 3 is
      // 52, past the limit of 51. Collect pieces stay on the loop, so the limit does not apply to
      // them.
      if (candidate.StepNum <= 0 || !(candidate.StepNum + v <= TurnToDestinationStepNum || IsCollect())) continue;
      const int target = (candidate.CurMapPosIndex + v) % n;
      for (size_t j = 0; j < LudoChesses.size(); ++j) {
        const MatchChess& other = LudoChesses[j];
        if (other.CurMapPosIndex != target || other.team == candidate.team || other.IsSafe) continue;
        showBeKilledChess.push_back(static_cast<int>(j));
        (die1 ? candidate.BeKillRollNum1 : candidate.BeKillRollNum2) = v;
        // Adds just the squares in between: a 4 from square 10 marks 11, 12 and 13, and a 1 marks
        // none.
        for (int s = 1; s < v; ++s) showKillPathMaps.push_back((candidate.CurMapPosIndex + s) % n);
      }
    }
  };
  hints(rollNum1, TeamChess_CanSelect1, true);
  hints(rollNum2, TeamChess_CanSelect2, false);
  if (!showBeKilledChess.empty()) host_->ShowCaptureHints(showBeKilledChess, showKillPathMaps);
}

void GameManager::HideCanKillPath() {
  // The host is told only when there are hints to remove, and before the lists are emptied.
  if (!showBeKilledChess.empty() || !showKillPathMaps.empty()) host_->HideCaptureHints();
  showKillPathMaps.clear();
  showBeKilledChess.clear();
}

}  // namespace QZ::Main
