/*
 * Connects a main-layer UI form to a layer form created by class name in OnInit. Each life-cycle
 * call runs the base form first and then the layer form with the same arguments. When the class is
 * unknown, an error is logged and the host carries on as a plain form.
 */
#include "hotfix/host/HFUGuiFormHost.h"

#include "hotfix/host/HFClassDomain.h"
#include "hotfix/ui/HFUGuiForm.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

void HFUGuiFormHost::OnInit(const std::any& userData) {
  VQXUGuiForm::OnInit(userData);
  // Stored before its OnInit runs, so HotfixForm already returns the new object during that call.
  m_Form = HFClassDomain::Create<HFUGuiForm>(HFClassDomain::FullName(m_HotfixUGuiFormName));
  if (!m_Form) {
    QZDebug::Error("Can not find hot-update form class '" + HFClassDomain::FullName(m_HotfixUGuiFormName) + "'.");
    return;
  }
  m_Form->OnInit(this, userData);
}

void HFUGuiFormHost::OnOpen(const std::any& userData) {
  VQXUGuiForm::OnOpen(userData);
  if (m_Form) m_Form->OnOpen(userData);
}

void HFUGuiFormHost::OnClose(bool isShutdown, const std::any& userData) {
  VQXUGuiForm::OnClose(isShutdown, userData);
  // The layer form is kept after closing, so a later OnOpen without a new OnInit reaches the same
  // object with its state.
  if (m_Form) m_Form->OnClose(isShutdown, userData);
}

void HFUGuiFormHost::OnPause() {
  VQXUGuiForm::OnPause();
  if (m_Form) m_Form->OnPause();
}

void HFUGuiFormHost::OnResume() {
  VQXUGuiForm::OnResume();
  // The layer's OnResume takes an argument that the host's call does not have, so a default one is
  // passed; OnCover does likewise.
  if (m_Form) m_Form->OnResume({});
}

void HFUGuiFormHost::OnCover() {
  VQXUGuiForm::OnCover();
  if (m_Form) m_Form->OnCover({});
}

void HFUGuiFormHost::OnReveal() {
  VQXUGuiForm::OnReveal();
  if (m_Form) m_Form->OnReveal();
}

void HFUGuiFormHost::OnRefocus(const std::any& userData) {
  VQXUGuiForm::OnRefocus(userData);
  if (m_Form) m_Form->OnRefocus(userData);
}

void HFUGuiFormHost::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  VQXUGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Form) m_Form->OnUpdate(elapseSeconds, realElapseSeconds);
}

void HFUGuiFormHost::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  VQXUGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  if (m_Form) m_Form->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

}  // namespace QZ::Hotfix
