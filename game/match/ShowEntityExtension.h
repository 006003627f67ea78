#pragma once

#include "engine/core/Object.h"
#include "runtime/await/Promise.h"

namespace Framework {
class EntityComponent;
class EntityLogic;
}  // namespace Framework

namespace QZ::Main {

class ChessData;
class MapData;

// Shows the board and the pieces of a match in the entity group "Game", each
// under the next generated entity id (which it writes into the record) with
// the record as user data. A missing group or a refused show is logged and
// dropped.
class ShowEntityExtension {
 public:
  static constexpr const char* GroupName = "Game";
  static constexpr const char* MapAsset = "Map/Map";
  static constexpr const char* MinMapAsset = "Map/MinMap";
  static constexpr const char* ChessAsset = "Chess/Chess";

  static void ShowMap(Framework::EntityComponent& entityComponent, MapData& data);
  static void ShowMinMap(Framework::EntityComponent& entityComponent, MapData& data);
  static void ShowChess(Framework::EntityComponent& entityComponent, ChessData& data);

  // The same shows as promises of the shown logic (priority 0).
  static Promise<Engine::Ref<Framework::EntityLogic>> AwaitShowMap(Framework::EntityComponent& entityComponent,
                                                                   MapData& data);
  static Promise<Engine::Ref<Framework::EntityLogic>> AwaitShowChess(Framework::EntityComponent& entityComponent,
                                                                     ChessData& data);
};

}  // namespace QZ::Main
