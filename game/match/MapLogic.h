#pragma once

#include <any>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/match/MapData.h"
#include "game/match/MapSize.h"
#include "runtime/entity/VQXEntityLogic.h"

namespace QZ::Main {

// The board entity ("Map/Map" or "Map/MinMap" in the group "Game"). Every
// show turns the squares and bases to the record's rotation (the background
// stays upright), refills the record's lists from the template, scales the
// board for its size and reports it to the match engine.
class MapLogic : public VQXEntityLogic {
 public:
  ENGINE_CLONEABLE(MapLogic)
  MapLogic() = default;

  // The record of the current show.
  QZ::Main::MapData* MapData() const { return m_MapData; }
  // Which board this is, by the number of squares of its template.
  MapSize Size() const;

  // The first square with that index; null when none (-1: a piece in base).
  MapPointData* GetMapPointByIndex(int index) const;
  // Plays the walk highlight of that square; nothing when there is none.
  void ShowWalkPathByIndex(int index);
  // The square's highlight in the colour of the team on turn fades in and
  // out (2 x 0.3 s) and hides again.
  void ShowWalkPath(MapPointData& point);
  void ShowTeamFinishEffect();

 protected:
  MapLogic(const MapLogic& other) : VQXEntityLogic(other) {}

  void OnInit(const std::any& userData) override;
  void OnShow(const std::any& userData) override;
  void OnHide(bool isShutdown, const std::any& userData) override;

 private:
  // Refills the lists: bases by team, then every square in child order into
  // AllMapPoints and by its child index into the loop or a home column.
  void ResetData();
  void ApplyScale();

  QZ::Main::MapData* m_MapData = nullptr;
  Engine::Ref<Engine::Transform> Points;
  Engine::Ref<Engine::Transform> Bases;
};

}  // namespace QZ::Main
