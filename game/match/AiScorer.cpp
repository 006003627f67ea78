/*
 * Rates the moves one die offers a computer player and picks among them. Score runs the terms in
 * sequence; they communicate only through the candidate pieces, changing MoveScore and leaving
 * IsMoveOverRewardRoll and IsMoveOverBeSafe for later terms to read. The order therefore matters:
 * the first term overwrites what the previous die left, and both flags must be settled before the
 * terms that use them. Choose reads MoveScore, so it has to follow Score on the same pieces.
 * Candidates are indexes into the pieces vector and must be in range.
 */
#include "game/match/AiScorer.h"

#include "engine/platform/Random.h"
#include "game/match/MatchRules.h"
#include "runtime/log/QZDebug.h"
#include "runtime/util/QZString.h"

namespace QZ::Main {

int AiScorer::LandingSquare(const BoardTopology& board, const MatchChess& chess, int roll) {
  if (chess.InBase()) return board.StartIndex(chess.team);
  const int n = board.LoopCount();
  // The sum wraps at most once, which is enough for a die: on the 52-square loop, square 50 with a
  // 4 gives 54 and lands on 2.
  const int landing = chess.CurMapPosIndex + roll;
  return landing >= n ? landing - n : landing;
}

void AiScorer::Score(const Context& context, int roll, const std::vector<int>& candidates, int level) {
  AiScorer scorer(context);
  scorer.GetRollNumScore(roll, candidates);
  scorer.CheckChessTakeOff(roll, candidates);
  if (level >= 3) {
    scorer.CheckChessCanKill(roll, candidates);
    scorer.CheckChessComplete(roll, candidates);
  }
  if (level >= 4) {
    scorer.CheckChessGetSafe(roll, candidates);
    scorer.CheckChessChase(roll, candidates);
    scorer.CheckChessEscape(roll, candidates);
  }
  if (level >= 5) {
    scorer.CheckChessRisk(roll, candidates);
    scorer.CheckChessLevelSafe(candidates);
  }
  // Last because a capture can still raise the reward flag and reaching the goal can change it.
  // Below level 3 a six sets the flag but earns nothing for it.
  if (level >= 3) scorer.CheckChessCanReward(candidates);
}

int AiScorer::Choose(const std::vector<MatchChess>& pieces, const std::vector<int>& candidates, bool* randomChoice) {
  if (randomChoice != nullptr) *randomChoice = false;
  if (candidates.empty()) return -1;
  int best = candidates.front();
  // Any difference clears allEqual, even a lower score that leaves best alone. Scores 6, 4, 6
  // return the first candidate; 5, 5, 5 go to the draw, and so does a single candidate, which then
  // also reports a random choice.
  bool allEqual = true;
  for (size_t k = 1; k < candidates.size(); ++k) {
    const float score = pieces[static_cast<size_t>(candidates[k])].MoveScore;
    const float bestScore = pieces[static_cast<size_t>(best)].MoveScore;
    if (score > bestScore) {
      best = candidates[k];
      allEqual = false;
    } else if (score < bestScore) {
      allEqual = false;
    }
  }
  if (!allEqual) return best;
  if (randomChoice != nullptr) *randomChoice = true;
  return candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

// ---------------------------------------------------------------- helpers

bool AiScorer::OnLoop(const MatchChess& chess) const {
  return chess.StepNum >= 1 && (context_.collect || chess.StepNum <= context_.board.T());
}

bool AiScorer::IntoHome(const MatchChess& chess, int rollNum) const {
  // StepNum equals T on the last loop square, so with T = 51 a piece at 47 rolling 4 stays out and
  // one at 48 goes in. Also true for a piece already in the column.
  return !context_.collect && chess.StepNum + rollNum > context_.board.T();
}

int AiScorer::Distance(int a, int b) const { return MatchRules::Distance(context_.board.LoopCount(), a, b); }

template <class Visit>
void AiScorer::ForEachEnemy(Visit&& visit) {
  for (MatchChess& e : context_.pieces) {
    if (e.team != context_.team) visit(e);
  }
}

void AiScorer::Log(const MatchChess& chess, const char* label, float value, bool everySide) const {
  if (context_.log || everySide) QZDebug::LogWarning(QZString::Format("{0}{1}{2}", chess.Name(), label, value));
}

// ---------------------------------------------------------------- the term values

float AiScorer::GetKillScore(const MatchChess& bekillChess) {
  const float step = static_cast<float>(bekillChess.StepNum);
  return bekillChess.IsSafe ? step * 0.5f : step;
}

float AiScorer::GetChaseScore(const MatchChess& targetChess) {
  return static_cast<float>(targetChess.StepNum) * kStepFactor;
}

float AiScorer::GetEscapeScore(const MatchChess& escapeChess) {
  return static_cast<float>(escapeChess.StepNum) * kStepFactor;
}

float AiScorer::GetRiskScore(const MatchChess& chess) { return static_cast<float>(chess.StepNum) * -kStepFactor; }

// ---------------------------------------------------------------- the terms

void AiScorer::GetRollNumScore(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    c.MoveScore = static_cast<float>(rollNum);
    c.IsMoveOverRewardRoll = rollNum == 6;
    c.IsMoveOverBeSafe = false;
    Log(c, "获得固定收益", static_cast<float>(rollNum));
  }
}

void AiScorer::CheckChessTakeOff(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (rollNum != 6 || c.StepNum != 0) continue;
    c.MoveScore += GetTakeOffScore();
    Log(c, "获得起飞分数", GetTakeOffScore());
  }
}

void AiScorer::CheckChessCanKill(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (c.StepNum < 1 || (c.StepNum + rollNum > context_.board.T() && !context_.collect)) continue;
    const int landing = Landing(c, rollNum);
    ForEachEnemy([&](const MatchChess& e) {
      // No OnLoop test is needed: the landing is a loop square, while base pieces hold -1 and home
      // columns use indexes above T. Several enemies on the square add up, so steps of 10 and 20
      // give 30.
      if (e.CurMapPosIndex != landing || e.IsSafe) return;
      c.IsMoveOverRewardRoll = true;
      c.MoveScore += GetKillScore(e);
      Log(c, "获得击杀分数", GetKillScore(e));
    });
  }
}

void AiScorer::CheckChessComplete(int rollNum, const std::vector<int>& list) {
  if (context_.collect) return;
  for (int index : list) {
    MatchChess& c = Candidate(index);
    // Only an exact hit counts, such as 54 + 3 with the goal at 57. The flag is assigned,
    // replacing what a capture set, and MoveScore is left alone; the effect comes when
    // CheckChessCanReward reads the flag.
    if (c.StepNum + rollNum != context_.finishStepNum) continue;
    // A six onto the goal loses the six's extra roll.
    c.IsMoveOverRewardRoll = rollNum != 6;
    if (c.IsMoveOverRewardRoll) {
      Log(c, "获得完成分数（奖励骰子）", GetCompleteScore());
    } else {
      Log(c, "损失奖励骰子奖励", GetCompleteScore(), true);
    }
  }
}

void AiScorer::CheckChessGetSafe(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    c.IsMoveOverBeSafe = false;
    bool scored = false;
    if (IntoHome(c, rollNum)) {
      c.IsMoveOverBeSafe = true;
      scored = true;
    } else {
      const int landing = Landing(c, rollNum);
      bool beside = false;
      for (int other : list) {
        if (Candidate(other).CurMapPosIndex == landing) beside = true;
      }
      c.IsMoveOverBeSafe = context_.board.IsStarPoint(landing) || beside;
      // The flag is kept even when nothing is scored, because CheckChessRisk and
      // CheckChessLevelSafe read it: a safe piece moving to a star earns no point yet avoids both
      // penalties.
      scored = c.IsMoveOverBeSafe && !c.IsSafe;
    }
    if (!scored) continue;
    c.MoveScore += GetSafeScore();
    Log(c, "获得进入安全区分数", GetSafeScore());
  }
}

void AiScorer::CheckChessChase(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    const int landing = Landing(c, rollNum);
    ForEachEnemy([&](const MatchChess& e) {
      if (!OnLoop(e) || Distance(landing, e.CurMapPosIndex) > 6) return;
      c.MoveScore += GetChaseScore(e);
      Log(c, "获得追赶分数", GetChaseScore(e));
    });
  }
}

void AiScorer::CheckChessEscape(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (c.IsSafe) continue;
    if (IntoHome(c, rollNum)) {
      // Reaching the column scores once, whatever the enemies do; on the loop the same amount is
      // added per enemy found closer than the roll. A piece in base has StepNum 0 and so gains
      // nothing.
      c.MoveScore += GetEscapeScore(c);
      Log(c, "获得逃离分数", GetEscapeScore(c));
      continue;
    }
    ForEachEnemy([&](const MatchChess& e) {
      if (!OnLoop(e) || Distance(e.CurMapPosIndex, c.CurMapPosIndex) >= rollNum) return;
      c.MoveScore += GetEscapeScore(c);
      Log(c, "获得逃离分数", GetEscapeScore(c));
    });
  }
}

void AiScorer::CheckChessRisk(int rollNum, const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (c.IsMoveOverBeSafe) continue;
    const int landing = Landing(c, rollNum);
    ForEachEnemy([&](const MatchChess& e) {
      // The exemption below needs an unsafe piece: one leaving safety takes the full risk even
      // from an enemy already near.
      if (!OnLoop(e) || Distance(e.CurMapPosIndex, landing) > 6) return;
      // A piece this enemy threatens already takes no new risk from it.
      if (Distance(e.CurMapPosIndex, c.CurMapPosIndex) <= 6 && !c.IsSafe) return;
      // The steps before the move count, once per new threat: at 30 steps, two enemies cost 10.
      c.MoveScore += GetRiskScore(c);
      Log(c, "获得风险分数", GetRiskScore(c));
    });
  }
}

void AiScorer::CheckChessLevelSafe(const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (!c.IsSafe || c.IsMoveOverBeSafe) continue;
    c.MoveScore -= 1.0f;
    Log(c, "获得离开安全分数", -1.0f);
  }
}

void AiScorer::CheckChessCanReward(const std::vector<int>& list) {
  for (int index : list) {
    MatchChess& c = Candidate(index);
    if (!c.IsMoveOverRewardRoll) continue;
    // The flag is a bool, so a six that also captures still earns 3.5 once.
    c.MoveScore += GetRewardRollScore();
    Log(c, "获得奖励骰子分数", GetRewardRollScore());
  }
}

}  // namespace QZ::Main
