/*
 * Builds the record from its form and a type id.
 */
#include "game/match/UIEntityData.h"

#include "game/match/AttachEntityUI.h"

namespace QZ::Main {

UIEntityData::UIEntityData(AttachEntityUI* parent, int typeId) : EntityData(typeId), parent_(parent) {}

}  // namespace QZ::Main
