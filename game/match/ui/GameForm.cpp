/*
 * Runs the seats, dice and turn clock of the match screen. BindSeats looks up the widgets once.
 * OnOpen then assigns teams to seats, subscribes to game-state events and starts the first roll. A
 * StartRoll event refreshes the seats and, for a computer or auto-played team, leads to
 * OnRollClick, which a tap on the dice button also calls. From there RollDice animates the dice
 * and RollFinish draws the numbers and hands them to GameManager::RollLudo. Turn, roll permission,
 * auto-play and double-dice flags live in GameManager, so they outlast this form; OnClose stops
 * the timers and tweens started here.
 */
#include "game/match/ui/GameForm.h"

#include "engine/events/EventTrigger.h"
#include "engine/platform/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/Animator.h"
#include "framework/event/EventComponent.h"
#include "framework/utility/TextFormat.h"
#include "game/economy/AssetManager.h"
#include "game/lobby/GuideManager.h"
#include "game/match/GameDataManager.h"
#include "game/match/GameManager.h"
#include "game/match/GameStateChangeEventArgs.h"
#include "game/match/PlayerManager.h"
#include "game/match/ui/FormFind.h"
#include "game/startup/tables/QZNameInfo.h"
#include "game/startup/GlobalLogicManager.h"
#include "game/startup/UIChange.h"
#include "game/startup/ui/UIExtension.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/log/QZDebug.h"
#include "runtime/ui/UIUtils.h"

namespace QZ::Main {

using FormFind::Get;
using FormFind::SetActive;

namespace {

const Engine::Color kWhite(1, 1, 1, 1);
const Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);
constexpr const char* kComputerHead = "Common_HeadAtlas/AvatarHead_0";

GameManager& Game() { return GameManager::Instance(); }
bool GuideComplete() { return Game().Readers().IsCompleteGameGuide(); }
// Modes with a turn countdown. Collect is timed too, yet it is absent from DelayedComputerRoll, so
// computer teams there roll at once.
bool TimedMode() {
  const GameMode mode = Game().CurGameMode;
  return mode == GameMode::Online || mode == GameMode::Quick || mode == GameMode::Collect;
}
bool DelayedComputerRoll() {
  const GameMode mode = Game().CurGameMode;
  return mode == GameMode::Online || mode == GameMode::Quick;
}

// Builds the handler from the object and the member pointer, not from a lambda, so that OnOpen and
// OnClose can each build one and have the hub match it to the same subscription.
Framework::EventHandler StateHandler(GameForm* form, void (GameForm::*method)(const void*, const Framework::GameEventArgs&)) {
  return Framework::EventHandler(form, method);
}

}  // namespace

// Paths are relative to the seat's own root, and an element absent from the layout leaves a null
// reference, which is why users of these fields test them first. The seat's team is not decided
// here; ResetPlayersLudoUI assigns it.
PlayerLudoUI::PlayerLudoUI(Engine::Transform& root)
    : LudoUI(root.gameObject()),
      Btn_Roll(Get<Engine::Button>(&root, "Btn_Roll")),
      Image_RollResult1(Get<Engine::Image>(&root, "Btn_Roll/Image_RollResult1")),
      Image_RollResult2(Get<Engine::Image>(&root, "Btn_Roll/Image_RollResult2")),
      Image_Turn(Get<Engine::Image>(&root, "Image_HeadBG/Image_Turn")),
      Image_Head(Get<Engine::Image>(&root, "Image_HeadBG/Image_HeadMask/Image_Head")),
      EmojiBg(Get<Engine::GameObject>(&root, "EmojiBg")),
      EmojiIcon(Get<Engine::Image>(&root, "EmojiBg/EmojiIcon")),
      Text_Name(Get<Engine::Text>(&root, "Image_HeadBG/Text_Name")),
      CollectLayout(Get<Engine::GameObject>(&root, "CollectLayout")) {
  // Layout names count from 1 and the array from 0: CollectBoxes[0] is Box1 and CollectBoxes[3] is
  // Box4.
  for (int n = 0; n < 4; ++n) {
    CollectBoxes[static_cast<size_t>(n)] =
        Get<Engine::GameObject>(&root, "CollectLayout/Box" + std::to_string(n + 1) + "/Box");
  }
}

// Copies the base form and the template assets only. Seats, widget references, timers, tweens and
// the subscription flag start at their defaults, so a clone must bind its own widgets and never
// drives those of its source.
GameForm::GameForm(const GameForm& other)
    : MyVQXUGuiForm(other),
      RollSprites(other.RollSprites),
      RollAnimSprites(other.RollAnimSprites),
      LuckyRollAnimSprites(other.LuckyRollAnimSprites),
      LuckyRollSprites(other.LuckyRollSprites),
      EmojiDatas(other.EmojiDatas),
      EmojiItem(other.EmojiItem) {}

// ---------------------------------------------------------------- life cycle

void GameForm::OnInit(const std::any& userData) {
  MyVQXUGuiForm::OnInit(userData);
  BindSeats();
  BindProps();
}

void GameForm::BindSeats() {
  Engine::Transform* root = transform();
  // Cleared first so that binding again does not append a second set of seats. This also
  // invalidates pointers handed out earlier by GetPlayerLudoUI.
  playerLudoUIs.clear();
  if (Engine::Transform* seats = root->Find("Content/PlayersLudos")) {
    // The child order in the layout fixes the seat index, and ResetPlayersLudoUI gives index 0 to
    // the player.
    for (int i = 0; i < seats->childCount(); ++i) playerLudoUIs.emplace_back(*seats->GetChild(i));
  }
  if (auto trigger = Get<Engine::EventTrigger>(root, "Content/EventTrigger")) {
    trigger->AddEntry(Engine::EventTriggerType::PointerClick)
        .callback.AddListener([this](Engine::BaseEventData& data) { OnTriggerClick(data); }, this);
  }
  Hand = Get<Engine::GameObject>(root, "Content/Hand");
  AutoNode = Get<Engine::GameObject>(root, "Tools/AutoNode");
  Btn_DisAuto = Get<Engine::Button>(root, "Tools/AutoNode/Btn_DisAuto");
  DoubleDiceLayout = Get<Engine::RectTransform>(root, "Content/DoubleDiceLayout");
  Btn_Dice1 = Get<Engine::Button>(root, "Content/DoubleDiceLayout/Btn_Dice1");
  Btn_Dice2 = Get<Engine::Button>(root, "Content/DoubleDiceLayout/Btn_Dice2");
  DoubleDiceBeKill1 = Get<Engine::GameObject>(root, "Content/DoubleDiceLayout/Btn_Dice1/Image");
  DoubleDiceBeKill2 = Get<Engine::GameObject>(root, "Content/DoubleDiceLayout/Btn_Dice2/Image");
  GameFormAnimator = root->gameObject()->GetComponent<Engine::Animator>();
  if (Btn_Dice1) Btn_Dice1->onClick.AddListener([this] { OnDice1Click(); }, this);
  if (Btn_Dice2) Btn_Dice2->onClick.AddListener([this] { OnDice2Click(); }, this);
  if (Btn_DisAuto) Btn_DisAuto->onClick.AddListener([this] { OnDisAutoClick(); }, this);
}

void GameForm::OnOpen(const std::any& userData) {
  MyVQXUGuiForm::OnOpen(userData);
  GameManager& game = Game();
  game.GameForm = this;
  ResetPlayersLudoUI();
  // Clears the double-dice flag in GameManager as well as hiding the second dice, so a flag left
  // set by an earlier match does not carry over.
  RefreshDoubleDiceUI(false);
  RefreshCollectUI();
  RefreshAsset();
  ShowLuckyButton(GuideComplete());
  if (Hand) {
    // The hand starts at -20 degrees and turns to +20 in 0.4 seconds; the endless yoyo brings it
    // back, so a full swing takes 0.8 seconds. The old tween is killed first because the form can
    // open more than once.
    Hand->transform()->SetLocalEulerAngles(Engine::Vector3(0, 0, -HandAngle));
    HandTweener.Kill();
    HandTweener = Engine::Tweens::LocalRotate(Hand->transform(), Engine::Vector3(0, 0, HandAngle), HandSwingTime)
                      .SetEase(Engine::Ease::InQuart)
                      .SetLoops(-1, Engine::LoopType::Yoyo)
                      .SetOwner(this);
  }
  // Pot badge, emoji and side buttons.
  SetActive(BetBg, game.CurBetMoney > 0);
  SetActive(Btn_Emoji, DelayedComputerRoll() || game.CurGameMode == GameMode::Collect);
  SetActive(EmojiList, false);
  const bool native = GlobalLogicManager::Instance().IsNativeFlow();
  SetActive(Btn_Withdraw, GuideComplete() && !native);
  SetActive(Btn_TurnTable, GuideComplete());
  SetActive(Btn_StagePass, game.Readers().IsOpenAiTest());

  // Subscribing comes before StartRoll below, so that a state change raised by that call can
  // already reach this form. Check keeps the same handler from being added twice.
  if (Framework::EventComponent* hub = GameEntryBase::Event()) {
    const Framework::EventHandler handler = StateHandler(this, &GameForm::OnGameStateChange);
    if (!hub->Check(GameStateChangeEventArgs::EventId(), handler)) hub->Subscribe(GameStateChangeEventArgs::EventId(), handler);
    subscribed_ = true;
  }
  UIChange::Fire(this, UIChangeEventType::PlayeFormButtonShow, std::any(UIFormId::GameForm));
  RefreshPropUI();
  RefreshTreasureBox();
  SetActive(AutoNode, game.IsOpenAuto && game.CurGameMode != GameMode::Stage);
  // Must come before OpenGuide, which sets the flag to false when the guide still has to be
  // played.
  isCompleteGuideForm = true;
  if (!GuideComplete()) OpenGuide();
  game.StartRoll();
  if (BetBgImage) UIUtils::ReplaceImageInAtlas(BetBgImage.get(), AssetManager::Instance().GetQian3IconPath(), false);
}

void GameForm::OpenGuide() {
  Engine::Transform* root = transform();
  GuideManager& guides = GuideManager::Instance();
  // Both guide steps are queued before the guide form is opened. The flag set at the end makes
  // OnRollClick refuse rolls whenever the guide is incomplete and its form is not on screen.
  guides.AddGuide(std::make_shared<GuideFormData>(1, Get<Engine::RectTransform>(root, "Tools/Guide1Area"),
                                                  Engine::Vector3(), FormFind::GetString("GameForm.Guide1"), false));
  guides.AddGuide(std::make_shared<GuideFormData>(1, Get<Engine::RectTransform>(root, "Tools/Guide2Area"),
                                                  Engine::Vector3(), FormFind::GetString("GameForm.Guide2"), true));
  UiManager::Instance().OpenUIForm(UIFormId::GuideForm, std::any(true));
  isCompleteGuideForm = false;
}

void GameForm::OnClose(bool isShutdown, const std::any& userData) {
  GameManager& game = Game();
  // Cleared only while it still points here, so closing this form does not wipe the registration
  // of another one that has opened since.
  if (game.GameForm.get() == this) game.GameForm = nullptr;
  // The flag limits the unsubscribe to a form that did subscribe, and makes a second close skip
  // it.
  if (subscribed_) {
    subscribed_ = false;
    if (Framework::EventComponent* hub = GameEntryBase::Event()) {
      const Framework::EventHandler handler = StateHandler(this, &GameForm::OnGameStateChange);
      if (hub->Check(GameStateChangeEventArgs::EventId(), handler)) hub->Unsubscribe(GameStateChangeEventArgs::EventId(), handler);
    }
  }
  // These callbacks use this form and the current match, so none may fire after closing. A pending
  // RollDiceTimer, for example, would otherwise still end in RollFinish.
  TurnTimer.Cancel();
  AiRollTimer.Cancel();
  RollDiceTimer.Cancel();
  TurnTweener.Kill();
  DiceTweener1.Kill();
  DiceTweener2.Kill();
  HandTweener.Kill();
  StopBetAnimations();
  ReleaseFlyTarget();
  MyVQXUGuiForm::OnClose(isShutdown, userData);
}

void GameForm::OnGameStateChange(const void* /*sender*/, const Framework::GameEventArgs& e) {
  // The cast relies on this handler being subscribed under GameStateChangeEventArgs' id only.
  const auto& change = static_cast<const GameStateChangeEventArgs&>(e);
  GameManager& game = Game();
  switch (change.EventType) {
    case GameState::StartRoll: {
      RefreshDiceUI(true);
      RefreshPlayersLudoUI();
      // Rolls without a tap for another team, in the AI test, or while auto-play is on. This
      // follows the refresh above because OnRollClick may run at once and changes CanRoll, which
      // the refresh reads.
      if (game.CurRollTeam != game.PlayerSelectTeam || game.Readers().IsOpenAiTest() || game.IsOpenAuto) {
        if (DelayedComputerRoll()) {
          AiRollTimer.Cancel();
          // Waits a random time between 0 and AiRollTime. The team is read again when the timer
          // fires, and OnRollClick still checks CanRoll then.
          AiRollTimer = Engine::Timer::Once(
              Engine::Random::Range(0.0f, GameManager::AiRollTime), [this] { OnRollClick(Game().CurRollTeam); }, this);
        } else {
          OnRollClick(game.CurRollTeam);
        }
      }
      break;
    }
    case GameState::QuitGame: Close(true); break;
    case GameState::CancelTimer: TurnTimer.Cancel(); break;
    case GameState::DoubleDice: RefreshDoubleDiceUI(true); break;
    default: break;
  }
}

// ---------------------------------------------------------------- seats

PlayerLudoUI* GameForm::GetPlayerLudoUI(ChessTeam chessTeam) {
  // Hidden seats are found too, since ResetPlayersLudoUI gives them a team as well. The pointer
  // leads into the vector and holds only until BindSeats rebuilds it. Null means that no seat has
  // this team.
  for (PlayerLudoUI& seat : playerLudoUIs) {
    if (seat.chessTeam == chessTeam) return &seat;
  }
  return nullptr;
}

// Dice values count from 1: with six sprites, 1 gives index 0, 6 gives index 5, and 0 or 7 gives
// null.
Engine::Sprite* GameForm::Face(int value) const {
  if (value < 1 || value > static_cast<int>(RollSprites.size())) return nullptr;
  return RollSprites[static_cast<size_t>(value - 1)];
}

void GameForm::ResetPlayersLudoUI() {
  GameManager& game = Game();
  const GameDataManager& data = GameDataManager::Instance();
  const GMUserData& user = PlayerManager::Instance().UserData();
  int computerNumber = 0;
  for (size_t j = 0; j < playerLudoUIs.size(); ++j) {
    PlayerLudoUI& seat = playerLudoUIs[j];
    // Rotates the teams so that seat 0 always gets the player's. If PlayerSelectTeam is 2, seats 0
    // to 3 get teams 2, 3, 0 and 1.
    seat.chessTeam = static_cast<ChessTeam>((static_cast<int>(j) + static_cast<int>(game.PlayerSelectTeam)) % 4);
    if (seat.Btn_Roll) {
      // Teams can change between matches, so the old listeners go first; otherwise a tap would
      // also roll for the team this seat had before. The new listener holds the team by value.
      seat.Btn_Roll->onClick.RemoveAllListeners();
      const ChessTeam team = seat.chessTeam;
      seat.Btn_Roll->onClick.AddListener([this, team] { OnRollClick(team); }, this);
    }
    SetActive(seat.EmojiBg, false);
    seat.EmojiTimer.Cancel();
    if (seat.Image_Turn) seat.Image_Turn->SetFillAmount(1.0f);
    if (seat.Image_RollResult1) {
      seat.Image_RollResult1->transform()->SetLocalScale(Engine::Vector3::one());
      seat.Image_RollResult1->SetSprite(Face(1));
    }
    const bool shown = game.IsTeamActive(seat.chessTeam);
    SetActive(seat.LudoUI, shown);
    // Seats without an active team stop here, after their team, button and dice were reset but
    // before they use up a computer number.
    if (!shown) continue;
    std::string name;
    if (j == 0) {
      name = user.mName;
      if (seat.Image_Head) UIUtils::ReplaceImageInAtlas(seat.Image_Head.get(), user.mIconUrl, false);
    } else if (DelayedComputerRoll()) {
      // With four players, seats 1 to 3 take entries 0 to 2. For any other player count entry 0 is
      // used, so a single opponent gets the first name and head whichever seat it has. An entry
      // past the end leaves the name empty and the head unchanged.
      const size_t entry = game.CurPlayerNum == 4 ? j - 1 : 0;
      if (entry < data.MatchNames.size() && data.MatchNames[entry]) name = data.MatchNames[entry]->Name;
      if (seat.Image_Head && entry < data.MatchHeads.size()) seat.Image_Head->SetSprite(data.MatchHeads[entry].get());
    } else {
      // The number counts shown computers, not seats: if seat 2 is the only opponent, it is still
      // number 1.
      name = Framework::TextFormat::Format("{0}{1}", FormFind::GetString("GameForm.Computer"), ++computerNumber);
      if (seat.Image_Head) UIUtils::ReplaceImageInAtlas(seat.Image_Head.get(), kComputerHead, false);
    }
    if (seat.Text_Name) seat.Text_Name->SetText(name);
  }
}

void GameForm::ShowLuckyButton(bool shown) { SetActive(Btn_LuckyLudo, shown); }

// ---------------------------------------------------------------- rolls

void GameForm::OnRollClick(ChessTeam chessTeam) {
  GameManager& game = Game();
  if (!GuideComplete() && !isCompleteGuideForm && !UIExtension::HasUIForm(GameEntryBase::UI(), UIFormId::GuideForm))
    return;
  // Drops taps for a team that is not on turn and second taps during a roll, since CanRoll is
  // cleared just below. The computer and time-out paths pass the same test.
  if (chessTeam != game.CurRollTeam || !game.CanRoll) return;
  game.CanRoll = false;
  PlayBtnSound(ButtonSoundId);
  RollDice(chessTeam, false);
  if (chessTeam == game.PlayerSelectTeam) {
    // With CanRoll now false this keeps the hand hidden. In timed modes it also restarts the ring
    // and the time-out, so the player gets a full countdown again for choosing a piece.
    RefreshPlayersLudoUI();
    if (!GuideComplete()) UIChange::Fire(this, UIChangeEventType::GuideStep);
  }
}

void GameForm::RollDice(ChessTeam chessTeam, bool isLuckyLudo) {
  GameManager& game = Game();
  if (chessTeam == game.PlayerSelectTeam) SetActive(Hand, false);
  PlayBtnSound(isLuckyLudo ? 23 : 14);
  PlayerLudoUI* seat = GetTeamUI(game.CurRollTeam);
  if (seat) {
    DiceTweener1.Kill();
    DiceTweener2.Kill();
    // Two yoyo loops of half the roll time scale the dice up and back, so the tween ends together
    // with RollDiceTimer.
    const float half = GameManager::LudoRollTime * 0.5f;
    if (seat->Image_RollResult1) {
      DiceTweener1 = Engine::Tweens::Scale(seat->Image_RollResult1->transform(), GameManager::DiceRollScale, half)
                         .SetEase(Engine::Ease::Linear)
                         .SetLoops(2, Engine::LoopType::Yoyo)
                         .SetOwner(this);
    }
    if (seat->Image_RollResult2) {
      DiceTweener2 = Engine::Tweens::Scale(seat->Image_RollResult2->transform(), GameManager::DiceRollScale, half)
                         .SetEase(Engine::Ease::Linear)
                         .SetLoops(2, Engine::LoopType::Yoyo)
                         .SetOwner(this);
    }
  }
  RollDiceTimer.Cancel();
  const ChessTeam rolling = game.CurRollTeam;
  // The frame counter is shared because the update callback is called many times and may be
  // copied; each call has to continue from the same count.
  auto frame = std::make_shared<size_t>(0);
  Engine::TimerSpec spec;
  spec.duration = GameManager::LudoRollTime;
  spec.owner = this;
  spec.onUpdate = [this, rolling, isLuckyLudo, frame](float) {
    PlayerLudoUI* rollingSeat = GetTeamUI(rolling);
    if (!rollingSeat || RollAnimSprites.empty()) return;
    const std::vector<Engine::Sprite*>& frames1 = isLuckyLudo ? LuckyRollAnimSprites : RollAnimSprites;
    // The counter wraps at the size of RollAnimSprites, even for a lucky roll. If that list has 6
    // frames and the lucky one 4, counts 4 and 5 leave the lucky picture as it is. The second dice
    // always uses the normal frames.
    if (rollingSeat->Image_RollResult1 && *frame < frames1.size())
      rollingSeat->Image_RollResult1->SetSprite(frames1[*frame]);
    if (Game().IsOpenDoubleDice && rollingSeat->Image_RollResult2)
      rollingSeat->Image_RollResult2->SetSprite(RollAnimSprites[*frame]);
    *frame = (*frame + 1) % RollAnimSprites.size();
  };
  // The numbers are drawn only when the animation ends; the faces shown until then say nothing
  // about the result.
  spec.onComplete = [this, chessTeam, isLuckyLudo] { RollFinish(chessTeam, isLuckyLudo); };
  RollDiceTimer = Engine::Timer::Start(std::move(spec));
}

void GameForm::RollFinish(ChessTeam chessTeam, bool isLuckyLudo) {
  GameManager& game = Game();
  // The match can end while the dice are still turning; the roll is then dropped without a count
  // or a result.
  if (!game.IsMatchOpen()) return;
  if (chessTeam == game.PlayerSelectTeam)
    ++game.playerGuideRollTime;
  else
    ++game.aiGuideRollTime;
  PlayerLudoUI* seat = GetTeamUI(chessTeam);
  // A lucky roll is a fixed 6 and skips GetRollNum. With double dice the second value is still
  // drawn normally, so a lucky roll may give 6 and 3.
  game.CurDice1Num = isLuckyLudo ? 6 : game.GetRollNum();
  Engine::Sprite* face1 = isLuckyLudo ? LuckyRollSprites : Face(game.CurDice1Num);
  if (seat && seat->Image_RollResult1) seat->Image_RollResult1->SetSprite(face1);
  QZDebug::LogWarning("测试骰子 roll到" + std::to_string(game.CurDice1Num));
  if (game.IsOpenDoubleDice) {
    game.CurDice2Num = game.GetRollNum();
    if (seat && seat->Image_RollResult2) seat->Image_RollResult2->SetSprite(Face(game.CurDice2Num));
    if (Btn_Dice1) {
      if (auto* image = Btn_Dice1->GetComponent<Engine::Image>()) image->SetSprite(face1);
    }
    if (Btn_Dice2) {
      if (auto* image = Btn_Dice2->GetComponent<Engine::Image>()) image->SetSprite(Face(game.CurDice2Num));
    }
    QZDebug::LogWarning("测试骰子 roll到" + std::to_string(game.CurDice2Num));
  } else {
    // Zero marks the second dice as absent: a single roll of 4 reaches RollLudo as 4 and 0.
    game.CurDice2Num = 0;
  }
  game.RollLudo(game.CurDice1Num, game.CurDice2Num, isLuckyLudo);
}

void GameForm::RefreshPlayersLudoUI() {
  GameManager& game = Game();
  for (size_t j = 0; j < playerLudoUIs.size(); ++j) {
    PlayerLudoUI& seat = playerLudoUIs[j];
    const bool rolling = seat.chessTeam == game.CurRollTeam;
    // Seat 0 is the player's, so the lucky button shows only on the player's own turn and once the
    // guide is complete.
    if (j == 0) ShowLuckyButton(rolling && GuideComplete());
    SetActive(seat.Btn_Roll, rolling);
    SetActive(seat.Image_Turn, rolling);
    if (!rolling) continue;
    SetActive(Hand, seat.chessTeam == game.PlayerSelectTeam && game.CanRoll);
    if (!TimedMode()) continue;
    if (seat.Image_Turn) {
      // The ring runs from full to empty over the countdown for whichever team is on turn. One
      // tween serves all seats, so the previous seat's must be killed first.
      seat.Image_Turn->SetFillAmount(1.0f);
      TurnTweener.Kill();
      TurnTweener = Engine::Tweens::FillAmount(seat.Image_Turn.get(), 0.0f, GameManager::TurnCountDown)
                        .SetEase(Engine::Ease::Linear)
                        .SetOwner(this);
    }
    if (seat.chessTeam == game.PlayerSelectTeam) {
      // Only the player's seat gets a real time-out; for other teams the ring is just a display.
      // The old timer is cancelled so that only one countdown can expire.
      TurnTimer.Cancel();
      TurnTimer = Engine::Timer::Once(GameManager::TurnCountDown, [this] { OnTurnTimeOut(); }, this);
    }
  }
}

void GameForm::OnTurnTimeOut() {
  GameManager& game = Game();
  if (game.IsOpenAuto) return;
  // Auto-play is switched on before acting, so the player's following turns roll by themselves
  // until Btn_DisAuto is tapped.
  OpenAuto();
  if (game.CanRoll) {
    OnRollClick(game.CurRollTeam);
  } else {
    // The dice have already been rolled, so what is overdue is the choice of a move, and
    // GameManager makes it.
    game.AiSelectRollNum();
    if (game.IsOpenDoubleDice) HideChooser();
  }
}

void GameForm::RefreshDiceUI(bool isReset) {
  GameManager& game = Game();
  PlayerLudoUI* seat = GetTeamUI(game.CurRollTeam);
  if (!seat) return;
  if (isReset) {
    if (seat->Image_RollResult1) seat->Image_RollResult1->SetColor(kWhite);
    if (seat->Image_RollResult2) seat->Image_RollResult2->SetColor(kWhite);
    return;
  }
  // A value of 0 means there is nothing left to play on that dice, so it turns grey; the reset at
  // StartRoll makes both white again.
  if (seat->Image_RollResult1 && game.CurDice1Num == 0) seat->Image_RollResult1->SetColor(kGrey);
  if (seat->Image_RollResult2 && game.CurDice2Num == 0) seat->Image_RollResult2->SetColor(kGrey);
}

void GameForm::RefreshDoubleDiceUI(bool isOpen) {
  if (isOpen) {
    if (GameFormAnimator) GameFormAnimator->SetTrigger("OpenDoubleDice");
    PlayBtnSound(36);
  }
  // RollDice and RollFinish read this flag to decide whether a second dice is animated and drawn,
  // so it has to change together with the images.
  Game().IsOpenDoubleDice = isOpen;
  for (PlayerLudoUI& seat : playerLudoUIs) SetActive(seat.Image_RollResult2, isOpen);
}

void GameForm::OpenAuto() {
  // Sets only the flag and the node. A roll follows at the next StartRoll event, or straight away
  // when OnTurnTimeOut is the caller.
  Game().IsOpenAuto = true;
  SetActive(AutoNode, true);
}

void GameForm::CloseAuto() {
  Game().IsOpenAuto = false;
  SetActive(AutoNode, false);
}

void GameForm::OnDisAutoClick() {
  PlayBtnSound(ButtonSoundId);
  CloseAuto();
}

}  // namespace QZ::Main
