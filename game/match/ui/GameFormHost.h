#pragma once

#include <functional>
#include <string>

#include "game/match/EntityMatchPresenter.h"

namespace QZ::Main {

// The match engine's presentation on the real screens: the board and
// pieces through the entity presenter, the match screen opened once every
// piece shows, the screen's notices sent as UI change events, and the
// result screen at the end.
class GameFormHost : public EntityMatchPresenter {
 public:
  GameFormHost(GameManager& game, Framework::EntityComponent& entities);

  void OnNotice(MatchNotice notice, const ShowEmojiData& emoji) override;
  void OpenResultForm(int ranking, int kills, int redPackets, const std::string& result) override;
  // The arrival reward is offered only while the "Arrive" mission has a claim left.
  void OpenArriveClaim() override;
  // The dialogs of the match open by id; one that cannot open answers as a
  // match without a screen would (no shield, no lucky dice, the box dialog
  // closed), so the match never waits for a dialog that is not there.
  void OfferShield(int victim, std::function<void(bool used)> answer) override;
  void OfferLuckyDice(std::function<void(bool used)> answer) override;
  void OpenRedPacketClaim() override;
  void OpenBoxDialog(std::function<void()> onClose) override;
  // A box flies to the first empty slot mark of the side's seat.
  void ShowCollectBoxEffect(ChessTeam team, std::function<void()> done) override;
  void Report(const std::string& event) override;
};

}  // namespace QZ::Main
