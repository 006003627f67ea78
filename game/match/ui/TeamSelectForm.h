#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/match/ChessTeam.h"
#include "game/match/GameMode.h"
#include "game/match/GameState.h"
#include "game/match/MapSize.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace QZ::Main {

// Where the player sets a match up: colour, two or four players and, for
// the staked modes, the bet tier. Every start first offers a prop pair for
// an advert; a Local match then starts at once, a staked one once its stake
// is charged, through the matching screen.
class TeamSelectForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(TeamSelectForm)
  TeamSelectForm() = default;

  void OnTeamSelect(ChessTeam team);
  void OnPlayerSelect(int playerNum);
  void OnBetClick(BetType bet);
  void OnStartClick();
  void OnMatchingClick();
  void OnPlay(GameMode mode);
  void StartLocal();
  void StartQuickMatch();
  void StartOnlineMatch();
  void StartCollectMatch();
  void RefreshTextUI() override;

  // Computer levels typed into the test input: the whole numbers of a
  // comma-separated text, pieces that are not one skipped.
  static std::vector<int> ParseAiLevels(const std::string& text);

  ChessTeam CurSelectTeam = ChessTeam::Blue;
  int CurPlayerNum = 4;
  BetType CurBet = BetType::Low;
  int CurBetMoney = 0;
  GameMode gameMode = GameMode::Local;
  Engine::Ref<Engine::InputField> inputField;

 protected:
  TeamSelectForm(const TeamSelectForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

 private:
  struct BetButton {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> money;
    Engine::Ref<Engine::GameObject> select;
  };
  void RefreshMarks();
  void StartMode(GameMode mode);
  // Charges the stake, then (only when the charge succeeded) sets the match
  // up and queues the matching screen.
  void StartStaked(GameMode mode, MapSize size, int chesses);
  void CostBet(std::function<void(bool)> done);

  std::array<Engine::Ref<Engine::Button>, 4> selectButtons_;
  std::array<Engine::Ref<Engine::GameObject>, 4> selectMarks_;
  Engine::Ref<Engine::Button> Btn_2P;
  Engine::Ref<Engine::Button> Btn_4P;
  Engine::Ref<Engine::GameObject> Mark_2P;
  Engine::Ref<Engine::GameObject> Mark_4P;
  std::array<BetButton, 3> bets_;
  std::array<int, 3> betMoney_{};
  Engine::Ref<Engine::Button> Btn_Start;
  Engine::Ref<Engine::Button> Btn_Matching;
  Engine::Ref<Engine::Text> Text_Play;
  Engine::Ref<Engine::Text> Text_Match;
  Engine::Ref<Engine::Text> Text_SelectYourColor;
  Engine::Ref<Engine::Text> Text_SelectPlayers;
  Engine::Ref<Engine::Text> Text_Bet;
};

}  // namespace QZ::Main
