#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "hotfix/ui/HFUGuiForm.h"

namespace QZ::Hotfix {

// A layer dialog that pops its "Root" in from a tenth of its size on open
// and shrinks it away before closing on a background tap. Without a "Root"
// it opens and closes at once.
class HFDialogForm : public HFUGuiForm {
 public:
  static constexpr float OpenSeconds = 0.2f;
  static constexpr float CloseSeconds = 0.1f;

  void OnInit(Main::VQXUGuiForm* host, const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  virtual void OnClickBg();

  bool m_isAddDefaultClose = true;
  std::string m_commonPath = "BgImage";
  bool m_IsPlayAnimation = true;
  Engine::Vector3 m_minScale{0.1f, 0.1f, 0.1f};
  Engine::Ref<Engine::Transform> mRootTransform;
};

}  // namespace QZ::Hotfix
