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
  void PlaySound(int soundId) override;
  void Report(const std::string& event) override;
};

}  // namespace QZ::Main
