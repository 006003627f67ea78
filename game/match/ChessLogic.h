#pragma once

#include <any>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"
#include "game/match/ChessData.h"
#include "game/match/MapPointData.h"
#include "runtime/entity/VQXEntityLogic.h"

namespace QZ::Main {

class MatchEntityHost;

// A piece ("Chess/Chess" in the group "Game"): shows its team's skin, marks
// itself selectable, and walks what the match engine tells it — take-off,
// the squares of a roll, the way back to its base or start square — keeping
// StepNum and its square in its ChessData and reporting to the match engine
// (MatchEntityHost) when a move is over.
//
// Moves are animated over frames (0.2 s per step, 0.4 s for a way back). With
// SetAnimated(false) every move runs at once inside the call that starts it,
// with the same bookkeeping, highlights, sounds and reports: tests and
// headless matches drive whole walks without ticking frames.
class ChessLogic : public VQXEntityLogic {
 public:
  ENGINE_CLONEABLE(ChessLogic)
  ChessLogic() = default;

  static void SetAnimated(bool animated);
  static bool Animated();

  ChessData* m_ChessData = nullptr;

  // Marks the piece selectable (raised, rotating ring, bobbing, brightness
  // pulse); a second call does nothing.
  void CanSelect();
  // Removes the mark; nothing when not marked.
  void EndSelect();
  bool IsSelectable() const { return isSaveBeforeSelect; }
  // Starts the move of a roll: take-off on a 6 from the base, else the path
  // of the roll.
  void OnSelect(int roll);
  void ShowBeKill();
  void HideBeKill();
  // After a capture: back to the base (StepNum 0, square -1), or in Collect
  // mode to the start square (StepNum 1, safe).
  void BackToBase();
  void BackToStart();

  // True while a walk or a way back runs.
  bool IsMoving() const { return Engine::IsTaskRunning(moveTask_); }
  Engine::SpriteRenderer* SkinRenderer() const { return skinRenderer.get(); }
  Engine::GameObject* CanSelectIcon() const { return canSelectIcon.get(); }

 protected:
  ChessLogic(const ChessLogic& other) : VQXEntityLogic(other) {}

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  void TakeOff();
  void StartStepAnimation(std::vector<MapPointData*> path);
  void StartWayBack(std::vector<Engine::Vector3> positions);
  Engine::Task StepAnimation(std::vector<Engine::Ref<MapPointData>> path);
  Engine::Task WayBackAnimation(std::vector<Engine::Vector3> positions);
  Engine::Task BrightnessPulse();
  // Moves to `target` (raised by OffsetYPos) in `seconds`, or at once.
  void MoveTo(Engine::Vector3 target, float seconds);
  int RestingSortingOrder() const;
  void SetBrightness(float brightness);
  void KillTween(Engine::Tween& tween);

  Engine::Ref<Engine::SpriteRenderer> skinRenderer;
  Engine::Ref<Engine::GameObject> canSelectIcon;
  Engine::Vector3 ChessCurSize;
  Engine::Tween canSelectIconTweener;
  Engine::Tween canSelectChessTweener;
  Engine::Tween beKillTweener;
  int beforeCanSelectOrder = 0;
  bool isSaveBeforeSelect = false;
  Engine::TaskHandle moveTask_;
  Engine::TaskHandle pulseTask_;
};

}  // namespace QZ::Main
