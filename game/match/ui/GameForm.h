#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/match/ChessTeam.h"
#include "game/match/EmojiTypes.h"
#include "game/match/ui/PlayerLudoUI.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Animator;
class BaseEventData;
class RectTransform;
class Sprite;
class TemplateAsset;
}  // namespace Engine

namespace Framework {
class GameEventArgs;
}

namespace QZ::Main {

class ChessLogic;
class RedPoint;
enum class GameState : int32_t;

// A picture of one emoji kind, set in the form template.
struct EmojiData {
  EmojiType emojiType = EmojiType::DaXiao;
  Engine::Sprite* sprite = nullptr;
};

// The screen over the board during a match: four seats (the player's is
// always seat 0) with their dice buttons, dice animation, turn ring and head;
// the turn time-out that turns the player's auto-play on; piece picking by
// touching the board and the two-dice chooser; the props, emoji, pot badge,
// side buttons and the Collect rule banner. It talks to the match engine
// through game-state and UI change events and GameManager's own calls.
class GameForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(GameForm)
  GameForm() = default;

  // ---- seats, dice and turns ----
  void OnRollClick(ChessTeam chessTeam);
  void RollDice(ChessTeam chessTeam, bool isLuckyLudo);
  void RollFinish(ChessTeam chessTeam, bool isLuckyLudo);
  void RefreshPlayersLudoUI();
  void RefreshDiceUI(bool isReset);
  void RefreshDoubleDiceUI(bool isOpen);
  void ResetPlayersLudoUI();
  void OnTriggerClick(const Engine::BaseEventData& pointer);
  void OnChessClick(int rollNum, int dice);
  void OnDice1Click();
  void OnDice2Click();
  void OpenAuto();
  void CloseAuto();
  void OnDisAutoClick();
  PlayerLudoUI* GetPlayerLudoUI(ChessTeam chessTeam);
  const std::vector<PlayerLudoUI>& Seats() const { return playerLudoUIs; }

  // ---- props, emoji, pot, side buttons ----
  void OnLuckyLudoClick();
  void OnShieldClick();
  void RefreshPropUI();
  void OnEmojiClick();
  void OnEmojiItemClick(int index);
  void ShowEmoji(const ShowEmojiData& data);
  Engine::Sprite* GetEmojiByType(EmojiType type) const;
  void InitBetUI();
  void GetBet();
  void RefreshAsset();
  void RefreshCollectUI();
  void OnTurnTableClick();
  void OnWithdrawClick();
  void OnShakeClick();
  void OnTreasureBoxClick();
  void RefreshTreasureBox();
  void OnStagePassClick();
  void RefreshTextUI() override;
  void OnUIChange(const void* sender, const Framework::GameEventArgs& e) override;

  // Template assets.
  std::vector<Engine::Sprite*> RollSprites;
  std::vector<Engine::Sprite*> RollAnimSprites;
  std::vector<Engine::Sprite*> LuckyRollAnimSprites;
  Engine::Sprite* LuckyRollSprites = nullptr;
  std::vector<EmojiData> EmojiDatas;
  Engine::TemplateAsset* EmojiItem = nullptr;

  static constexpr float BetTimerTime = 1.5f;
  static constexpr float BetUITime = 1.2f;
  static constexpr float BetTweenerTime = 0.5f;
  static constexpr float HandAngle = 20.0f;
  static constexpr float HandSwingTime = 0.4f;
  // The Collect rule banner's stops, in layout units (LayoutUnits): it
  // comes in to the centre, then leaves to the right.
  static constexpr float MonoRuleCentreX = 0.0f;
  static constexpr float MonoRuleExitX = 7.0f;
  static constexpr float MonoRuleMoveTime = 0.9f;
  static constexpr float MonoRuleWaitTime = 0.5f;

  // ---- state the tests and the engine read ----
  ChessLogic* CurSelectChess() const { return CurSelectChess_.get(); }
  bool IsChooserShown() const;
  bool IsEmojiListShown() const;
  Engine::Text* BetText() const { return Text_Bet.get(); }
  Engine::GameObject* BetBadge() const { return BetBg.get(); }

 protected:
  GameForm(const GameForm& other);

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void BindSeats();
  void BindProps();
  void OnGameStateChange(const void* sender, const Framework::GameEventArgs& e);
  void OnTurnTimeOut();
  void OpenGuide();
  void OpenChooser(ChessLogic& chess, int d1, int d2);
  void HideChooser();
  PlayerLudoUI* GetTeamUI(ChessTeam chessTeam) { return GetPlayerLudoUI(chessTeam); }
  Engine::Sprite* Face(int value) const;
  void ShowLuckyButton(bool shown);
  void InitEmojiList();
  void SetBetText(double value);
  void PayOutBet();
  void RunCollectBanner();
  void OpenPropOffer(bool luckyDice);
  void StopBetAnimations();
  static Engine::Ref<Engine::Transform> HeadOf(const PlayerLudoUI& seat);
  // A red-packet fly effect from `from` to the red-packet target; it moves no balance.
  static void FlyRedPacket(const Engine::Ref<Engine::Transform>& from);
  void ReleaseFlyTarget();
  void StartRollFromTimeOut();

  std::vector<PlayerLudoUI> playerLudoUIs;
  Engine::Ref<ChessLogic> CurSelectChess_;
  bool isCompleteGuideForm = true;
  bool subscribed_ = false;
  Engine::Timer TurnTimer;
  Engine::Timer AiRollTimer;
  Engine::Timer RollDiceTimer;
  Engine::Tween TurnTweener;
  Engine::Tween DiceTweener1;
  Engine::Tween DiceTweener2;
  Engine::Tween HandTweener;
  Engine::Ref<Engine::GameObject> Hand;
  Engine::Ref<Engine::GameObject> AutoNode;
  Engine::Ref<Engine::Button> Btn_DisAuto;
  Engine::Ref<Engine::RectTransform> DoubleDiceLayout;
  Engine::Ref<Engine::Button> Btn_Dice1;
  Engine::Ref<Engine::Button> Btn_Dice2;
  Engine::Ref<Engine::GameObject> DoubleDiceBeKill1;
  Engine::Ref<Engine::GameObject> DoubleDiceBeKill2;
  Engine::Ref<Engine::Animator> GameFormAnimator;

  Engine::Ref<Engine::Button> Btn_LuckyLudo;
  Engine::Ref<Engine::Text> Text_LuckyLudoNum;
  Engine::Ref<Engine::Button> Btn_Shield;
  Engine::Ref<Engine::Text> Text_ShieldNum;
  Engine::Ref<Engine::Button> Btn_Emoji;
  Engine::Ref<Engine::Transform> EmojiListContent;
  Engine::Ref<Engine::GameObject> EmojiList;
  Engine::Ref<Engine::Button> Btn_Withdraw;
  Engine::Ref<Engine::Text> Text_Cash;
  Engine::Ref<Engine::Image> WithdrawProgressFG;
  Engine::Ref<Engine::Text> Text_Progress;
  Engine::Ref<Engine::Button> Btn_TurnTable;
  Engine::Ref<Engine::Button> Btn_Shake;
  Engine::Ref<Engine::Button> Btn_TreasureBox;
  Engine::Ref<RedPoint> TreasureBoxRedPoint;
  Engine::Ref<Engine::Text> TreasureBoxText;
  Engine::Ref<Engine::Button> Btn_StagePass;
  Engine::Ref<Engine::Text> Text_DoubleDice;
  Engine::Ref<Engine::GameObject> BetBg;
  Engine::Ref<Engine::Image> BetBgImage;
  Engine::Ref<Engine::Text> Text_Bet;
  Engine::Ref<Engine::Transform> BetLeftTopPos;
  Engine::Ref<Engine::Transform> BetCenterPos;
  Engine::Ref<Engine::Transform> MonoRuleBG;
  Engine::Vector3 MonoRuleBGPos;
  Engine::Ref<Engine::Text> MonoText1;
  Engine::Ref<Engine::Text> MonoText2;
  Engine::Ref<Engine::Text> MonoCountText;
  Engine::Timer InitBetTimer;
  Engine::Timer GetBetTimer;
  Engine::Timer TreasureBoxTimer;
  Engine::Tween MonoTweener;
};

}  // namespace QZ::Main
