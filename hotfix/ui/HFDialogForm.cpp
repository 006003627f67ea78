/*
 * Animates a dialog's scale around opening and closing: OnInit caches the child to scale and hooks
 * the background tap, then OnOpen and OnClickBg each run a tween on it, the closing one ending in
 * Close.
 */
#include "hotfix/ui/HFDialogForm.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace QZ::Hotfix {

void HFDialogForm::OnInit(Main::VQXUGuiForm* host, const std::any& userData) {
  HFUGuiForm::OnInit(host, userData);
  mRootTransform = transform() ? transform()->Find("Root") : nullptr;
  // Both settings are read here, so a subclass must set them before this call; later changes have
  // no effect.
  if (m_isAddDefaultClose) AddButtonListener(m_commonPath, [this] { OnClickBg(); }, true);
}

void HFDialogForm::OnOpen(const std::any& userData) {
  HFUGuiForm::OnOpen(userData);
  if (!mRootTransform || !m_IsPlayAnimation) return;
  // Set before the tween starts, so that with the defaults it grows from 0.1 to 1 in 0.2 s.
  mRootTransform->SetLocalScale(m_minScale);
  Engine::Tweens::Scale(mRootTransform.get(), 1.0f, OpenSeconds).SetOwner(UIFormLogic());
}

void HFDialogForm::OnClickBg() {
  if (!mRootTransform || !m_IsPlayAnimation) {
    Close();
    return;
  }
  // The tween belongs to the host, so it never outlives this form.
  Engine::Tweens::Scale(mRootTransform.get(), m_minScale, CloseSeconds)
      .SetOwner(UIFormLogic())
      .OnComplete([this] { Close(); });
}

}  // namespace QZ::Hotfix
