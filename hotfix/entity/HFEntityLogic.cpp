#include "hotfix/entity/HFEntityLogic.h"

#include "framework/entity/Entity.h"
#include "framework/entity/EntityComponent.h"
#include "framework/entity/EntityGroup.h"
#include "framework/pool/ReferencePool.h"
#include "hotfix/entity/HFEntityData.h"
#include "runtime/config/GameEntryBase.h"
#include "runtime/entity/VQXEntityLogic.h"

namespace QZ::Hotfix {

int HFEntityLogic::Id() const { return m_EntityLogic ? m_EntityLogic->Id() : 0; }

void HFEntityLogic::OnInit(VQXEntityLogic* host, const std::any& /*userData*/) {
  m_EntityLogic = host;
  m_GameObject = host ? host->gameObject() : nullptr;
  m_Transform = host ? host->transform() : nullptr;
}

void HFEntityLogic::OnShow(const std::any& userData) {
  const auto* data = std::any_cast<HFEntityData*>(&userData);
  mEntityData = data ? *data : nullptr;
}

void HFEntityLogic::OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {
  if (!mEntityData) return;
  HFEntityData* data = mEntityData;
  mEntityData = nullptr;
  if (Framework::ReferencePool::IsAcquired(data)) Framework::ReferencePool::Release(data);
}

void HFEntityLogic::Hide() {
  if (Framework::EntityComponent* entities = GameEntryBase::Entity(); entities && m_EntityLogic) {
    entities->HideEntity(Id());
  }
}

Engine::TaskHandle HFEntityLogic::StartCoroutine(Engine::Task task) {
  return m_EntityLogic ? Engine::StartTask(*m_EntityLogic, std::move(task)) : Engine::TaskHandle{};
}

void HFEntityLogic::StopCoroutine(Engine::TaskHandle task) {
  if (task) Engine::StopTask(task);
}

void HFEntityLogic::StopAllCoroutines() {
  if (m_EntityLogic) Engine::StopAllTasks(*m_EntityLogic);
}

void HFUIEntityLogic::OnHide(bool isShutdown, const std::any& userData) {
  const Framework::Entity* entity = EntityLogic() ? EntityLogic()->Entity() : nullptr;
  if (entity && entity->EntityGroup() && transform()) transform()->SetParent(entity->EntityGroup()->Root());
  HFEntityLogic::OnHide(isShutdown, userData);
}

}  // namespace QZ::Hotfix
