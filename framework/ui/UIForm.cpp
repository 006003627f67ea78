/*
 * Passes the events of a form's life on to its UIFormLogic and keeps the state that decides which
 * of them still apply. UIComponent drives it in the order OnInit, OnOpen, OnClose, OnRecycle, and
 * a reused object goes through the same round again. Each hook runs through SafeInvoke.
 */
#include "framework/ui/UIForm.h"

#include "engine/core/SafeInvoke.h"
#include "framework/ui/UIFormLogic.h"

namespace Framework {

void UIForm::OnInit(UIFormLogic& logic, int serialId, const std::string& assetName, Framework::UIGroup& group,
                    bool pauseCoveredUIForm, bool isNewInstance, const std::any& userData) {
  serialId_ = serialId;
  assetName_ = assetName;
  group_ = &group;
  logic_ = &logic;
  logic.form_ = this;
  depthInUIGroup_ = 0;
  // Makes the next SetDepth report even if a reused form lands at the same depth as last time.
  depthReported_ = false;
  pauseCoveredUIForm_ = pauseCoveredUIForm;
  covered_ = false;
  paused_ = false;
  pendingClose_.reset();
  if (isNewInstance) Engine::SafeInvoke([&] { logic.OnInit(userData); });
}

void UIForm::OnRecycle() {
  Engine::SafeInvoke([&] { logic_->OnRecycle(); });
  // Cleared after the hook, so the logic can still reach its group inside OnRecycle.
  group_ = nullptr;
  depthInUIGroup_ = 0;
}

void UIForm::OnOpen(const std::any& userData) {
  state_ = State::Opening;
  Engine::SafeInvoke([&] { logic_->OnOpen(userData); });
  if (state_ == State::Opening) state_ = State::Open;
}

void UIForm::OnClose(bool isShutdown, const std::any& userData) {
  state_ = State::Closing;
  Engine::SafeInvoke([&] { logic_->OnClose(isShutdown, userData); });
  state_ = State::Closed;
}

void UIForm::OnRefocus(const std::any& userData) {
  Engine::SafeInvoke([&] { logic_->OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Engine::SafeInvoke([&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

// Acts only on changes, and undoes them in reverse: going to covered and paused runs OnCover then
// OnPause, going back runs OnResume then OnReveal. Each flag is set before its hook, so a nested
// call with the same values does not repeat it.
void UIForm::SetCoveredAndPaused(bool covered, bool paused) {
  // A hook may close this form; the steps after it are then dropped.
  if (covered && !covered_) {
    covered_ = true;
    Engine::SafeInvoke([&] { logic_->OnCover(); });
  }
  if (paused && !paused_ && IsOpen()) {
    paused_ = true;
    Engine::SafeInvoke([&] { logic_->OnPause(); });
  }
  if (!paused && paused_ && IsOpen()) {
    paused_ = false;
    Engine::SafeInvoke([&] { logic_->OnResume(); });
  }
  if (!covered && covered_ && IsOpen()) {
    covered_ = false;
    Engine::SafeInvoke([&] { logic_->OnReveal(); });
  }
}

void UIForm::SetDepth(int uiGroupDepth, int depthInUIGroup) {
  if (depthReported_ && depthInUIGroup_ == depthInUIGroup && reportedGroupDepth_ == uiGroupDepth) return;
  depthReported_ = true;
  depthInUIGroup_ = depthInUIGroup;
  reportedGroupDepth_ = uiGroupDepth;
  Engine::SafeInvoke([&] { logic_->OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

}  // namespace Framework
