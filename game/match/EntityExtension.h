#pragma once

#include "framework/entity/EntityLogicType.h"

namespace Framework {
class EntityComponent;
}

namespace QZ {
class EntityData;
}

namespace QZ::Main {

class EntityExtension {
 public:
  // Shows an entity from its EntityInfo row (asset and group), under a new
  // serial id, with the record as user data. An unknown row is a warning.
  static void ShowEntity(Framework::EntityComponent& entityComponent, const Framework::EntityLogicType& logicType,
                         int infoId, EntityData& data);
};

}  // namespace QZ::Main
