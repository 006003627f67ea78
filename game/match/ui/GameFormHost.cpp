#include "game/match/ui/GameFormHost.h"

#include "game/economy/AssetManager.h"
#include "game/match/GameManager.h"
#include "game/match/ui/MatchReports.h"
#include "game/match/ui/ResultFormData.h"
#include "game/startup/UIChange.h"
#include "game/startup/sound/SoundExtension.h"
#include "game/startup/ui/UiManager.h"
#include "runtime/config/GameEntryBase.h"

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
  return UIChangeEventType::RefreshDice;
}

}  // namespace

GameFormHost::GameFormHost(GameManager& game, Framework::EntityComponent& entities)
    : EntityMatchPresenter(game, entities, [] { UiManager::Instance().OpenUIForm(UIFormId::GameForm); }) {}

void GameFormHost::OnNotice(MatchNotice notice, const ShowEmojiData& emoji) {
  const bool withEmoji = notice == MatchNotice::ShowEmoji || notice == MatchNotice::ForceShowEmoji;
  UIChange::Fire(this, EventOf(notice), withEmoji ? std::any(emoji) : std::any());
}

void GameFormHost::OpenResultForm(int ranking, int kills, int redPackets, const std::string& /*result*/) {
  UiManager::Instance().OpenUIForm(UIFormId::ResultForm, std::any(ResultFormData::Create(ranking, kills, redPackets)));
}

void GameFormHost::OpenArriveClaim() {
  if (!AssetManager::Instance().GetAssetFormData("Arrive", "Arrive", "", true, AssetReceiveType::ShowReceiveForm,
                                                 static_cast<int>(UIFormId::AssetReceiveForm)))
    return;
  UiManager::Instance().OpenUIForm(UIFormId::ChessFinishRewardForm, {}, UiFormOpenType::QueueJumping);
}

void GameFormHost::PlaySound(int soundId) { SoundExtension::PlaySound(GameEntryBase::Sound(), soundId); }

void GameFormHost::Report(const std::string& event) { SendMatchReport(event); }

}  // namespace QZ::Main
