/*
 * Computes the squares of a board from the length of its arms and writes them, with bases,
 * background and finish effect, into one nested template. Squares lists the loop first and then
 * the four home columns, and a square's place in that list becomes its MapPointIndex, so the order
 * of the list is part of the result. LoopSquare and HomeSquare give place and basic look; Squares
 * then overwrites the start, star and entry squares. The components refer to nodes by path from
 * the root, so a node name and the path text built from it must change together.
 */
#include "game/match/CreateMap.h"

#include <array>

#include "game/match/BoardConstants.h"

namespace QZ::Main {

namespace {

using Engine::TemplateJson;
using Engine::Vector2;

constexpr std::array<const char*, 4> kTeamNames = {"Blue", "Red", "Green", "Yellow"};

// Draw order of the board's layers: all below the pieces (whose orders lie
// around 0) and their raised orders while moving or selectable.
constexpr int kBackgroundOrder = -30000;
constexpr int kBaseOrder = -29000;
constexpr int kSlotOrder = -28990;
constexpr int kCellOrder = -28000;
constexpr int kWalkPathOrder = -27990;
constexpr int kMarkOrder = -27980;  // star, arrow
constexpr int kKillPathOrder = -27970;
constexpr int kIconOrder = -27960;  // barrier, red packet, box
// The exception among these layers: a positive order, so the sparks are drawn over the board.
constexpr int kEffectOrder = 20000;

std::string Sprite(const std::string& name) { return std::string(CreateMap::Atlas) + "/" + name; }

TemplateJson Renderer(const std::string& sprite, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", Sprite(sprite)}, {"sortingOrder", order}}}};
}

// Both arrays exist from the start, even when they stay empty, and callers append to them. One
// scale value serves all three axes.
TemplateJson Node(const std::string& name, Vector2 position, float rotationZ = 0.0f, float scale = 1.0f) {
  return {{"name", name},
          {"transform",
           {{"position", {position.x, position.y, 0.0f}}, {"rotation", {0.0f, 0.0f, rotationZ}}, {"scale", {scale, scale, scale}}}},
          {"components", TemplateJson::array()},
          {"children", TemplateJson::array()}};
}

// Cells become world units here and nowhere else: cell (-1, -7) lies at (-0.8, -5.6). The tables
// above and below stay in whole or simple cell numbers.
Vector2 World(Vector2 cell) { return Vector2(cell.x * CreateMap::mapSize, cell.y * CreateMap::mapSize); }

// The loop square i of a board with arms of `a` squares (6 or 3): clockwise
// on screen from the bottom arm, with a diagonal step at each inner corner.
CreateMap::Square LoopSquare(int i, int a) {
  // With 6 squares per arm k is 7, so cells run from -7 to 7, which makes 15; with 3 it is 4,
  // which makes 9.
  const float k = static_cast<float>(a + 1);  // distance of the outer rows from the centre
  const auto f = [](int v) { return static_cast<float>(v); };
  CreateMap::Square s;
  s.sprite = "WhiteCell";
  // The branches follow the loop in order and each relies on the ones before it having failed. The
  // rotation points along the way to the next square: 0 up, 90 left, 180 down, 270 right. For a =
  // 6, squares 0 to 5 climb from (-1, -7) to (-1, -2), and square 6 is (-2, -1), the diagonal
  // step.
  if (i < a) {
    s.cell = {-1.0f, -(k - f(i))}, s.killPathRotation = 0.0f;
  } else if (i < 2 * a) {
    // The last square of the run already turns: for a = 6, square 11 at (-7, -1) points up to
    // square 12 at (-7, 0). The other runs that end on the rim do the same.
    s.cell = {-f(i - a + 2), -1.0f}, s.killPathRotation = i == 2 * a - 1 ? 0.0f : 90.0f;
  } else if (i == 2 * a) {
    s.cell = {-k, 0.0f}, s.killPathRotation = 0.0f;
  } else if (i < 3 * a + 1) {
    s.cell = {-f(3 * a + 2 - i), 1.0f}, s.killPathRotation = 270.0f;
  } else if (i < 4 * a + 1) {
    s.cell = {-1.0f, f(i - (3 * a - 1))}, s.killPathRotation = i == 4 * a ? 270.0f : 0.0f;
  } else if (i == 4 * a + 1) {
    s.cell = {0.0f, k}, s.killPathRotation = 270.0f;
  } else if (i < 5 * a + 2) {
    s.cell = {1.0f, f(5 * a + 3 - i)}, s.killPathRotation = 180.0f;
  } else if (i < 6 * a + 2) {
    s.cell = {f(i - 5 * a), 1.0f}, s.killPathRotation = i == 6 * a + 1 ? 180.0f : 270.0f;
  } else if (i == 6 * a + 2) {
    s.cell = {k, 0.0f}, s.killPathRotation = 180.0f;
  } else if (i < 7 * a + 3) {
    s.cell = {f(7 * a + 4 - i), -1.0f}, s.killPathRotation = 90.0f;
  } else if (i < 8 * a + 3) {
    s.cell = {1.0f, -f(i - (7 * a + 1))}, s.killPathRotation = i == 8 * a + 2 ? 90.0f : 180.0f;
  } else {
    // What remains is index 8a + 3, the last loop square: 51 at (0, -7) for a = 6. The next one is
    // square 0 again.
    s.cell = {0.0f, -k}, s.killPathRotation = 90.0f;
  }
  return s;
}

// Square j (0 = first) of team t's home column, from the rim towards the centre.
CreateMap::Square HomeSquare(int team, int j, int a) {
  const bool goal = j == a - 1;
  // The goal sits 0.75 cells from the centre instead of 1. For a = 6 the distances are 6, 5, 4, 3,
  // 2 and 0.75.
  const float d = goal ? 0.75f : static_cast<float>(a - j);
  // Each vector points from the centre to the arm of its team, in the order Blue, Red, Green,
  // Yellow, so multiplying by d gives the cell.
  static constexpr std::array<Vector2, 4> kInward = {Vector2(0, -1), Vector2(-1, 0), Vector2(0, 1), Vector2(1, 0)};
  CreateMap::Square s;
  s.cell = {kInward[team].x * d, kInward[team].y * d};
  s.sprite = std::string(kTeamNames[team]) + (goal ? "Destination" : "Cell");
  // Home squares carry the star flag but no starSprite, so they count as star points without
  // showing a star.
  s.isStar = true;
  return s;
}

}  // namespace

std::vector<CreateMap::Square> CreateMap::Squares(MapSize size) {
  const int a = BoardConstants::DestinationStepNum(size);
  const int loop = BoardConstants::LoopSquareCount(size);
  std::vector<Square> squares;
  for (int i = 0; i < loop; ++i) squares.push_back(LoopSquare(i, a));
  // Home square j of team t gets index loop + t * a + j: with 52 loop squares and a = 6, Red's
  // column starts at 58.
  for (int t = 0; t < 4; ++t) {
    for (int j = 0; j < a; ++j) squares.push_back(HomeSquare(t, j, a));
  }

  // Team start squares, stars and the entry arrows on the square before each column.
  const int quarter = loop / 4;  // 13 or 7
  static constexpr std::array<float, 4> kArrowRotation = {0.0f, 270.0f, 180.0f, 90.0f};
  static constexpr std::array<const char*, 4> kArrowColor = {"#326BB5", "#E73010", "#36A80B", "#E59A00"};
  for (int t = 0; t < 4; ++t) {
    // Start squares are one past each quarter: 1, 14, 27 and 40 on the large board, 1, 8, 15 and
    // 22 on the small one.
    Square& start = squares[static_cast<size_t>(1 + t * quarter)];
    start.sprite = std::string(kTeamNames[t]) + "Cell";
    start.isStar = true;
    start.starSprite = "Star";
    // The second star lies 8 squares after the start, at 9, 22, 35 and 48. On the small board that
    // offset would pass the next team's start, and for Yellow 1 + 21 + 8 = 30 is beyond the 28
    // loop squares.
    if (size == MapSize::Normal) {
      Square& star = squares[static_cast<size_t>(1 + t * quarter + 8)];
      star.isStar = true;
      star.starSprite = "NormalStar";
    }
    // Adding loop before subtracting 1 keeps Blue's index from going negative: (0 + 52 - 1) % 52
    // is 51, while Red gets 12.
    Square& entry = squares[static_cast<size_t>((t * quarter + loop - 1) % loop)];
    entry.arrowRotation = kArrowRotation[t];
    entry.arrowColor = kArrowColor[t];
  }
  return squares;
}

Vector2 CreateMap::BaseCell(MapSize size, int team) {
  // The middle of a corner area: cells 2 to 7 have their centre at 4.5, cells 2 to 4 at 3.
  const float h = size == MapSize::Normal ? 4.5f : 3.0f;
  static constexpr std::array<Vector2, 4> kCorner = {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
  return {kCorner[team].x * h, kCorner[team].y * h};
}

namespace {

TemplateJson SquareNode(int index, const CreateMap::Square& square) {
  const std::string name = "MapPoint_" + std::to_string(index);
  // The path starts below the root, as in "Points/MapPoint_0/Barrier", and has to match the
  // nesting that Create builds.
  const std::string path = "Points/" + name + "/";
  TemplateJson node = Node(name, World(square.cell));
  node["components"].push_back(Renderer(square.sprite, kCellOrder));
  node["components"].push_back({{"type", "MapPointData"},
                                {"fields",
                                 {{"IsStarPoint", square.isStar},
                                  {"IsHongBaoPoint", false},
                                  {"IsBoxPoint", false},
                                  {"MapPointIndex", index},
                                  {"KillPathIcon", path + "KillPathIcon"},
                                  {"WalkPath", path + "WalkPath"},
                                  {"Barrier", path + "Barrier"},
                                  {"HongBaoIcon", path + "HongBaoIcon"},
                                  {"BoxIcon", path + "BoxIcon"}}}});
  // Makes a child at the square's centre with its renderer as component 0, which the colour
  // changes below rely on.
  auto child = [&](const std::string& childName, const std::string& sprite, int order, bool active,
                   float rotation = 0.0f) {
    TemplateJson c = Node(childName, Vector2(0, 0), rotation);
    c["active"] = active;
    c["components"].push_back(Renderer(sprite, order));
    return c;
  };
  node["children"].push_back(child("KillPathIcon", "KillPathIcon", kKillPathOrder, false,
                                   square.killPathRotation.value_or(0.0f)));
  TemplateJson walkPath = child("WalkPath", "WalkPath", kWalkPathOrder, false);
  // White with alpha 0, so the path mark is invisible even when active until its colour is
  // changed.
  walkPath["components"][0]["fields"]["color"] = "#FFFFFF00";
  node["children"].push_back(walkPath);
  node["children"].push_back(child("Barrier", "Barrier", kIconOrder, false));
  node["children"].push_back(child("HongBaoIcon", "HongBaoIcon", kIconOrder, false));
  node["children"].push_back(child("BoxIcon", "BoxIcon", kIconOrder, false));
  // Star and arrow nodes exist on all squares, and only those set in Squares are active. The
  // fallback sprite gives the hidden ones a valid name.
  node["children"].push_back(child("Star", square.starSprite.value_or("Star"), kMarkOrder, square.starSprite.has_value()));
  TemplateJson arrow = child("Arrow", "Arrow", kMarkOrder, square.arrowRotation.has_value(),
                             square.arrowRotation.value_or(0.0f));
  if (!square.arrowColor.empty()) arrow["components"][0]["fields"]["color"] = square.arrowColor;
  node["children"].push_back(arrow);
  return node;
}

TemplateJson BaseNode(MapSize size, int team) {
  const std::string name = "Base_" + std::to_string(team);
  // The small board's corner areas are 3 cells wide instead of 6, hence scale 0.5. It also applies
  // to the slots below: an offset of 0.8 units becomes 0.4.
  TemplateJson node = Node(name, World(CreateMap::BaseCell(size, team)), 0.0f, size == MapSize::Normal ? 1.0f : 0.5f);
  const std::string teamName = kTeamNames[static_cast<size_t>(team)];
  node["components"].push_back(Renderer(teamName + "Base", kBaseOrder));
  TemplateJson slots = TemplateJson::array();
  TemplateJson startPos = Node("StartPos", Vector2(0, 0));
  static constexpr std::array<Vector2, 4> kSlotCell = {Vector2(-1, 1), Vector2(1, 1), Vector2(-1, -1), Vector2(1, -1)};
  for (int k = 0; k < 4; ++k) {
    TemplateJson slot = Node(std::to_string(k), World(kSlotCell[static_cast<size_t>(k)]));
    slot["components"].push_back(Renderer(teamName + "StartPoint", kSlotOrder));
    startPos["children"].push_back(slot);
    // The slot list keeps the order of kSlotCell, top left first, and a slot's place in it is the
    // slot number used when pieces are put into their base.
    slots.push_back("Bases/" + name + "/StartPos/" + std::to_string(k));
  }
  node["children"].push_back(startPos);
  node["components"].push_back({{"type", "LudoBaseData"}, {"fields", {{"BaseStartPos", slots}}}});
  return node;
}

TemplateJson TeamFinishEffect() {
  TemplateJson effect = Node("Eff_TeamFinish", Vector2(0, 0));
  TemplateJson particles = Node("1", Vector2(0, 0));
  // The rate is 0, so the particles come from a single burst of 40. Nothing plays on load; the
  // effect has to be started.
  particles["components"].push_back({{"type", "ParticleSystem"},
                                     {"fields",
                                      {{"duration", 1.5f},
                                       {"loop", false},
                                       {"playOnAwake", false},
                                       {"startLifetime", 1.2f},
                                       {"startSpeed", 3.0f},
                                       {"startSize", 0.3f},
                                       {"rateOverTime", 0.0f},
                                       {"burstCount", 40}}}});
  particles["components"].push_back(
      {{"type", "ParticleSystemRenderer"}, {"fields", {{"sprite", Sprite("Spark")}, {"sortingOrder", kEffectOrder}}}});
  effect["children"].push_back(particles);
  return effect;
}

}  // namespace

TemplateJson CreateMap::Create(MapSize size) {
  TemplateJson root = Node(size == MapSize::Normal ? "Map" : "MinMap", Vector2(0, 0));
  TemplateJson points = Node("Points", Vector2(0, 0));
  const std::vector<Square> squares = Squares(size);
  // The loop counter is the square index, so the list must not be sorted or filtered before this
  // point.
  for (size_t i = 0; i < squares.size(); ++i) points["children"].push_back(SquareNode(static_cast<int>(i), squares[i]));
  TemplateJson bases = Node("Bases", Vector2(0, 0));
  for (int t = 0; t < 4; ++t) bases["children"].push_back(BaseNode(size, t));

  // The same picture serves both boards: 9 cells against 15 is a scale of 0.6.
  TemplateJson background = Node("Bg", Vector2(0, 0), 0.0f, size == MapSize::Normal ? 1.0f : 1.0f / 5.0f * 3.0f);
  background["components"].push_back(Renderer("Background", kBackgroundOrder));

  root["children"].push_back(points);
  root["children"].push_back(bases);
  root["children"].push_back(background);
  root["children"].push_back(TeamFinishEffect());
  return root;
}

}  // namespace QZ::Main
