#pragma once

#include <any>

namespace Framework {
class EntityLogic;
}

namespace QZ {

class EntityData;

// The common part of every entity show: with an EntityData as user data the
// entity is named "[Entity <id>]" and put at the record's local position and
// rotation, and the record is returned; otherwise "Entity data is invalid."
// is logged, the entity stays where it was, and null is returned.
EntityData* PlaceEntityFromRecord(Framework::EntityLogic& logic, const std::any& userData);

}  // namespace QZ
