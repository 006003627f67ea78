/*
 * Forwards the layer's pool calls to the framework manager that Init creates. Init has to come
 * first: Release and ReleaseAllUnused use the manager unchecked, while Update and Shutdown do
 * nothing when there is none.
 */
#include "hotfix/pool/ObjectPoolComponent.h"

#include "framework/base/Log.h"

namespace QZ::Hotfix {

void ObjectPoolComponent::Init() {
  // A second Init replaces the manager and destroys the earlier one.
  m_ObjectPoolManager = std::make_unique<Framework::ObjectPoolManager>();
  if (!m_ObjectPoolManager) Framework::Log::Fatal("Object pool manager is invalid.");
}

void ObjectPoolComponent::Release() {
  Framework::Log::Info("Object pool release...");
  m_ObjectPoolManager->Release();
}

void ObjectPoolComponent::ReleaseAllUnused() {
  Framework::Log::Info("Object pool release all unused...");
  m_ObjectPoolManager->ReleaseAllUnused();
}

void ObjectPoolComponent::Update(float elapseSeconds, float realElapseSeconds) {
  if (m_ObjectPoolManager) m_ObjectPoolManager->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolComponent::Shutdown() {
  if (m_ObjectPoolManager) m_ObjectPoolManager->Shutdown();
}

}  // namespace QZ::Hotfix
