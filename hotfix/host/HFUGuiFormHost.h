#pragma once

#include <any>
#include <memory>

#include "game/startup/ui/VQXUGuiForm.h"

namespace QZ::Hotfix {

class HFUGuiForm;

// The main-layer form that runs a layer form: its template names the layer
// class (m_HotfixUGuiFormName, "ConfirmForm" for QZ.Hotfix.ConfirmForm); on
// init the host makes that object and from then on hands it every life-cycle
// call, after its own.
class HFUGuiFormHost final : public Main::VQXUGuiForm {
 public:
  ENGINE_CLONEABLE(HFUGuiFormHost)
  HFUGuiFormHost() = default;

  // The layer form; null before init, or when the layer has no such class.
  HFUGuiForm* HotfixForm() const { return m_Form.get(); }

 protected:
  // A copy is a fresh host: it makes its own layer form.
  HFUGuiFormHost(const HFUGuiFormHost& other) : VQXUGuiForm(other) {}

  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnPause() override;
  void OnResume() override;
  void OnCover() override;
  void OnReveal() override;
  void OnRefocus(const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  std::shared_ptr<HFUGuiForm> m_Form;
};

}  // namespace QZ::Hotfix
