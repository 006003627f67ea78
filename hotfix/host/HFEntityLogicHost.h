#pragma once

#include <any>
#include <memory>

#include "runtime/entity/VQXEntityLogic.h"

namespace QZ::Hotfix {

class HFEntityLogic;

// The main-layer entity logic that runs a layer entity: the show record
// (a VQXEntityData) names the layer class ("CustomEntity") and carries the
// layer's data as its user data. On init the host makes the layer object and
// from then on hands it every life-cycle call, after its own, with that data.
class HFEntityLogicHost final : public VQXEntityLogic {
 public:
  ENGINE_CLONEABLE(HFEntityLogicHost)
  HFEntityLogicHost() = default;

  HFEntityLogic* HotfixEntity() const { return m_Entity.get(); }

 protected:
  HFEntityLogicHost(const HFEntityLogicHost& other) : VQXEntityLogic(other) {}

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  // Also gives the show record back to its pool, once the layer entity is done
  // with it; the layer's data too when there is no layer entity to do so.
  void OnHide(bool isShutdown, const std::any& userData) override;
  void OnAttached(Framework::EntityLogic* childEntity, Engine::Transform* parentTransform,
                  const std::any& userData) override;
  void OnDetached(Framework::EntityLogic* childEntity, const std::any& userData) override;
  void OnAttachTo(Framework::EntityLogic* parentEntity, Engine::Transform* parentTransform,
                  const std::any& userData) override;
  void OnDetachFrom(Framework::EntityLogic* parentEntity, const std::any& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  std::any LayerData() const;
  void ReleaseUnclaimedLayerData() const;

  std::shared_ptr<HFEntityLogic> m_Entity;
};

}  // namespace QZ::Hotfix
