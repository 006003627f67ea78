#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "runtime/util/QZMath.h"
#include "support/EngineTest.h"

namespace {

class QZMathWorldPosTest : public Testing::EngineTest {};

// The screen point's ray meets the board plane z = 0, whatever the camera's
// projection and distance.
TEST_F(QZMathWorldPosTest, ScreenPointsLandOnThePlaneZeroForBothProjections) {
  Engine::Screen::SetSize(540, 960);
  EXPECT_EQ(QZ::QZMath::GetWorldPos({270, 480, 0}), Engine::Vector3::zero());
  EXPECT_EQ(logs->Count(Engine::LogType::Error, "no main camera"), 1);

  Engine::GameObject* go = Engine::GameObject::Create("Main");
  go->transform()->SetPosition({1.0f, 2.0f, -10.0f});
  auto* camera = go->AddComponent<Engine::Camera>();
  camera->tag = Engine::Camera::kMainTag;
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    camera->fieldOfView = 90.0f;
    const Engine::Vector3 centre = QZ::QZMath::GetWorldPos({270, 480, 0});
    EXPECT_NEAR(centre.x, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 2.0f, 1e-4f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-4f);
    // The top edge: half the view height above the centre at distance 10.
    const Engine::Vector3 top = QZ::QZMath::GetWorldPos({270, 960, 0});
    EXPECT_NEAR(top.y, 2.0f + (orthographic ? camera->orthographicSize : 10.0f), 1e-3f) << orthographic;
    EXPECT_NEAR(top.z, 0.0f, 1e-4f);
  }
}

}  // namespace
