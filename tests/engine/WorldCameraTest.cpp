/*
 * Checks how cameras convert points between world, viewport and screen space, and how the static
 * lookups choose among the live cameras. The fixture puts a camera on a new object, and the
 * conversion tests set the screen size first, because its aspect ratio decides the width of the
 * view. The z of a screen or viewport point is the distance from the camera. Points are compared
 * within 0.001, since the conversions work in floats.
 */
#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "support/EngineTest.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Screen;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class WorldCameraTest : public Testing::EngineTest {
 protected:
  Camera* MakeCamera(const char* name, Vector3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<Camera>();
  }
};

struct ScreenCase {
  int width;
  int height;
};

class WorldCameraRoundTrip : public WorldCameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WorldCameraRoundTrip, ScreenWorldViewportAgree) {
  Screen::SetSize(GetParam().width, GetParam().height);
  Camera* camera = MakeCamera("Main", {1.0f, 2.0f, -10.0f});
  camera->orthographicSize = 4.0f;
  const float w = static_cast<float>(GetParam().width);
  const float h = static_cast<float>(GetParam().height);
  // orthographicSize is half the height of the view, so the half width is that times the aspect
  // ratio: 4 * 1080 / 1920 = 2.25 units in portrait, about 7.11 in landscape.
  const float halfWidth = 4.0f * w / h;

  // Screen (0,0) is the bottom-left corner of the view, the top-right its far corner.
  ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {1.0f - halfWidth, -2.0f, 0.0f});
  // The camera stands at z = -10, so a depth of 10 lands on z = 0, and the top edge is at 2 + 4 =
  // 6.
  ExpectNear(camera->ScreenToWorldPoint({w, h, 10.0f}), {1.0f + halfWidth, 6.0f, 0.0f});
  ExpectNear(camera->WorldToViewportPoint({1.0f, 2.0f, 0.0f}), {0.5f, 0.5f, 10.0f});
  ExpectNear(camera->ScreenToViewportPoint({w * 0.25f, h, 3.0f}), {0.25f, 1.0f, 3.0f});

  // The second point lies 14 units ahead of the camera, not 10, so a conversion that loses the
  // depth fails the round trip.
  for (const Vector3 world : {Vector3{0.3f, -1.7f, 0.0f}, Vector3{2.5f, 5.0f, 4.0f}}) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(camera->ScreenToWorldPoint(screen), world);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    ExpectNear(camera->ViewportToWorldPoint(viewport), world);
    ExpectNear(camera->ViewportToScreenPoint(viewport), screen);
  }
}

INSTANTIATE_TEST_SUITE_P(TwoScreens, WorldCameraRoundTrip,
                         ::testing::Values(ScreenCase{1080, 1920}, ScreenCase{1920, 1080}));

TEST_F(WorldCameraTest, RotatedAndPerspectiveCamerasRoundTrip) {
  Screen::SetSize(540, 960);
  // The size is left at its default; the expected 5 * 540 / 960 = 2.8125 below is the half width
  // for a default half height of 5.
  Camera* rotated = MakeCamera("Rotated", {0.0f, 0.0f, -10.0f});
  rotated->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
  // Turned a quarter to the left, the view's right edge points up the world.
  ExpectNear(rotated->WorldToViewportPoint({0.0f, 5.0f * 540.0f / 960.0f, 0.0f}), {1.0f, 0.5f, 10.0f});

  Camera* perspective = MakeCamera("Perspective", {0.0f, 0.0f, -10.0f});
  perspective->orthographic = false;
  perspective->fieldOfView = 90.0f;
  // At distance 10 with a 90 degree field the top edge lies 10 units up.
  ExpectNear(perspective->ViewportToWorldPoint({0.5f, 1.0f, 10.0f}), {0.0f, 10.0f, 0.0f});
  const Vector3 world{1.5f, -2.0f, 3.0f};
  ExpectNear(perspective->ScreenToWorldPoint(perspective->WorldToScreenPoint(world)), world);
}

TEST_F(WorldCameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("First", {});
  first->depth = 5.0f;
  // With no tagged camera about, main falls back to an untagged one.
  EXPECT_EQ(Camera::main(), first);
  Camera* tagged = MakeCamera("Tagged", {});
  tagged->tag = Camera::kMainTag;
  tagged->depth = -1.0f;
  Camera* ui = MakeCamera("UI", {});
  ui->tag = Camera::kUITag;
  EXPECT_EQ(Camera::main(), tagged);
  EXPECT_EQ(Camera::ui(), ui);
  // Sorted by rising depth: Tagged at -1, UI at its default, First at 5.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{tagged, ui, first}));

  // With Tagged disabled, main goes to First and not to UI, although UI is still enabled and sorts
  // ahead of it.
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), first);
  ui->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::ui(), nullptr);
}

}  // namespace
