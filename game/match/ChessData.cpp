/*
 * Gives a piece's record a newly generated serial id and allows chained calls.
 */
#include "game/match/ChessData.h"

#include "runtime/entity/EntityExtensionBase.h"

namespace QZ::Main {

ChessData& ChessData::Fill(int typeId) {
  EntityData::Fill(EntityExtensionBase::GenerateSerialId(), typeId);
  return *this;
}

}  // namespace QZ::Main
