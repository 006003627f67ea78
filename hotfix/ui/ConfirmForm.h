#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "hotfix/ui/ConfirmFormData.h"
#include "hotfix/ui/HFUGuiForm.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace QZ::Hotfix {

// The layer's confirm form (10001), opened with a ConfirmFormData (or a
// shared pointer to one): title, content, a confirm button and a cancel
// button that the data may hide. Opened without one, it logs an error and
// closes.
class ConfirmForm : public HFUGuiForm {
 public:
  void OnInit(Main::VQXUGuiForm* host, const std::any& userData) override;
  void OnOpen(const std::any& userData) override;

  // Each runs its action, when set, then closes the form.
  void ConfirmBtn();
  void CancelBtn();

  Engine::Ref<Engine::Text> mTitle;
  Engine::Ref<Engine::Text> Content;
  Engine::Ref<Engine::Button> mConfirmBtn;
  Engine::Ref<Engine::Button> mCancelBtn;
  Engine::Ref<Engine::Text> mConfirmText;
  Engine::Ref<Engine::Text> mCancelText;
  std::shared_ptr<ConfirmFormData> mData;
};

}  // namespace QZ::Hotfix
