// GameManager: pick-ups and the Collect win, finished pieces and sides, ranking and the result.

#include "game/match/GameManager.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/match/GameManagerDetail.h"

namespace QZ::Main {

using detail::Numbered;

// ---------------------------------------------------------------- pick-ups and Collect

void GameManager::RefreshHongBaoAndBox() {
  // Tops the board up to its targets. Pick-ups already lying there count towards them, so repeated
  // calls do not pile up more.
  if (!board_) return;
  const bool guide = GuideComplete();
  // After the tutorial the smallest of the three numbers is the limit: 4 and 2 remaining with a
  // maximum of 6 gives 2, and a remainder of 0 places none. The tutorial keeps one packet and one
  // box.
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
  // Each square used is removed from the shared list, so a box cannot land on a packet just
  // placed. Placement stops early when no empty square is left.
  const auto place = [&](int have, int target, int tutorialSlot, bool isBox) {
    for (int j = 0; have + j < target && !empty.empty(); ++j) {
      int p = Engine::Random::Range(0, static_cast<int>(empty.size()));
      // tutorialSlot is an index into the empty list, not a square number. On a fully empty loop
      // the packet takes square 6; that square then leaves the list, so slot 9 puts the box on
      // square 10.
      if (!guide && j == 0 && playerGuideRollTime == 0 && tutorialSlot < static_cast<int>(empty.size())) p = tutorialSlot;
      PlacePickUp(empty[static_cast<size_t>(p)], isBox);
      empty.erase(empty.begin() + p);
    }
  };
  place(red, redTarget, 6, false);
  place(boxes, boxTarget, 9, true);
}

void GameManager::ClearHongBaoAndBox() {
  // The flags tell which squares the host has to hide, so they are wiped only after this loop.
  for (int i = 0; board_ && i < board_->LoopCount(); ++i) {
    if (IsHongBaoPoint(i)) host_->ShowPickUp(i, false, false);
    if (IsBoxPoint(i)) host_->ShowPickUp(i, true, false);
  }
  std::fill(hongBao_.begin(), hongBao_.end(), false);
  std::fill(box_.begin(), box_.end(), false);
}

void GameManager::PlacePickUp(int squareIndex, bool isBox) {
  // Only loop squares carry pick-ups; any other index is ignored.
  if (!board_ || squareIndex < 0 || squareIndex >= board_->LoopCount()) return;
  (isBox ? box_ : hongBao_)[static_cast<size_t>(squareIndex)] = true;
  host_->ShowPickUp(squareIndex, isBox, true);
}

// Takes at most one pick-up per call, testing for a packet first, and returns whether there was
// one.
bool GameManager::CheckGetHongBaoOrBox(int chess) {
  const MatchChess& piece = LudoChesses[static_cast<size_t>(chess)];
  const int square = piece.CurMapPosIndex;
  ChessTeamData* side = GetChessTeamDataByTeam(piece.team);
  const bool mine = IsPlayerTeam(piece.team);
  if (IsHongBaoPoint(square)) {
    // Cleared before the refill, so the count sees one packet fewer. The piece still occupies the
    // square, so the replacement lands elsewhere.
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
      // The player's win check waits for the dialog's callback, while a computer side's runs at
      // once. The callback holds the team by value and needs no reference to the piece.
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
    // The effect may end after the match has closed, so the state is tested again. The side is
    // also looked up here, not captured as a pointer.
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
  // Several paths can lead here; this guard lets the GetBet notice out once per decided match.
  if (decidedCount_ > 0) return;
  decidedCount_ = 1;
  Notice(MatchNotice::GetBet);
}

void GameManager::OnChessFinsih(int chess) {
  const ChessTeam c = CurRollTeam;
  const ChessTeam team = LudoChesses[static_cast<size_t>(chess)].team;
  // The arriving piece is counted as well, so its IsFinish has to be set before this call or the
  // side never counts as home.
  const bool sideHome = std::all_of(LudoChesses.begin(), LudoChesses.end(),
                                    [team](const MatchChess& piece) { return piece.team != team || piece.IsFinish; });
  if (!sideHome) {
    if (IsPlayerTeam(team)) host_->OpenArriveClaim();
    Emoji(EmojiEventType::ChessFinish, c, GetOtherTeam(c, true));
    // A piece that comes home while others of its side are still out earns an extra roll; the last
    // one does not.
    GrantRewardRoll();
    return;
  }
  Emoji(EmojiEventType::TeamFinish, c, GetOtherTeam(c, true));
  ChessTeamData* side = GetChessTeamDataByTeam(team);
  if (side != nullptr) {
    side->isTeamFinish = true;
    // The side takes the current place. Each path below raises curRanking exactly once, after any
    // call that decides or closes the match.
    side->ranking = curRanking;
  }
  const bool guide = GuideComplete();
  if (IsPlayerTeam(team)) {
    host_->PlaySound(35);
    host_->ShowTeamFinishEffect();
    host_->Report("ReportGameMatch");
    // ShowResultForm reads this to tell a finished match from an uncompleted one.
    IsPlayerFinish = true;
    switch (CurGameMode) {
      case GameMode::Quick: host_->Report("Quick_Finish"); break;
      case GameMode::Online: host_->Report("Online_Finish"); break;
      case GameMode::Stage: host_->Report("Stage_Finish"); break;
      case GameMode::Collect: host_->Report("Mono_Finish"); break;
      default: break;
    }
    host_->Report("AddGameFinishCount");
    // In the tutorial the player's finish opens the arrival claim and does not decide the match.
    if (!guide) {
      host_->OpenArriveClaim();
      ++curRanking;
      return;
    }
    DecideMatch();
    ++curRanking;
    return;
  }
  // In a stage, one computer side coming home ends the match at once; if the player is still out,
  // the result is uncompleted.
  if (guide && CurGameMode == GameMode::Stage) {
    ShowResultForm();
    ++curRanking;
    return;
  }
  // Once the last place but one is taken, the remaining side's place is settled: with four players
  // this holds at the third finish.
  if (curRanking == CurPlayerNum - 1) DecideMatch();
  ++curRanking;
}

void GameManager::ShowResultForm() {
  // Only the first call records a result, so the form and the end reports are not repeated.
  if (resultShown_) return;
  resultShown_ = true;
  // A pending turn change is cancelled so it cannot fire behind the result form.
  ChangeRollTimer.Cancel();
  ChangeRollTimer = {};
  lastMoveChess = -1;
  const ChessTeamData* player = GetChessTeamDataByTeam(PlayerSelectTeam);
  // Without a side for the player, the last place is used.
  const int ranking = player != nullptr ? player->ranking : CurPlayerNum;
  // A Collect side never brings pieces home: its win is its first place.
  const bool finished = IsPlayerFinish || (IsCollect() && ranking == 1);
  lastResult_ = !finished ? "uncompleted" : (ranking == 1 ? "success" : "fail");
  host_->OpenResultForm(ranking, player ? player->getKillNum : 0, player ? player->getHongBaoNum : 0, lastResult_);
  FireGameState(GameState::QuitGame);
  if (GuideComplete()) {
    // A Quick match won sends ReportEndPlay:Quick:success and OnCompleted:Quick; one finished in
    // second place sends OnFailed:Quick:fail.
    const std::string name = GetStatGameModeName();
    host_->Report("ReportEndPlay:" + name + ":" + lastResult_);
    host_->Report(lastResult_ == "success" ? "OnCompleted:" + name : "OnFailed:" + name + ":" + lastResult_);
    const int count = readers_->GamePlayCount();
    // The numbered end report covers play counts up to 100; count 7 gives Game007End.
    if (count <= 100) {
      host_->Report(Numbered("Game%03dEnd", count));
      host_->Report("AddGameEndCount");
    }
  }
}

// Gives the player first place and decides the match without moving a piece or setting
// IsPlayerFinish.
void GameManager::TestPassStage() {
  if (ChessTeamData* player = GetChessTeamDataByTeam(PlayerSelectTeam)) player->ranking = 1;
  DecideMatch();
}

}  // namespace QZ::Main
