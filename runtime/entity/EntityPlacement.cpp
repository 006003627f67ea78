#include "runtime/entity/EntityPlacement.h"

#include <string>

#include "framework/base/Log.h"
#include "framework/entity/EntityLogic.h"
#include "runtime/entity/EntityData.h"

namespace QZ {

EntityData* PlaceEntityFromRecord(Framework::EntityLogic& logic, const std::any& userData) {
  EntityData* data = EntityData::FromUserData(userData);
  if (!data) {
    Framework::Log::Error("Entity data is invalid.");
    return nullptr;
  }
  logic.SetName("[Entity " + std::to_string(logic.Id()) + "]");
  logic.transform()->SetLocalPosition(data->Position());
  logic.transform()->SetLocalRotation(data->Rotation());
  return data;
}

}  // namespace QZ
