#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "game/MatchEntityTest.h"
#include "game/match/CreateMap.h"
#include "game/match/EntityMatchPresenter.h"
#include "game/match/LudoBaseData.h"
#include "render/SaveShot.h"
#include "support/ScopedEnv.h"

namespace {

using Engine::Color32;
using Engine::Vector3;
using QZ::Main::BoardConstants;
using QZ::Main::ChessTeam;
using QZ::Main::MapSize;

// The colours a probe may find, as the board and piece art paints them.
struct Swatch {
  const char* name;
  Color32 colour;
};
const Swatch kSwatches[] = {
    {"Blue", {0x33, 0x6B, 0xB5, 255}},   {"Red", {0xE7, 0x30, 0x10, 255}},
    {"Green", {0x36, 0xA8, 0x0B, 255}},  {"Yellow", {0xE5, 0x9A, 0x00, 255}},
    {"White", {0xFF, 0xFF, 0xFF, 255}},  {"Grey star", {0x9A, 0x9A, 0x9A, 255}},
};
const char* const kTeamNames[] = {"Blue", "Red", "Green", "Yellow"};

// The swatch nearest to `c`, or "none" when nothing is close: shading,
// filtering and the pieces' lighting stay well inside the limit.
std::string Nearest(Color32 c) {
  const Swatch* best = nullptr;
  int bestDistance = 0;
  for (const Swatch& s : kSwatches) {
    const int d = std::abs(c.r - s.colour.r) + std::abs(c.g - s.colour.g) + std::abs(c.b - s.colour.b);
    if (!best || d < bestDistance) {
      best = &s;
      bestDistance = d;
    }
  }
  return bestDistance <= 90 ? best->name : "none";
}

struct ShotCase {
  const char* name;
  MapSize size;
  ChessTeam player;
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

// A portrait screen like the game's. The camera looks at the world origin
// with a half height of 9.6 units, so its 5.4 units of half width hold the
// board (about 10.1 units across on both sizes) where the match puts it.
constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kCameraHalfHeight = 9.6f;

// Both boards, shown turned for the player's team with four pieces drawn by
// the offscreen device from the built atlases, checked at known points. The
// picture is written to the test's data folder and, when LUDO_SHOT_DIR is
// set, there as well so that it can be looked at.
class BoardRenderShot : public Testing::MatchEntityTest, public testing::WithParamInterface<ShotCase> {
 protected:
  void SetUp() override {
    MatchEntityTest::SetUp();
    std::string error;
    device_ = Engine::SdlRenderDevice::Create({}, error);
    ASSERT_NE(device_, nullptr) << error;
    Engine::Screen::SetSize(kWidth, kHeight);
    Engine::AssetDatabase::SetRenderDevice(device_.get());
    QZ::Main::ChessLogic::SetAnimated(false);
    Engine::GameObject* go = Engine::GameObject::Create("Main Camera");
    go->transform()->SetPosition({0, 0, -10});
    camera_ = go->AddComponent<Engine::Camera>();
    camera_->tag = Engine::Camera::kMainTag;
    camera_->orthographicSize = kCameraHalfHeight;
    camera_->backgroundColor = Engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
  }
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    // Textures carry this device's ids: none may outlive it in the cache.
    Engine::AssetDatabase::UnloadAll();
    Engine::AssetDatabase::SetRenderDevice(nullptr);
    MatchEntityTest::TearDown();
  }

  Engine::PixelBuffer Render() {
    Engine::SceneRenderer::Instance().SetDevice(device_.get());
    Step();
    return device_->ReadPixels();
  }

  void Save(const std::string& file) {
    Testing::SaveShot(*device_, dataDir->path(), file);
  }

  // The first step from `fromStep` on that reaches a plain white loop
  // square (no star, no arrow); -1 when none.
  int PlainWhiteStep(ChessTeam team, int fromStep) const {
    const auto squares = QZ::Main::CreateMap::Squares(host.size);
    for (int step = fromStep; step <= BoardConstants::TurnToDestinationStepNum(host.size); ++step) {
      const auto& square = squares[static_cast<size_t>(host.SquareOf(team, step))];
      if (square.sprite == "WhiteCell" && !square.starSprite && !square.arrowRotation) return step;
    }
    return -1;
  }

  std::unique_ptr<Engine::SdlRenderDevice> device_;
  Engine::Camera* camera_ = nullptr;
  Testing::ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

TEST_P(BoardRenderShot, BoardAndPiecesShowTheirColoursWhereTheyStand) {
  const ShotCase& c = GetParam();
  ASSERT_NE(device_, nullptr);
  host.player = c.player;
  // The match turns the board by a quarter turn per team from Blue.
  const float degrees = 90.0f * static_cast<float>(static_cast<int>(c.player));
  QZ::Main::MapLogic* map = ShowBoard(c.size, degrees);
  ASSERT_NE(map, nullptr);
  const auto team = [&](int k) { return static_cast<ChessTeam>((static_cast<int>(c.player) + k) % 4); };
  const int T = BoardConstants::TurnToDestinationStepNum(c.size);

  // The player's piece waits in its base; the next team's stands on a white
  // square after its start, the one after on a white square further on; the
  // last one is in its home column.
  const QZ::Main::LudoBaseData* playerBase = map->MapData()->LudoBaseDatas[static_cast<size_t>(c.player)].get();
  const Vector3 slot = playerBase->BaseStartPos[0]->position();
  struct Placed {
    ChessTeam team;
    int stepNum;
  };
  const Placed placed[] = {{team(0), 0},
                           {team(1), PlainWhiteStep(team(1), 2)},
                           {team(2), PlainWhiteStep(team(2), T / 2)},
                           {team(3), T + 2}};
  std::vector<QZ::Main::ChessLogic*> pieces;
  for (const Placed& p : placed) {
    ASSERT_GE(p.stepNum, 0);
    const int square = p.stepNum == 0 ? -1 : host.SquareOf(p.team, p.stepNum);
    pieces.push_back(ShowChess(p.team, p.stepNum, square, slot));
    ASSERT_NE(pieces.back(), nullptr) << kTeamNames[static_cast<int>(p.team)];
  }

  const Engine::PixelBuffer pixels = Render();
  ASSERT_EQ(pixels.width, kWidth);
  ASSERT_EQ(pixels.height, kHeight);
  Save(std::string(c.name) + ".png");

  struct Probe {
    std::string what;
    Vector3 at;
    std::string expected;
  };
  std::vector<Probe> probes;

  // Base corners by screen corner: the player's base is at the bottom left,
  // the others follow clockwise in team order. The probe sits in the
  // coloured band of the base picture (95 of its 120 half-width pixels
  // along both axes, at 50 pixels a unit).
  const Vector3 centre = map->transform()->position();
  const float scale = map->transform()->localScale().x;
  const QZ::Main::LudoBaseData* anyBase = map->MapData()->LudoBaseDatas[0].get();
  const float baseScale = anyBase->transform()->localScale().x;
  const float corner = scale * (std::abs(QZ::Main::CreateMap::BaseCell(c.size, 0).x) * QZ::Main::CreateMap::mapSize +
                                baseScale * 95.0f / 50.0f);
  const float screenCorners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  const char* cornerNames[] = {"bottom left", "top left", "top right", "bottom right"};
  for (int k = 0; k < 4; ++k) {
    probes.push_back({std::string("base at the ") + cornerNames[k],
                      centre + Vector3(screenCorners[k][0] * corner, screenCorners[k][1] * corner, 0),
                      kTeamNames[static_cast<int>(team(k))]});
  }

  const auto square = [&](int index) { return map->GetMapPointByIndex(index)->transform()->position(); };
  // A plain loop square, and a start square whose white star lies over the
  // team cell (the player's start: its piece is still in base).
  probes.push_back({"empty white loop square",
                    square(host.SquareOf(team(1), PlainWhiteStep(team(1), placed[1].stepNum + 1))), "White"});
  probes.push_back({"star of the player's start square", square(host.SquareOf(c.player, 1)), "White"});
  probes.push_back({"beside the star on the start square",
                    square(host.SquareOf(c.player, 1)) + Vector3(0.24f, 0.24f, 0) * scale,
                    kTeamNames[static_cast<int>(c.player)]});
  // The last team's first home column square, behind its piece.
  probes.push_back({"home column square", square(host.SquareOf(team(3), T + 1)), kTeamNames[static_cast<int>(team(3))]});
  if (c.size == MapSize::Normal) {
    // The safe square eight steps after the player's start shows the grey star.
    probes.push_back({"grey star of a safe square", square(host.SquareOf(c.player, 9)), "Grey star"});
  }
  for (const QZ::Main::ChessLogic* piece : pieces) {
    const int t = static_cast<int>(piece->m_ChessData->team);
    probes.push_back({std::string(kTeamNames[t]) + " piece", piece->transform()->position(), kTeamNames[t]});
  }

  for (const Probe& p : probes) {
    const Vector3 screen = camera_->WorldToScreenPoint(p.at);
    const int x = static_cast<int>(std::lround(screen.x));
    const int y = static_cast<int>(std::lround(screen.y));
    const Color32 got = pixels.GetPixel(x, y);
    EXPECT_EQ(Nearest(got), p.expected) << p.what << " at pixel (" << x << ", " << y << "): " << int{got.r} << ","
                                        << int{got.g} << "," << int{got.b};
  }
}

INSTANTIATE_TEST_SUITE_P(BoardRender, BoardRenderShot,
                         testing::Values(ShotCase{"Map", MapSize::Normal, ChessTeam::Red},
                                         ShotCase{"MinMap", MapSize::Min, ChessTeam::Yellow}),
                         [](const testing::TestParamInfo<ShotCase>& info) { return std::string(info.param.name); });

}  // namespace
