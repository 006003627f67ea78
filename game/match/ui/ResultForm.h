#pragma once

#include <any>
#include <optional>

#include "engine/core/Object.h"
#include "game/economy/AssetFormData.h"
#include "game/economy/AssetType.h"
#include "game/match/GameMode.h"
#include "game/match/ui/ResultFormData.h"
#include "game/startup/ui/MyVQXUGuiForm.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace QZ::Main {

// The screen that closes every match: the player's place, captures and
// board red packets with what each pays, and the total. Both ways out
// record the match and open the lobby; Home claims the total, More plays a
// rewarded advert first and claims the total with the advert bonus.
class ResultForm : public MyVQXUGuiForm {
 public:
  ENGINE_CLONEABLE(ResultForm)
  ResultForm() = default;

  void RefreshTextUI() override;
  void OnHomeClick();
  void OnAdRewardClick();
  void OnGameFinish();
  int GetResultExp() const;
  // Experience of a match: by mode, place and player count; the plain modes
  // by the Stage progress index.
  static int GetResultExp(GameMode mode, int ranking, int playerNum, int stageIndex);
  // "1st", "2nd", "3rd", "4th"; empty for any other place.
  static std::string RankingText(int ranking);

  const ResultFormData& Data() const { return mResultFormData; }
  int TotalReward() const { return totalReward; }

 protected:
  ResultForm(const ResultForm& other) : MyVQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;

 private:
  void SendAnalytics() const;
  // The claim record of "PassStage" for the total (plus the damped advert
  // bonus with `withAdBonus`); none when the mission has no claim left.
  std::optional<AssetFormData> TotalClaim(AssetReceiveType receiveType, bool withAdBonus) const;
  // Pays a claim through the ledger under a new request id.
  static void Claim(const std::optional<AssetFormData>& record);

  ResultFormData mResultFormData;
  int totalReward = 0;
  bool lostDialogShown_ = false;
  Engine::Ref<Engine::Text> Text_Congratulations;
  Engine::Ref<Engine::Text> Text_Ranking;
  Engine::Ref<Engine::Text> Text_RankingReward;
  Engine::Ref<Engine::Text> Text_Kill;
  Engine::Ref<Engine::Text> Text_KillReward;
  Engine::Ref<Engine::Text> Text_HongBao;
  Engine::Ref<Engine::Text> Text_HongBaoReward;
  Engine::Ref<Engine::Text> Text_YouWin;
  Engine::Ref<Engine::Text> Text_TotalReward;
  Engine::Ref<Engine::Button> Btn_AdReward;
  Engine::Ref<Engine::Text> Text_More;
  Engine::Ref<Engine::Button> Btn_Home;
  Engine::Ref<Engine::Text> Text_Home;
};

}  // namespace QZ::Main
