#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/match/ChessTeam.h"
#include "game/match/EmojiTypes.h"
#include "game/match/GameState.h"

namespace QZ::Main {

class GameManager;

// Screen-side notices of the match engine (the UI change events it fires).
enum class MatchNotice { GetBet, RefreshDice, RefreshCollect, ShowEmoji, ForceShowEmoji, UseLuckyDice };

// Everything the match engine asks of the presentation: piece walks and
// returns, layout, dialogs, notices, sounds and reports. The rules never wait
// on anything but the calls back into GameManager named below. The defaults
// show nothing, complete walks at once and answer every dialog the way a match without a
// screen would (no shield, no lucky dice, a box dialog closed at once), so a
// headless match always runs to its end.
class MatchHost {
 public:
  virtual ~MatchHost() = default;

  // Shows the board of the match (turned by GameManager::mapQuaternion);
  // once shown it reports GameManager::SetCurMap. Without a board the report
  // comes at once, with none.
  virtual void ShowMap(GameManager& game);
  // Shows the piece `chess` where the engine has it; once shown it reports
  // GameManager::OnChessShow. Without entities the report comes at once.
  virtual void ShowChess(GameManager& game, int chess);

  // Walks the piece over `path` (square indices): GameManager::OnChessStepped
  // for each square reached, then GameManager::OnChessWalkDone. A walker
  // plays the arrival sound of a piece that reaches home.
  virtual void WalkChess(GameManager& game, int chess, const std::vector<int>& path);
  // Walks a captured piece back over `squares` (then to a free base slot when
  // it went to base): GameManager::OnChessReturned at the end. The player's
  // returning piece vibrates the device (GameManager::Shake).
  virtual void ReturnChess(GameManager& game, int chess, const std::vector<int>& squares, bool toBase);
  // Places a piece that shares its square with `count` pieces at place `j`.
  virtual void LayoutChess(int /*chess*/, int /*squareIndex*/, int /*count*/, int /*j*/) {}
  virtual void SetChessSelectable(int /*chess*/, bool /*selectable*/) {}
  virtual void ShowPickUp(int /*squareIndex*/, bool /*box*/, bool /*shown*/) {}
  // The capture hints of the player's turn: the pieces a move would take
  // and the squares on the way to them; hidden again as a move starts.
  virtual void ShowCaptureHints(const std::vector<int>& /*victims*/, const std::vector<int>& /*pathSquares*/) {}
  virtual void HideCaptureHints() {}

  virtual void OnGameState(GameState /*state*/) {}
  virtual void OnNotice(MatchNotice /*notice*/, const ShowEmojiData& /*emoji*/) {}

  // Dialogs; each answer must be given at most once.
  virtual void OfferShield(int /*victim*/, std::function<void(bool used)> answer) { answer(false); }
  virtual void OfferLuckyDice(std::function<void(bool used)> answer) { answer(false); }
  virtual void OpenRedPacketClaim() {}
  virtual void OpenArriveClaim() {}
  virtual void OpenBoxDialog(std::function<void()> onClose) { onClose(); }
  virtual void ShowCollectBoxEffect(ChessTeam /*team*/, std::function<void()> done) { done(); }
  virtual void OpenGameForm() {}
  virtual void OpenResultForm(int /*ranking*/, int /*kills*/, int /*redPackets*/, const std::string& /*result*/) {}

  virtual void PlaySound(int /*soundId*/) {}
  virtual void Vibrate() {}
  virtual void ShowTeamFinishEffect() {}
  // Analytics and platform reports, by event name.
  virtual void Report(const std::string& /*event*/) {}
};

}  // namespace QZ::Main
