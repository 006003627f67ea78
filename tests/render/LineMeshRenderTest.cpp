/*
 * Puts a line, a mesh and a skinned mesh in front of an orthographic camera and lets SceneRenderer
 * draw them during Step. One test uses an SDL device and reads pixels back to check positions; the
 * other uses a headless device and checks its counts of draw calls and triangles, then the
 * renderers' bounds and the line's handling of bad positions. The fixture owns the mesh and
 * material they share, while each test owns its device.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/platform/Screen.h"
#include "engine/render/HeadlessRenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "render/PixelAssertions.h"
#include "support/EngineTest.h"
#include "support/ScopedEnv.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector3;

// A 200 x 300 screen; the camera shows world x -1..1, y -1.5..1.5, so world
// (0, 0) is screen (100, 150) and one unit is 100 pixels.
class LineMeshRenderTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Engine::Screen::SetSize(200, 300);
    Engine::GameObject* go = Engine::GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Engine::Camera>();
    // This is half the visible height: 3 units fill 300 pixels, and the 200 x 300 aspect makes the
    // width 2 units.
    camera->orthographicSize = 1.5f;
    camera->backgroundColor = Color(0.2f, 0.2f, 0.2f, 0.0f);
  }
  // The devices are locals of the test bodies and are gone by now, so the renderer singleton's
  // pointer is cleared before the next test.
  void TearDown() override {
    Engine::SceneRenderer::Instance().SetDevice(nullptr);
    EngineTest::TearDown();
  }

  // A red line across the middle, 0.2 units thick.
  Engine::LineRenderer* MakeLine() {
    auto* line = Engine::GameObject::Create("Line")->AddComponent<Engine::LineRenderer>();
    line->SetPositions({{-0.8f, 0, 0}, {0, 0, 0}, {0.8f, 0, 0}});
    line->startWidth = line->endWidth = 0.2f;
    line->startColor = line->endColor = Color::red();
    return line;
  }
  // A green unit square of two triangles, centred 1 unit above the middle.
  Engine::MeshRenderer* MakeSquare() {
    square.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    square.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // There are four vertices, so index 9 is invalid and only the first two triangles may be
    // drawn.
    square.triangles = {0, 1, 2, 2, 3, 0, 0, 1, 9};  // the last one names a missing vertex
    green.SetColor(Color::green());
    Engine::GameObject* go = Engine::GameObject::Create("Square");
    go->transform()->SetPosition({0, 1, 0});
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(&square);
    auto* renderer = go->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(&green);
    return renderer;
  }

  // Handed to the renderers by address, so both must live as long as the scene uses them; a local
  // in MakeSquare would dangle.
  Engine::Mesh square;
  Engine::Material green{"Unlit/Color"};
  Testing::ScopedEnv noDisplay_{"DISPLAY", std::nullopt};
};

// The line covers x 20..180 and y 140..160, so y 165 and x 5 just miss it. The square's centre (0,
// 1) lands on (100, 250) and it covers x 50..150, which leaves x 160 outside.
TEST_F(LineMeshRenderTest, LineAndMeshLandWhereTheCameraPutsThem) {
  std::string error;
  auto device = Engine::SdlRenderDevice::Create({}, error);
  ASSERT_NE(device, nullptr) << error;
  MakeLine();
  MakeSquare();
  Engine::SceneRenderer::Instance().SetDevice(device.get());
  Step();
  const Engine::PixelBuffer pixels = device->ReadPixels();
  // The camera's 0.2 grey is 0.2 * 255 = 51.
  const Color32 background{51, 51, 51, 255};
  EXPECT_TRUE(Testing::Near(pixels.GetPixel(40, 150), {255, 0, 0, 255}, 6)) << "on the line";
  EXPECT_TRUE(Testing::Near(pixels.GetPixel(40, 165), background, 6)) << "beyond its half width";
  EXPECT_TRUE(Testing::Near(pixels.GetPixel(5, 150), background, 6)) << "past its end";
  EXPECT_TRUE(Testing::Near(pixels.GetPixel(100, 250), {0, 255, 0, 255}, 6)) << "inside the square";
  EXPECT_TRUE(Testing::Near(pixels.GetPixel(160, 250), background, 6));
}

TEST_F(LineMeshRenderTest, RenderersDrawOneCallEachAndReportTheirBounds) {
  Engine::HeadlessRenderDevice device;
  Engine::LineRenderer* line = MakeLine();
  Engine::MeshRenderer* mesh = MakeSquare();
  auto* skinned = Engine::GameObject::Create("Part")->AddComponent<Engine::SkinnedMeshRenderer>();
  // MakeSquare has already filled the mesh. Two materials on this renderer must still give one
  // draw call, so the total stays at three.
  skinned->SetSharedMesh(&square);
  Engine::Material second;
  skinned->SetSharedMaterials({&green, &second});
  EXPECT_EQ(skinned->sharedMaterials(), (std::vector<Engine::Material*>{&green, &second}));
  EXPECT_EQ(skinned->sharedMaterial(), &green);

  Engine::SceneRenderer::Instance().SetDevice(&device);
  Step();
  EXPECT_EQ(device.stats().drawCalls, 3);
  EXPECT_EQ(device.stats().triangles, 4 + 2 + 2) << "two per line segment; the broken triangle is left out";

  // Bounds include half the line's width: -0.8 - 0.1 = -0.9 and 0 + 0.1 = 0.1. The square's lower
  // edge is 1 - 0.5 = 0.5.
  const Engine::Rect lineBox = line->bounds();
  EXPECT_FLOAT_EQ(lineBox.xMin(), -0.9f);
  EXPECT_FLOAT_EQ(lineBox.yMax(), 0.1f);
  EXPECT_FLOAT_EQ(mesh->bounds().yMin(), 0.5f);

  // The line has three positions, so index 5 must log one error. Cut down to a single point it has
  // no segment left, hence no content.
  line->SetPosition(5, {});
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "out of range"), 1);
  line->SetPositionCount(1);
  EXPECT_FALSE(line->HasContent());
}

}  // namespace
