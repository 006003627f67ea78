/*
 * Connects the match engine to the screens: it turns match notices into UI change events and opens
 * the dialogs and result forms of a match. Questions to the player are asynchronous, so the engine
 * passes a callback and goes on when it is called. A dialog can end by a button, by closing or by
 * never showing, and OnceOnly lets these paths share one callback that runs a single time.
 */
#include "game/match/ui/GameFormHost.h"

#include <memory>

#include "engine/world/ParticleSystem.h"
#include "game/economy/AssetEffectManager.h"
#include "game/economy/AssetManager.h"
#include "game/economy/AssetSelectFormData.h"
#include "game/lobby/PropData.h"
#include "game/lobby/TreasureBoxManager.h"
#include "game/match/ChessLogic.h"
#include "game/match/GameManager.h"
#include "game/match/ui/GameForm.h"
#include "game/match/ui/MatchReports.h"
#include "game/match/ui/ResultFormData.h"
#include "game/startup/UIChange.h"
#include "game/platform/AdManager.h"
#include "game/platform/QZTalkingDataManager.h"
#include "game/startup/localization/LocalizationManager.h"
#include "game/startup/ui/GameForms.h"
#include "game/startup/ui/UiManager.h"

namespace QZ::Main {

namespace {

UIChangeEventType EventOf(MatchNotice notice) {
  switch (notice) {
    case MatchNotice::GetBet: return UIChangeEventType::GetBet;
    case MatchNotice::RefreshDice: return UIChangeEventType::RefreshDice;
    case MatchNotice::RefreshCollect: return UIChangeEventType::RefreshCollect;
    case MatchNotice::ShowEmoji: return UIChangeEventType::ShowEmoji;
    case MatchNotice::ForceShowEmoji: return UIChangeEventType::ForceShowEmoji;
    case MatchNotice::UseLuckyDice: return UIChangeEventType::UseLuckyDice;
  }
  // Reached only by a value outside the listed notices, which then counts as a dice refresh.
  return UIChangeEventType::RefreshDice;
}

}  // namespace

// The base class receives the opening of the match screen as a callback, so it needs no knowledge
// of the form.
GameFormHost::GameFormHost(GameManager& game, Framework::EntityComponent& entities)
    : EntityMatchPresenter(game, entities, [] { UiManager::Instance().OpenUIForm(UIFormId::GameForm); }) {}

void GameFormHost::OnNotice(MatchNotice notice, const ShowEmojiData& emoji) {
  // Only the two emoji notices carry data; for the others the event holds an empty std::any, so a
  // listener must check the event type before casting.
  const bool withEmoji = notice == MatchNotice::ShowEmoji || notice == MatchNotice::ForceShowEmoji;
  UIChange::Fire(this, EventOf(notice), withEmoji ? std::any(emoji) : std::any());
}

void GameFormHost::OpenResultForm(int ranking, int kills, int redPackets, const std::string& /*result*/) {
  // The top bar takes the lobby's layout before the result screen shows.
  UIChange::Fire(this, UIChangeEventType::PlayeFormButtonShow, std::any(UIFormId::HomeForm));
  UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(ranking, kills, redPackets)));
}

void GameFormHost::OpenArriveClaim() {
  // The claim form opens only when AssetManager reports success for the reward data; otherwise
  // nothing is shown.
  if (!AssetManager::Instance().GetAssetFormData("Arrive", "Arrive", "", true, AssetReceiveType::ShowReceiveForm,
                                                 static_cast<int>(UIFormId::AssetReceiveForm)))
    return;
  UiManager::Instance().OpenUIForm(UIFormId::ChessFinishRewardForm, {}, UiFormOpenType::QueueJumping);
}

namespace {

// Opens a dialog of the match; `fallback` runs when it never shows.
void OpenDialog(UIFormId id, std::any data, UiFormOpenType openType, const std::function<void()>& fallback) {
  // The fallback is both handed to Open and run here when Open returns false. Callers pass a
  // OnceOnly, so it does no harm if both happen.
  if (!GameForms::Open(id, std::move(data), openType, fallback)) fallback();
}

// An answer that is given at most once, by whichever copy calls first.
template <class... Args>
struct OnceOnly {
  // Copies share this pointer, so an answer through one copy is seen by all of them. An empty
  // function inside means already answered, which also holds from the start if the caller passed
  // no callback.
  std::shared_ptr<std::function<void(Args...)>> pending;

  explicit OnceOnly(std::function<void(Args...)> answer)
      : pending(std::make_shared<std::function<void(Args...)>>(std::move(answer))) {}
  bool Given() const { return !*pending; }
  void operator()(Args... args) const {
    if (Given()) return;
    // The callback is taken out and the shared slot emptied before the call. If the callback
    // closes the dialog and that answers again, the second call finds nothing to run.
    const std::function<void(Args...)> now = std::move(*pending);
    *pending = nullptr;
    if (now) now(args...);
  }
};

// The question of a prop: each answer once, whichever way it comes.
void AskProp(PropType type, const char* messageKey, std::function<void(bool)> answer,
             std::function<void()> onUsed = {}) {
  // Agreeing, declining and a dialog that never shows all end in this one reply; the last two
  // count as not used.
  const OnceOnly<bool> reply(std::move(answer));
  OpenDialog(UIFormId::PropUseForm,
             std::any(PropUseFormData::Create(
                 type, LocalizationManager::Instance().GetString(messageKey),
                 [reply, onUsed] {
                   // Tested before onUsed, so a late confirmation cannot play the effect after the
                   // question was already answered with no.
                   if (reply.Given()) return;
                   if (onUsed) onUsed();
                   reply(true);
                 },
                 [reply] { reply(false); })),
             UiFormOpenType::Immediately, [reply] { reply(false); });
}

}  // namespace

void GameFormHost::OfferShield(int victim, std::function<void(bool used)> answer) {
  // The answer comes later, so the piece is held by reference and tested again then. If the piece,
  // its data or its effect is missing, only the effect is skipped; the answer is still given.
  const Engine::Ref<ChessLogic> piece(PieceEntity(victim));
  AskProp(PropType::Shield, "PropUseForm.UseShield", std::move(answer), [piece] {
    if (piece && piece->m_ChessData && piece->m_ChessData->ShieldEff) piece->m_ChessData->ShieldEff->Play();
  });
}

void GameFormHost::OfferLuckyDice(std::function<void(bool used)> answer) {
  AskProp(PropType::LuckyLudo, "PropUseForm.UseLuckyLudo", std::move(answer));
}

void GameFormHost::OpenRedPacketClaim() {
  AssetSelectFormData data = AssetSelectFormData::Create("LuckyCoin", "LuckyCoin", "LuckyCoinAd", 0);
  data.NormalAction = [] {
    QZTalkingDataManager::Instance().OnEvent("LuckyBag_No", true);
    AdManager::Instance().ToGiveUpAdReward(true);
  };
  data.AdAction = [] { QZTalkingDataManager::Instance().OnEvent("LuckyBag_Yes", true); };
  // No fallback is needed here, because no callback of the match waits for this claim.
  GameForms::Open(UIFormId::AssetSelectForm, std::any(std::move(data)), UiFormOpenType::Queue);
}

void GameFormHost::OpenBoxDialog(std::function<void()> onClose) {
  // The close action and the fallback are copies of one OnceOnly, so onClose runs once whether the
  // dialog closes or never opens.
  const OnceOnly<> close(std::move(onClose));
  TreasureBoxOpenNowFormFData data;
  data.IsShowGetEff = true;
  data.CloseAction = close;
  OpenDialog(UIFormId::TreasureBoxOpenNowForm, std::any(std::move(data)), UiFormOpenType::Immediately, close);
}

void GameFormHost::ShowCollectBoxEffect(ChessTeam team, std::function<void()> done) {
  GameForm* form = GameManager::Instance().GameForm.get();
  PlayerLudoUI* seat = form ? form->GetPlayerLudoUI(team) : nullptr;
  if (seat == nullptr) {
    // No seat to fly to: the box still counts.
    if (done) done();
    return;
  }
  // The effect flies to the first of boxes 0 to 2 that is not yet active, and to box 3 when there
  // is none. With box 0 active and box 1 inactive, the target is box 1.
  Engine::Ref<Engine::GameObject> target = seat->CollectBoxes[3];
  for (size_t n = 0; n < 3; ++n) {
    if (seat->CollectBoxes[n] && !seat->CollectBoxes[n]->activeSelf()) {
      target = seat->CollectBoxes[n];
      break;
    }
  }
  // From here the effect holds done, so it must not be called again in this method. A target box
  // absent from the layout is passed as null.
  AssetEffectManager::Instance().ShowAssetEffect(AssetEffectData(
      AssetType::Box, 1, 0, true, std::move(done), nullptr,
      target ? Engine::Ref<Engine::Transform>(target->transform()) : nullptr));
}

void GameFormHost::Report(const std::string& event) { SendMatchReport(event); }

}  // namespace QZ::Main
