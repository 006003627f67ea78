#pragma once

#include <any>
#include <string>

#include "runtime/entity/EntityData.h"

namespace QZ {

// An entity record that names the interpreted logic class that would drive
// the entity in a hot-update build, with a free payload.
class VQXEntityData : public EntityData {
 public:
  VQXEntityData() = default;

  const std::string& HotfixEntityName() const { return m_HotfixEntityName; }
  void SetHotfixEntityName(std::string name) { m_HotfixEntityName = std::move(name); }
  const std::any& UserData() const { return m_UserData; }
  void SetUserData(std::any userData) { m_UserData = std::move(userData); }

  VQXEntityData& Fill(int entityId, int typeId, std::string hotfixEntityName, std::any userData);
  void Clear() override;

 private:
  std::string m_HotfixEntityName;
  std::any m_UserData;
};

}  // namespace QZ
