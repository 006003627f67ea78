#pragma once

#include <string>
#include <vector>

#include "game/match/BoardTopology.h"
#include "game/match/MatchChess.h"

namespace QZ::Main {

// The computer players' move scores: the terms a level allows, applied in
// their fixed order to every candidate of one die, and the choice among them.
// Each term runs over the whole candidate list. In Collect mode there is no
// home column: every piece on the board is on the loop, no move reaches a
// goal and none ends in a home column.
class AiScorer {
 public:
  static constexpr float kTakeOffScore = 10.0f;
  static constexpr float kSafeScore = 1.0f;
  static constexpr float kRewardRollScore = 3.5f;
  static constexpr float kStepFactor = 0.16666667f;

  struct Context {
    const BoardTopology& board;
    std::vector<MatchChess>& pieces;
    ChessTeam team;  // the side whose candidates these are
    bool collect = false;
    int finishStepNum = 0;
    bool log = false;  // the player's own side (auto-play): every term writes its line
  };

  explicit AiScorer(const Context& context) : context_(context) {}

  // Writes MoveScore, IsMoveOverRewardRoll and IsMoveOverBeSafe of every
  // candidate with the terms of `level`, in their order.
  static void Score(const Context& context, int roll, const std::vector<int>& candidates, int level);

  // The candidate with the strictly highest score (ties keep the earlier one);
  // one drawn at random when all scores are equal (then *randomChoice is set).
  // -1 for an empty list.
  static int Choose(const std::vector<MatchChess>& pieces, const std::vector<int>& candidates,
                    bool* randomChoice = nullptr);

  // The loop square the candidate lands on with `roll`; a take-off lands on
  // its start square.
  static int LandingSquare(const BoardTopology& board, const MatchChess& chess, int roll);

  // ---- the terms ----
  void GetRollNumScore(int rollNum, const std::vector<int>& list);
  void CheckChessTakeOff(int rollNum, const std::vector<int>& list);
  void CheckChessCanKill(int rollNum, const std::vector<int>& list);
  void CheckChessComplete(int rollNum, const std::vector<int>& list);
  void CheckChessGetSafe(int rollNum, const std::vector<int>& list);
  void CheckChessChase(int rollNum, const std::vector<int>& list);
  void CheckChessEscape(int rollNum, const std::vector<int>& list);
  void CheckChessRisk(int rollNum, const std::vector<int>& list);
  void CheckChessLevelSafe(const std::vector<int>& list);
  void CheckChessCanReward(const std::vector<int>& list);

  // ---- the term values ----
  static float GetKillScore(const MatchChess& bekillChess);
  static float GetTakeOffScore() { return kTakeOffScore; }
  static float GetSafeScore() { return kSafeScore; }
  static float GetRewardRollScore() { return kRewardRollScore; }
  static float GetChaseScore(const MatchChess& targetChess);
  static float GetEscapeScore(const MatchChess& escapeChess);
  static float GetRiskScore(const MatchChess& chess);
  static float GetCompleteScore() { return 0.0f; }

 private:
  MatchChess& Candidate(int index) { return context_.pieces[static_cast<size_t>(index)]; }
  // On the shared loop: 1 <= StepNum <= T, or anywhere on the board in Collect mode.
  bool OnLoop(const MatchChess& chess) const;
  // The move ends in the home column (never in Collect mode).
  bool IntoHome(const MatchChess& chess, int rollNum) const;
  int Landing(const MatchChess& chess, int rollNum) const { return LandingSquare(context_.board, chess, rollNum); }
  int Distance(int a, int b) const;
  template <class Visit>
  void ForEachEnemy(Visit&& visit);
  // The term's line: piece name, label, value.
  void Log(const MatchChess& chess, const char* label, float value, bool everySide = false) const;

  Context context_;
};

}  // namespace QZ::Main
