/*
 * Runs a layer script inside a main-layer script component. SetHotfixScript creates the object by
 * name and calls its Init; Awake does the same for a host that has a name but no script yet. The
 * engine calls then reach the script if it is an HFBehavior.
 */
#include "hotfix/host/HFMonoHost.h"

#include "hotfix/host/HFClassDomain.h"
#include "hotfix/util/HFMono.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

namespace {
// Gives null both for a missing script and for a plain HFMono, so the calls below pass over
// either.
HFBehavior* AsBehavior(const std::shared_ptr<HFMono>& script) { return dynamic_cast<HFBehavior*>(script.get()); }
}  // namespace

void HFMonoHost::SetHotfixScript(const std::string& name) {
  VQXMono::SetHotfixScript(name);
  // Replaces any earlier script, even when the new name is unknown and the result is null.
  m_Script = HFClassDomain::Create<HFMono>(HFClassDomain::FullName(name));
  if (!m_Script) {
    QZDebug::Error("Can not find hot-update script class '" + HFClassDomain::FullName(name) + "'.");
    return;
  }
  m_Script->Init(this);
}

void HFMonoHost::Awake() {
  // A script set before waking is kept, not created and initialized again.
  if (!m_Script && !HotfixScriptName().empty()) SetHotfixScript(HotfixScriptName());
}

void HFMonoHost::OnEnable() {
  if (HFBehavior* behavior = AsBehavior(m_Script)) behavior->OnEnable();
}

void HFMonoHost::OnDisable() {
  if (HFBehavior* behavior = AsBehavior(m_Script)) behavior->OnDisable();
}

void HFMonoHost::Update() {
  if (HFBehavior* behavior = AsBehavior(m_Script)) behavior->Update();
}

void HFMonoHost::LateUpdate() {
  if (HFBehavior* behavior = AsBehavior(m_Script)) behavior->LateUpdate();
}

}  // namespace QZ::Hotfix
