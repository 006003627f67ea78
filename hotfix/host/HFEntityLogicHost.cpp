/*
 * Forwards the life-cycle calls of a main-layer entity to a layer object created by class name in
 * OnInit. Each call runs the base logic first and then the layer object, if there is one. Init and
 * show pass the user data held in the show record, while the other calls pass on their own
 * arguments. OnHide ends the use of that record and returns it to the reference pool.
 */
#include "hotfix/host/HFEntityLogicHost.h"

#include "framework/pool/ReferencePool.h"
#include "hotfix/entity/HFEntityData.h"
#include "hotfix/entity/HFEntityLogic.h"
#include "hotfix/host/HFClassDomain.h"
#include "runtime/entity/VQXEntityData.h"
#include "runtime/log/QZDebug.h"

namespace QZ::Hotfix {

// Without a show record, as after OnHide, the result is an empty any.
std::any HFEntityLogicHost::LayerData() const { return m_Data ? m_Data->UserData() : std::any(); }

// Without a layer entity nothing else gives the layer's pooled data back.
void HFEntityLogicHost::ReleaseUnclaimedLayerData() const {
  const std::any layerData = LayerData();
  // The pointer form of any_cast gives null instead of throwing when the data is absent or of
  // another type. The match is exact: a pointer stored as a class derived from HFEntityData is not
  // released here.
  HFEntityData* const* data = std::any_cast<HFEntityData*>(&layerData);
  if (data && *data && Framework::ReferencePool::IsAcquired(*data)) Framework::ReferencePool::Release(*data);
}

void HFEntityLogicHost::OnInit(const std::any& userData) {
  VQXEntityLogic::OnInit(userData);
  // An unknown class leaves m_Entity null; the host then goes on with its base logic alone, and
  // OnHide takes over releasing the layer's data.
  m_Entity = HFClassDomain::Create<HFEntityLogic>(HFClassDomain::FullName(m_HotfixEntityLogicName));
  if (!m_Entity) {
    QZDebug::Error("Can not find hot-update entity class '" + HFClassDomain::FullName(m_HotfixEntityLogicName) + "'.");
    return;
  }
  m_Entity->OnInit(this, LayerData());
}

void HFEntityLogicHost::OnShow(const std::any& userData) {
  VQXEntityLogic::OnShow(userData);
  if (m_Entity) m_Entity->OnShow(LayerData());
}

void HFEntityLogicHost::OnHide(bool isShutdown, const std::any& userData) {
  VQXEntityLogic::OnHide(isShutdown, userData);
  if (m_Entity) {
    // The layer entity gets the user data of the hide call here, not the layer's data from the
    // record.
    m_Entity->OnHide(isShutdown, userData);
  } else {
    // Must come before the record is released and m_Data cleared, because the layer's data is read
    // through m_Data.
    ReleaseUnclaimedLayerData();
  }
  // The IsAcquired check keeps a record that has already gone back to the pool from being released
  // twice.
  if (m_Data && Framework::ReferencePool::IsAcquired(m_Data)) Framework::ReferencePool::Release(m_Data);
  m_Data = nullptr;
}

void HFEntityLogicHost::OnAttached(Framework::EntityLogic* childEntity, Engine::Transform* parentTransform,
                                   const std::any& userData) {
  VQXEntityLogic::OnAttached(childEntity, parentTransform, userData);
  if (m_Entity) m_Entity->OnAttached(childEntity, parentTransform, userData);
}

void HFEntityLogicHost::OnDetached(Framework::EntityLogic* childEntity, const std::any& userData) {
  VQXEntityLogic::OnDetached(childEntity, userData);
  if (m_Entity) m_Entity->OnDetached(childEntity, userData);
}

void HFEntityLogicHost::OnAttachTo(Framework::EntityLogic* parentEntity, Engine::Transform* parentTransform,
                                   const std::any& userData) {
  VQXEntityLogic::OnAttachTo(parentEntity, parentTransform, userData);
  if (m_Entity) m_Entity->OnAttachTo(parentEntity, parentTransform, userData);
}

void HFEntityLogicHost::OnDetachFrom(Framework::EntityLogic* parentEntity, const std::any& userData) {
  VQXEntityLogic::OnDetachFrom(parentEntity, userData);
  if (m_Entity) m_Entity->OnDetachFrom(parentEntity, userData);
}

void HFEntityLogicHost::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  VQXEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Entity) m_Entity->OnUpdate(elapseSeconds, realElapseSeconds);
}

}  // namespace QZ::Hotfix
