#pragma once

#include <string>

namespace Framework {
class EntityComponent;
}

namespace QZ {
class VQXEntityData;
}

namespace QZ::Hotfix {

class HFEntityData;

// Shows the layer's entities on the main layer's entity component, through
// the hot-update entity host (HFEntityLogicHost, a VQXEntityLogic), by the
// type's row of the layer's entity table.
class EntityExtension {
 public:
  // Wraps the data in a pooled host record naming the entity class.
  static int ShowHotfixEntity(Framework::EntityComponent& entityComponent, const std::string& entityName,
                              HFEntityData* data, const std::string& entityGroup, int priority);
  // The data's id, or 0 (warned) without data or without a row for its type.
  static int ShowHotfixEntity(Framework::EntityComponent& entityComponent, VQXEntityData* data,
                              const std::string& entityGroup, int priority);
  // The sample entity, in the group "Game" at priority 50.
  static int Show(Framework::EntityComponent& entityComponent, HFEntityData* customData);
};

}  // namespace QZ::Hotfix
