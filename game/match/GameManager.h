#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/timer/Timer.h"
#include "game/match/BoardTopology.h"
#include "game/match/ChessTeamData.h"
#include "game/match/CreateGameData.h"
#include "game/match/MatchChess.h"
#include "game/match/MatchHost.h"
#include "game/match/MatchReaders.h"
#include "runtime/core/QZInstance.h"

namespace QZ::Main {

// The match engine: holds the one running match, draws the dice, finds the
// legal moves, moves and captures pieces, grants extra rolls, drives the
// computer players, keeps the turn order and the ranking. Presentation and
// the rest of the game are reached through MatchHost and MatchReaders.
class GameForm;
class MapLogic;

class GameManager : public QZ::QZInstance<GameManager> {
 public:
  // ---- wiring ----
  void SetHost(std::shared_ptr<MatchHost> host);
  void SetReaders(std::shared_ptr<MatchReaders> readers);
  MatchHost& Host() { return *host_; }
  MatchReaders& Readers() { return *readers_; }
  // The board of the next match; the shipped layout of the map size when none is given.
  void SetBoard(std::optional<BoardTopology> board) { customBoard_ = std::move(board); }
  const BoardTopology& Board() const { return *board_; }

  // ---- setup and close ----
  void SetGameData(const CreateGameData& createGameData, const std::vector<int>* aiLevels = nullptr);
  // Starts the match: the board is shown (CreateMap), the board's report
  // (SetCurMap) shows the pieces, and the last piece's report (OnChessShow)
  // begins the match. Without a presentation the chain runs at once.
  void CreateGame();
  void CreateMap();
  // The shown board; null when the match plays without one.
  void SetCurMap(MapLogic* mapLogic);
  void OnChessShow(int chess);
  void CloseGame();
  bool IsMatchOpen() const { return matchOpen_; }
  int GetTaskOffDataByTeam(ChessTeam team) const { return board_ ? board_->StartIndex(team) : -1; }

  // ---- lookups ----
  ChessTeamData* GetChessTeamDataByTeam(ChessTeam team);
  bool IsTeamActive(ChessTeam team) const;
  Engine::Color GetColorByTeam(ChessTeam team) const;
  std::vector<ChessTeam> GetOtherTeam(ChessTeam team, bool isAi) const;
  bool IsMapPointEmpty(int squareIndex) const;
  std::string GetStatGameModeName() const;
  bool IsHongBaoPoint(int squareIndex) const { return Flag(hongBao_, squareIndex); }
  bool IsBoxPoint(int squareIndex) const { return Flag(box_, squareIndex); }
  const std::vector<int>& ShowBeKilledChess() const { return showBeKilledChess; }

  // ---- dice ----
  int GetRollNum();
  int GetBuffRollNum(ChessTeam team);
  int GetRollNumByTable();
  int GetChessNearestEndDis(ChessTeam team) const;
  int GetChessA2ChessBDistance(int a, int b) const;

  // ---- turn cycle ----
  void StartRoll();
  void RollLudo(int rollNum1, int rollNum2, bool isLuckyLudo);
  void PlayerMoveChess(int rollNum, int chess);
  void PlayerDice1MoveChess(int rollNum, int chess);
  void PlayerDice2MoveChess(int rollNum, int chess);
  bool IsChessCanSelect(int chess) const;
  std::vector<int> GetChessPathByRoll(int chess, int rollNum) const;
  void TurnOver(int chess);
  // Ends the tutorial turn that waits for its reward dialog. The waiting
  // piece is used once: a later call (a second dialog, or a pick-up whose
  // turn did not wait) ends no turn.
  void OnGuideStep() { TurnOver(std::exchange(guideChess, -1)); }
  void ChangeCurRollTeam();
  void GetRewardRoll() { GrantRewardRoll(); }
  void Shake();

  // ---- computer players ----
  void AiSelectRollNum();
  void AiMoveChess(int rollNum, const std::vector<int>& candidates);
  int GetCurTeamAiLevel() const;

  // ---- piece reports (from the presentation) ----
  void OnChessStepped(int chess, int squareIndex);
  void OnChessWalkDone(int chess);
  void OnChessReturned(int chess);

  // ---- landing ----
  void OnChessMoveOver(int chess);
  // A lone enemy piece on the landing square (a block of two or more is never
  // captured): taken at once, or the player is asked about a shield first.
  void CheckChessKill(int chess);
  void KillChess(int chess);
  void CheckChessOverlap(int squareIndex);
  std::vector<int> GetChessBackToStartPath(int chess) const;
  void ShowCanKillPath(int rollNum1, int rollNum2);
  void HideCanKillPath();

  // ---- pick-ups and Collect ----
  void RefreshHongBaoAndBox();
  void ClearHongBaoAndBox();
  // Lays a red packet or a box on a loop square.
  void PlacePickUp(int squareIndex, bool isBox);
  bool CheckGetHongBaoOrBox(int chess);
  void CollectGameEnd(ChessTeam team);

  // ---- match end ----
  void OnChessFinsih(int chess);
  void ShowResultForm();
  void TestPassStage();
  // How often the match was decided (GetBet) and closed with a result: once each.
  int DecidedCount() const { return decidedCount_; }
  bool IsMatchDecided() const { return decidedCount_ > 0; }
  const std::string& LastResult() const { return lastResult_; }
  // The time left to the match's nearest pending timer; none when nothing waits.
  std::optional<float> NextTimerDue() const;

  // ---- state ----
  ChessTeam PlayerSelectTeam = ChessTeam::Blue;
  ChessTeam CurRollTeam = ChessTeam::Blue;
  ChessTeam StartTeam = ChessTeam::Blue;
  GameMode CurGameMode = GameMode::Local;
  MapSize CurMapSize = MapSize::Normal;
  int CurBetMoney = 0;
  int CurPlayerNum = 0;
  int CurChessNum = 0;
  std::vector<ChessTeamData> ChessTeamDatas;
  // The board entity of the match, once it showed; null without a presentation.
  Engine::Ref<MapLogic> LudoMap;
  std::vector<MatchChess> LudoChesses;
  bool CanRoll = false;
  bool WaitForPlayerChess = false;
  int FinishStepNum = 57;
  int LoopStepNum = 53;
  int TurnToDestinationStepNum = 51;
  int DestinationStepNum = 6;
  std::vector<MatchReaders::AiLevelRow> AiLevelInfos;
  std::vector<MatchReaders::RollNumRow> RollNumInfos;
  bool IsOpenAuto = false;
  // The match screen while it is open.
  Engine::Ref<QZ::Main::GameForm> GameForm;

  // Height of a piece above its square.
  static constexpr float OffsetYPos = 0.2f;
  // Scale of a piece alone on its square, of each of two sharing one, and of
  // each of three or more.
  static constexpr Engine::Vector3 ChessNormalSize{1.32f * 0.841f, 1.32f * 0.841f, 1.32f * 0.841f};
  static constexpr Engine::Vector3 Chess2Size{0.88f * 0.841f, 0.88f * 0.841f, 0.88f * 0.841f};
  static constexpr Engine::Vector3 Chess9Size{0.66f * 0.841f, 0.66f * 0.841f, 0.66f * 0.841f};
  // Drawing order of a piece at rest: -(world height x factor).
  static constexpr int SortingOrderFactor = 100;
  static constexpr float AiRollTime = 1.5f;
  static constexpr float AiThinkTime = 0.6f;
  static constexpr float ChessMoveTime = 0.2f;
  static constexpr float BackToBaseTime = 0.4f;
  static constexpr float LudoRollTime = 0.6f;
  static constexpr float TurnCountDown = 30.0f;
  static constexpr float ChangeRollTime = 0.3f;
  static constexpr float ThirdSixTime = 1.5f;
  static constexpr float DiceRollScale = 1.3f;
  static constexpr int PlayerAutoAiLevel = 0;
  static constexpr int CollectModeWinCondition = 4;
  static constexpr int DoubleDiceModeLimit = 5;

  int playerGuideRollTime = 0;
  int aiGuideRollTime = 0;
  int MaxHongBaoNum = 6;
  int MaxBoxNum = 4;
  int CurRoundNum = 1;
  bool IsOpenDoubleDice = false;
  int CurUseDiceNum = 0;
  int CurDice1Num = 0;
  int CurDice2Num = 0;
  int playerNoOperationNum = 0;
  int roll6Num = 0;
  int curRanking = 1;
  int chessStartPosIndex = 0;
  bool CanRewardRoll = false;
  bool IsPlayerFinish = false;
  bool IsCheckKillPlayer = false;
  bool HasRoll6 = false;
  Engine::Timer AiMoveTimer;
  Engine::Timer ChangeRollTimer;
  // The board's turn for the player's team (Blue 0, Red 90, Green 180,
  // Yellow 270 degrees), and its inverse that keeps icons on the board upright.
  Engine::Quaternion mapQuaternion = Engine::Quaternion::identity();
  Engine::Quaternion propQuaternion = Engine::Quaternion::identity();
  std::vector<int> TeamChess_CanSelect1;
  std::vector<int> TeamChess_CanSelect2;
  std::vector<int> showKillPathMaps;
  std::vector<int> showBeKilledChess;
  int lastMoveChess = -1;
  int guideChess = -1;

 protected:
  GameManager();
  void InitData() override;

 private:
  bool IsPlayerTeam(ChessTeam team) const { return team == PlayerSelectTeam; }
  bool IsCollect() const { return CurGameMode == GameMode::Collect; }
  bool GuideComplete() const { return readers_->IsCompleteGameGuide(); }
  bool AiPlaysCurrentSide() const;
  // The player's balance against `share` of the big withdrawal's cost. While
  // that cost is unknown (0 or less) neither holds: no rule keyed on it applies.
  bool BalanceReaches(double share) const;
  bool BalanceBelow(double share) const;
  static bool Flag(const std::vector<bool>& flags, int index);
  void FireGameState(GameState state);
  void Notice(MatchNotice notice, ShowEmojiData emoji = {});
  void Emoji(EmojiEventType eventType, ChessTeam me, const std::vector<ChessTeam>& others);
  Engine::Timer MatchTimer(float seconds, std::function<void()> action);

  void CreateSides(const MatchReaders::StageSetup* stage);
  void SetAiLevel();
  std::vector<int> GetLocalGameAiLevel();
  std::vector<int> GetOnlineGameAiLevel();
  int DrawLevel(bool local) const;
  void CreateChess(ChessTeam team, int chessNum, const MatchReaders::StageSetup* stage);
  bool AllChessShown() const;
  void GameBegin();
  int ComputerRollNum(ChessTeam team);

  void PlayerPick(int rollNum, int chess, const std::vector<int>& candidates, int& die);
  void OnSelect(int chess, int rollNum);
  void OnChessSelect();
  void NoMoveStep();
  void EndTurnStep(ChessTeam team);
  void GrantRewardRoll();
  void ResolveShield(int victim, bool used);
  void DecideMatch();

  std::shared_ptr<MatchHost> host_;
  std::shared_ptr<MatchReaders> readers_;
  std::optional<BoardTopology> customBoard_;
  std::optional<BoardTopology> board_;
  std::optional<MatchReaders::StageSetup> stage_;
  std::vector<bool> hongBao_;
  std::vector<bool> box_;
  std::vector<Engine::Timer> matchTimers_;
  bool matchOpen_ = false;
  // Pieces whose entities reported; the match begins once all did, and not
  // while SetCurMap is still creating them.
  std::vector<bool> chessShown_;
  bool creatingChess_ = false;
  bool begun_ = false;
  bool moveInFlight_ = false;
  bool walkFirstStep_ = false;
  bool resultShown_ = false;
  int pendingShieldVictim_ = -1;
  int decidedCount_ = 0;
  std::string lastResult_;
};

}  // namespace QZ::Main
