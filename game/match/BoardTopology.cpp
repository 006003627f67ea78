/*
 * Turns a board size and its star flags into the fixed square numbering the rules use. Standard
 * and FromMapData gather the flags from different sources; both end in the constructor, which
 * derives the home columns from the size alone.
 */
#include "game/match/BoardTopology.h"

#include "game/match/BoardConstants.h"
#include "game/match/CreateMap.h"
#include "game/match/MapData.h"

namespace QZ::Main {

namespace {

bool IsTeam(ChessTeam team) { return team >= ChessTeam::Blue && team < ChessTeam::Last; }

}  // namespace

BoardTopology::BoardTopology(MapSize size, std::vector<bool> starFlags)
    : size_(size),
      t_(BoardConstants::TurnToDestinationStepNum(size)),
      d_(BoardConstants::DestinationStepNum(size)),
      stars_(starFlags.begin(), starFlags.end()) {
  // Fixes the table at one entry per square: missing flags become 0, surplus ones are dropped.
  stars_.resize(static_cast<size_t>(BoardConstants::SquareCount(size)), 0);
  for (int team = 0; team < 4; ++team) {
    // Columns follow the loop without gaps: on the normal board team 0 gets 52 to 57 and team 1
    // gets 58 to 63.
    for (int k = 0; k < d_; ++k) homeColumns_[static_cast<size_t>(team)].push_back(t_ + 1 + team * d_ + k);
  }
}

BoardTopology BoardTopology::Standard(MapSize size) {
  std::vector<bool> stars;
  for (const CreateMap::Square& square : CreateMap::Squares(size)) stars.push_back(square.isStar);
  return BoardTopology(size, std::move(stars));
}

BoardTopology BoardTopology::FromMapData(MapSize size, const MapData& map) {
  std::vector<bool> stars(static_cast<size_t>(BoardConstants::SquareCount(size)), false);
  for (const auto& point : map.AllMapPoints) {
    if (point && point->MapPointIndex >= 0 && point->MapPointIndex < static_cast<int>(stars.size()))
      stars[static_cast<size_t>(point->MapPointIndex)] = point->IsStarPoint;
  }
  return BoardTopology(size, std::move(stars));
}

int BoardTopology::StartIndex(MapSize size, ChessTeam team) {
  if (!IsTeam(team)) return -1;
  // A quarter of the loop, 52 / 4 or 28 / 4, so the normal starts are 1, 14, 27 and 40.
  const int quarter = size == MapSize::Normal ? 13 : 7;
  return 1 + static_cast<int>(team) * quarter;
}

int BoardTopology::StartIndex(ChessTeam team) const { return StartIndex(size_, team); }

const std::vector<int>& BoardTopology::HomeColumn(ChessTeam team) const {
  static const std::vector<int> none;
  return IsTeam(team) ? homeColumns_[static_cast<size_t>(team)] : none;
}

}  // namespace QZ::Main
