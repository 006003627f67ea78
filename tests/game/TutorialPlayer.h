#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/EventTrigger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "framework/ui/UIComponent.h"
#include "game/lobby/GuideManager.h"
#include "game/lobby/ui/GuideForm.h"
#include "game/match/ChessLogic.h"
#include "game/match/EntityMatchPresenter.h"
#include "game/match/GameManager.h"
#include "game/match/ui/GameForm.h"
#include "game/startup/ui/UIExtension.h"
#include "FormTaps.h"

namespace Testing {

// A player of the tutorial match on the screens as drawn: taps what the
// guide frames, answers the reward dialogs and, between them, rolls and
// moves the pieces the engine offers. `Act` makes one move, if there is
// one to make at `now` (seconds of play).
class TutorialPlayer {
 public:
  // How the player meets a dialog: the guided choice where the guide points
  // (the plain one elsewhere), or the plain choice wherever there is one.
  enum class Style { FollowsTheGuide, TakesThePlainChoice };

  TutorialPlayer(Framework::UIComponent* ui, Style style) : ui_(ui), plain_(style == Style::TakesThePlainChoice) {}

  void Act(double now) {
    using namespace QZ::Main;
    clock_ = now;
    GameManager& game = GameManager::Instance();
    for (Framework::UIForm* form : ui_->GetAllLoadedUIForms())
      if (form && opened_.insert(form->SerialId()).second)
        log_.push_back(std::to_string(clock_) + " opened #" + std::to_string(form->SerialId()) + " " +
                       form->UIFormAssetName());
    if (clock_ - lastTap_ < 0.5) return;  // one tap at a time
    if (plain_ && AnswerDialog()) return;
    if (Engine::Button* guided = GuidedButton()) {
      Engine::PointerEventData data = PointerAt({});
      guided->OnPointerClick(data);
      steps_.clear();  // the step, or the next one, is waited for again
      lastTap_ = clock_;
      ++taps["guided " + guided->gameObject()->name()];
      log_.push_back(std::to_string(clock_) + " guided tap " + guided->gameObject()->name());
      return;
    }
    if (AnswerDialog() || (plain_ && AnswerDialog(true))) return;
    QZ::Main::GameForm* screen = game.GameForm.get();
    if (!game.IsMatchOpen() || !screen) return;
    if (game.CurRollTeam == game.PlayerSelectTeam && game.CanRoll &&
        TapButtonIn(*screen, "Content/PlayersLudos/Player_0/Btn_Roll")) {
      ++taps["roll"];
    } else if (game.WaitForPlayerChess && screen->IsChooserShown()) {
      TapButtonIn(*screen, game.CurDice1Num > 0 ? "Content/DoubleDiceLayout/Btn_Dice1" : "Content/DoubleDiceLayout/Btn_Dice2");
      ++taps["chooser"];
    } else if (game.WaitForPlayerChess) {
      const std::vector<int>& offered =
          game.TeamChess_CanSelect1.empty() ? game.TeamChess_CanSelect2 : game.TeamChess_CanSelect1;
      if (!offered.empty()) TapPiece(*screen, offered.front());
      ++taps["piece"];
    }
  }

  // What was tapped how often, then the trace of forms opened and taps.
  std::string Taps() const {
    std::ostringstream out;
    for (const auto& [what, count] : taps) out << what << " " << count << "; ";
    out << "\n";
    for (const auto& line : log_) out << line << "\n";
    return out.str();
  }
  std::string OpenForms() const {
    using namespace QZ::Main;
    std::ostringstream out;
    if (auto* guide = dynamic_cast<GuideForm*>(UIExtension::GetUIForm(ui_, UIFormId::GuideForm))) {
      const auto& step = guide->CurrentData();
      out << "[guide step "
          << (step ? (step->mTRectransform ? step->mTRectransform->gameObject()->name() : "no target") : "none")
          << ", queued " << GuideManager::Instance().GuideList.size() << "] ";
    }
    for (Framework::UIForm* form : ui_->GetAllLoadedUIForms())
      if (form) out << form->UIFormAssetName() << " ";
    return out.str();
  }

  std::map<std::string, int> taps;
  bool staleGuide = false;  // the overlay pointed at a dialog that had gone

 private:
  // The button a guide step points at: the target itself or one below it,
  // else an active button of another open form that the target frames (its
  // rectangle holds the target's centre). A frame round the board points at
  // no button: the player then taps the piece as usual.
  Engine::Button* GuidedButton() {
    using namespace QZ::Main;
    auto* guide = dynamic_cast<GuideForm*>(UIExtension::GetUIForm(ui_, UIFormId::GuideForm));
    if (!guide || !guide->CurrentData() || !guide->CurrentData()->IsShowFinger) return nullptr;
    if (!Since(steps_, static_cast<const void*>(guide->CurrentData().get()))) return nullptr;
    Engine::RectTransform* target = guide->CurrentData()->mTRectransform.get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
      staleGuide = true;
      return nullptr;
    }
    for (auto* button : target->GetComponentsInChildren<Engine::Button>()) return button;
    Engine::Vector3 corners[4];
    target->GetWorldCorners(corners);
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    for (Framework::UIForm* form : ui_->GetAllLoadedUIForms()) {
      if (form == nullptr || form->SerialId() == guide->UIForm()->SerialId()) continue;
      for (auto* button : form->Handle()->GetComponentsInChildren<Engine::Button>()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(button->transform());
        if (!rect) continue;
        rect->GetWorldCorners(corners);
        if (centre.x >= corners[0].x && centre.x <= corners[2].x && centre.y >= corners[0].y &&
            centre.y <= corners[2].y)
          return button;
      }
    }
    return nullptr;
  }

  // The plain answer of each dialog the tutorial match may show, else (with
  // `other`) the one button left where the plain one is hidden.
  bool AnswerDialog(bool other = false) {
    using namespace QZ::Main;
    static const std::vector<std::pair<UIFormId, const char*>> others = {
        {UIFormId::AssetProgressForm, "Content/BG/Btn_SpeedUp"},
        {UIFormId::TreasureBoxOpenNowForm, "ContentNode/GetBtn"},
        {UIFormId::ChessFinishRewardForm, "Content/Btn_AdGet"}};
    static const std::vector<std::pair<UIFormId, const char*>> plains = {
        {UIFormId::PropUseForm, "Content/ButtonArea/Cancal"},
        {UIFormId::TreasureBoxOpenNowForm, "ContentNode/StoreBtn"},
        {UIFormId::AssetSelectForm, "Content/ButtonArea/GetBtn"},
        {UIFormId::AssetReceiveForm, "Content/ButtonArea/ReceiveBtn"},
        {UIFormId::PropReceiveForm, "Content/ButtonArea/GetBtn"},
        {UIFormId::AssetProgressForm, "Content/Title/Btn_Close"},
        {UIFormId::GetCashGuideTipsForm, "Content/BG/Btn_Close"},
        {UIFormId::ChessFinishRewardForm, "Content/Title/Btn_Close"}};
    for (const auto& [id, button] : other ? others : plains) {
      auto* dialog = UIExtension::GetUIForm(ui_, id);
      if (dialog && Since(openings_, dialog->UIForm()->SerialId()) && TapButtonIn(*dialog, button)) {
        openings_[dialog->UIForm()->SerialId()] = clock_;  // a second tap only after another pause
        lastTap_ = clock_;
        ++taps[std::string("dialog ") + std::to_string(static_cast<int>(id))];
        log_.push_back(std::to_string(clock_) + " tap " + button + " of #" +
                       std::to_string(dialog->UIForm()->SerialId()));
        return true;
      }
    }
    return false;
  }

  // A tap on the board, through the main camera, where the piece `chess` stands.
  static void TapPiece(QZ::Main::GameForm& screen, int chess) {
    auto* pieces = dynamic_cast<QZ::Main::EntityMatchPresenter*>(&QZ::Main::GameManager::Instance().Host());
    QZ::Main::ChessLogic* piece = pieces ? pieces->PieceEntity(chess) : nullptr;
    Engine::Transform* area = screen.transform()->Find("Content/EventTrigger");
    if (!piece || !area || !Engine::Camera::main()) return;
    const Engine::Vector3 at = Engine::Camera::main()->WorldToScreenPoint(piece->transform()->position());
    Engine::PointerEventData data = PointerAt({at.x, at.y});
    area->gameObject()->GetComponent<Engine::EventTrigger>()->OnPointerClick(data);
  }

  // The player reads what appears before tapping it: true once the step or
  // the opening of a form has been on screen for a while.
  template <class Key>
  bool Since(std::map<Key, double>& seen, Key key) const {
    const auto at = seen.emplace(key, clock_).first;
    // The player who looks for the plain choice reads on until every button is shown.
    return clock_ - at->second >= (plain_ ? 2.5 : 1.0);
  }

  Framework::UIComponent* ui_;
  bool plain_;
  std::vector<std::string> log_;
  double clock_ = 0.0;
  double lastTap_ = -1.0;
  std::set<int> opened_;
  std::map<const void*, double> steps_;
  std::map<int, double> openings_;
};

}  // namespace Testing
