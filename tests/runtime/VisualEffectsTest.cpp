/*
 * Checks the effect components and helpers by stepping frames and reading back what they changed:
 * the shaken pose, the bolt's points, an image's material, a renderer's bones. Components that
 * read their settings on activation are added to an inactive object, configured and then
 * activated. Two tests go on to change fields on the running component, to reach its limits and
 * its stop conditions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SkinnedMeshRenderer.h"
#include "runtime/effect/MeshRendererUtils.h"
#include "runtime/effect/PJCameraUtils.h"
#include "runtime/effect/SetFlowTexMaterial.h"
#include "runtime/effect/ShakeCamera.h"
#include "runtime/effect/ShaderHelper.h"
#include "runtime/effect/UVChainLightning.h"
#include "support/EngineTest.h"

namespace {

using Engine::Vector3;

class VisualEffectsTest : public Testing::EngineTest {};

TEST_F(VisualEffectsTest, ShakeRunsItsRoundedCyclesFadingAndRestoresThePose) {
  Engine::GameObject* go = Engine::GameObject::Create("Camera");
  go->transform()->SetLocalPosition({1, 2, 3});
  // The object stays inactive while the fields are set, because the cycle count is rounded from
  // mFCycleCount on activation.
  go->SetActive(false);
  auto* shake = go->AddComponent<QZ::ShakeCamera>();
  shake->mPositionShake = {10, 0, 0};
  shake->mFCycleCount = 2.5f;  // two cycles: halves go to the even count
  go->SetActive(true);
  EXPECT_EQ(shake->mCycleCount, 2);

  // A quarter swing in 0.05 s means a cycle of 0.2 s. At full amplitude x is 1 + 10 = 11.
  Step(1, 0.05);  // a quarter of the first swing: full amplitude
  EXPECT_NEAR(go->transform()->localPosition().x, 11.0f, 1e-4f);
  // The time is now 0.25 s, 0.05 s into the second cycle. The amplitude has faded to 5, so x is 1
  // + 5 = 6.
  Step(1, 0.2);  // a quarter into the second swing, at half the amplitude
  EXPECT_NEAR(go->transform()->localPosition().x, 6.0f, 1e-4f);
  // At 0.45 s both cycles (0.4 s) are over. The pose is compared exactly, so the shake must put
  // back the stored pose and not merely fade close to it.
  Step(1, 0.2);
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(shake->enabled()) << "it disables itself when done";

  shake->Restart();
  EXPECT_TRUE(shake->enabled());
  // With no cycle length there is no progress to measure, so the shake has to stop by itself
  // within one frame and leave the pose as it was.
  shake->mCycleTime = 0.0f;  // would never finish a cycle
  Step();
  EXPECT_FALSE(shake->enabled());
  EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(VisualEffectsTest, IsInViewNeedsTheViewportAndTheFrontOfTheCamera) {
  Engine::GameObject* go = Engine::GameObject::Create("Main");
  // The camera looks along +z from z = -10, so a point at z = -20 is behind it.
  go->transform()->SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Engine::Camera>();
  camera->orthographicSize = 1.0f;  // the default 1080 x 1920 screen: x spans +-0.5625
  struct Case {
    Vector3 point;
    bool seen;
  };
  // Edges count as visible. The half width is 1 * 1080 / 1920 = 0.5625. The point behind the
  // camera projects into the viewport, so depth has to be checked as well.
  const Case cases[] = {
      {{0, 0, 0}, true},
      {{0.5625f, 0, 0}, true},    // exactly on the right edge
      {{0.6f, 0, 0}, false},
      {{0, 0, -20}, false},       // behind the camera, inside the viewport
      {{0, -1.0f, 5}, true},      // the bottom edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QZ::PJCameraUtils::IsInView(c.point, camera), c.seen) << c.point.x << "," << c.point.y << "," << c.point.z;
  }
  EXPECT_TRUE(QZ::PJCameraUtils::IsInView({0, 0, 0})) << "the main camera by default";
}

TEST_F(VisualEffectsTest, LightningSplitsIntoSixteenSegmentsUnlessTheDisplacementIsSmall) {
  Engine::GameObject* from = Engine::GameObject::Create("From");
  Engine::GameObject* to = Engine::GameObject::Create("To");
  to->transform()->SetPosition({10, 0, 0});
  Engine::GameObject* go = Engine::GameObject::Create("Bolt");
  auto* line = go->AddComponent<Engine::LineRenderer>();
  auto* bolt = go->AddComponent<QZ::UVChainLightning>();
  bolt->start = from;
  bolt->target = to;
  // Raises both ends of the bolt, which is why they are expected at y = 1 while the objects stand
  // at y = 0.
  bolt->yOffset = 1;
  Step();
  // Sixteen segments come from halving the line four times, and they need 17 points.
  ASSERT_EQ(line->positionCount(), 17);
  EXPECT_EQ(line->GetPosition(0), Vector3(0, 1, 0));
  EXPECT_EQ(line->GetPosition(16), Vector3(10, 1, 0));

  // A displacement this small stops the splitting before it starts, leaving just the two ends.
  bolt->displacement = 0.5f;
  Step();
  EXPECT_EQ(line->positionCount(), 2) << "one straight segment";

  bolt->displacement = 15.0f;
  // The halved displacement never drops below a detail of zero, so kMaxDepth is what ends the
  // recursion: 2 to that power segments, plus one point.
  bolt->detail = 0.0f;  // would split for ever
  Step();
  EXPECT_EQ(line->positionCount(), (1 << QZ::UVChainLightning::kMaxDepth) + 1);

  Engine::Time::SetTimeScale(0.0f);
  // In a running frame this value would give two points, as above. More than two shows that the
  // paused frame did not rebuild the line.
  bolt->displacement = 0.5f;
  Step();
  EXPECT_GT(line->positionCount(), 2) << "paused: the bolt stays as it was";
  // The time scale is global, so it is put back for later tests.
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(VisualEffectsTest, ShineSweepUsesItsMaterialForMoveTimeAndPlacesTheSprite) {
  Engine::Texture texture(200, 100);
  // The sprite covers a part of its texture, so position and size have to be expressed as
  // fractions of the whole: 100 / 200 = 0.5 wide, 40 / 100 = 0.4 high, offset by 50 / 200 = 0.25
  // and 20 / 100 = 0.2.
  auto sprite = Engine::Sprite::Create(&texture, {50, 20, 100, 40}, {0.5f, 0.5f});
  Engine::GameObject* go = Engine::GameObject::CreateUI("Shiny");
  go->SetActive(false);
  auto* image = go->AddComponent<Engine::Image>();
  image->SetSprite(sprite.get());
  auto* shine = go->AddComponent<QZ::SetFlowTexMaterial>();
  shine->moveTime = 0.5f;
  shine->length = 0.8f;
  go->SetActive(true);
  // The fractions are ready on activation; the material appears with the first frame.
  EXPECT_FLOAT_EQ(shine->widthRate, 0.5f);
  EXPECT_FLOAT_EQ(shine->heightRate, 0.4f);
  EXPECT_FLOAT_EQ(shine->xOffsetRate, 0.25f);
  EXPECT_FLOAT_EQ(shine->yOffsetRate, 0.2f);

  Step();
  ASSERT_NE(shine->imageMat, nullptr);
  EXPECT_EQ(image->material(), shine->imageMat.get());
  EXPECT_EQ(shine->imageMat->shaderName(), QZ::SetFlowTexMaterial::kDefaultShader);
  // A length of 0.8 was set, but the shader receives at most 0.5.
  EXPECT_FLOAT_EQ(shine->imageMat->GetFloat("_Lengthlitandlar"), 0.5f) << "clamped";
  EXPECT_FLOAT_EQ(shine->imageMat->GetFloat("_XOffset"), 0.25f);
  RunFor(0.3);
  EXPECT_GT(shine->imageMat->GetFloat("_MoveTime"), 0.25f);
  // About 0.6 s have now passed, beyond the moveTime of 0.5, so the component takes its material
  // off the image.
  RunFor(0.3);
  EXPECT_EQ(image->material(), nullptr) << "back to the default material";
}

TEST_F(VisualEffectsTest, GradientMaterialIsSharedAndObjectsWithoutMeshAreReported) {
  Engine::Texture texture(4, 4);
  Engine::Material own;
  own.SetMainTexture(&texture);
  Engine::Material gradient("Sprites/Gradient");
  Engine::GameObject* mesh = Engine::GameObject::Create("Mesh");
  auto* renderer = mesh->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(&own);
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  auto* helper = Engine::GameObject::Create("Helper")->AddComponent<QZ::ShaderHelper>();
  helper->SpriteDefaultMat = &gradient;

  // The object without a renderer comes first, so the mesh is converted only if the error does not
  // end the loop.
  helper->ConvertGradientMat({bare, mesh});
  EXPECT_TRUE(logs->Contains("Bare身上没有挂在MeshRenderer组件"));
  // The renderer gets the gradient material itself, not a copy. The texture is carried over from
  // the renderer's previous material onto that shared object.
  EXPECT_EQ(renderer->sharedMaterial(), &gradient);
  EXPECT_EQ(gradient.mainTexture(), &texture);
}

TEST_F(VisualEffectsTest, PartSwapTakesTheMeshAndTheCharactersBonesOfTheSameNames) {
  // The model's part uses the bones "Hip" and "Arm"; the character has two "Arm"s.
  Engine::Mesh mesh;
  Engine::Material skin;
  Engine::GameObject* model = Engine::GameObject::Create("Model");
  Engine::GameObject* hip = Engine::GameObject::Create("Hip", model->transform());
  Engine::GameObject* arm = Engine::GameObject::Create("Arm", model->transform());
  auto* part = Engine::GameObject::Create("Body", model->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
  part->SetSharedMesh(&mesh);
  // The order matters: a mesh refers to its bones by index, so the target's list has to follow the
  // part's order.
  part->SetBones({hip->transform(), arm->transform()});
  part->SetSharedMaterials({&skin});

  Engine::GameObject* character = Engine::GameObject::Create("Character");
  Engine::Transform* armL = Engine::GameObject::Create("Arm", character->transform())->transform();
  Engine::Transform* cHip = Engine::GameObject::Create("Hip", character->transform())->transform();
  Engine::Transform* armR = Engine::GameObject::Create("Arm", character->transform())->transform();
  auto* target = Engine::GameObject::Create("Slot", character->transform())->AddComponent<Engine::SkinnedMeshRenderer>();

  // The character's transforms are given in another order on purpose. For each bone of the part,
  // those with the same name are taken in list order: Hip gives cHip, then Arm gives armL and
  // armR, so two bones become three.
  QZ::MeshRendererUtils::UpdateSkeleton(model, {armL, cHip, armR}, true, target, "Body");
  EXPECT_EQ(target->sharedMesh(), &mesh);
  ASSERT_EQ(target->bones().size(), 3u);
  EXPECT_EQ(target->bones()[0].get(), cHip);
  EXPECT_EQ(target->bones()[1].get(), armL);
  EXPECT_EQ(target->bones()[2].get(), armR);
  EXPECT_EQ(target->sharedMaterial(), &skin);

  // The model has no part named Legs; the error names the model.
  QZ::MeshRendererUtils::UpdateSkeleton(model, {}, false, target, "Legs");
  EXPECT_TRUE(logs->Contains("error = Model"));
  bool called = false;
  // This form needs a ResourceComponent, and the test registers none. The call logs an error and
  // returns without running the callback.
  QZ::MeshRendererUtils::UpdateSkeleton({}, target, "Hero", "Body", nullptr, [&] { called = true; });
  EXPECT_TRUE(logs->Contains("error = no resource component"));
  EXPECT_FALSE(called);
}

}  // namespace
