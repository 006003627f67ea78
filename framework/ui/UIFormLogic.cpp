/*
 * Keeps a form's shown state and passes its changes to the object's active flag. Opening unlocks
 * SetVisible, closing hides the form and locks it again, and the pause and resume hooks go through
 * the same gate.
 */
#include "framework/ui/UIFormLogic.h"

#include "engine/scene/GameObject.h"
#include "framework/base/Log.h"

namespace Framework {

void UIFormLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("UI form '" + Name() + "' is not available.");
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

const std::string& UIFormLogic::Name() const { return gameObject()->name(); }

void UIFormLogic::SetName(std::string name) { gameObject()->SetName(std::move(name)); }

void UIFormLogic::OnInit(const std::any& /*userData*/) {}

void UIFormLogic::OnOpen(const std::any& /*userData*/) {
  available_ = true;
  visible_ = true;
  InternalSetVisible(true);
}

void UIFormLogic::OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {
  // Must run before available_ is cleared: SetVisible refuses an unavailable form, which would
  // leave the object active.
  SetVisible(false);
  available_ = false;
}

void UIFormLogic::OnPause() { SetVisible(false); }

void UIFormLogic::OnResume() { SetVisible(true); }

void UIFormLogic::InternalSetVisible(bool visible) { gameObject()->SetActive(visible); }

}  // namespace Framework
