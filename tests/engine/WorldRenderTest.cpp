/*
 * Checks what the world renderers draw and in which order, how large they are, which material they
 * use, and how tweens and particle systems change them over time. The fixture supplies one sprite
 * of 2 x 1 units that its renderers share. Time passes only through Step and RunFor, so the tween
 * and particle checks follow from the durations set in the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class WorldRenderTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    // Sorting layers are static state, so a layer added by one test would otherwise carry over
    // into the next.
    SortingLayer::Reset();
    EngineTest::TearDown();
  }

  SpriteRenderer* MakeSprite(const char* name, Vector3 position = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite.get());
    return renderer;
  }

  // Declared before the sprite, which is created from its address: members are initialised in this
  // order and destroyed in reverse.
  Texture texture{200, 100};
  // 200 x 100 pixels at 100 per unit, pivot at the bottom-left corner.
  std::unique_ptr<Sprite> sprite = Sprite::Create(&texture, {0, 0, 200, 100}, {0.0f, 0.0f});
};

TEST_F(WorldRenderTest, DrawOrderIsLayerThenOrderThenFartherZThenTree) {
  const int front = SortingLayer::Add("Front");
  SpriteRenderer* a = MakeSprite("A", {0, 0, 0});
  SpriteRenderer* b = MakeSprite("B", {0, 0, 5});    // farther: drawn before A
  SpriteRenderer* c = MakeSprite("C", {0, 0, 0});    // same as A: after it in tree order
  SpriteRenderer* d = MakeSprite("D", {0, 0, -9});
  // D is the nearest by z, yet its lower order draws it first: z decides just between equal orders
  // in the same layer.
  d->SetSortingOrder(-1);
  SpriteRenderer* e = MakeSprite("E");
  e->SetSortingLayerName("Front");
  // Even the lowest order draws last here, because the layer is compared before the order.
  e->SetSortingOrder(-100);
  // Hidden and Empty must stay out of the list, one for being disabled and the other for having no
  // sprite.
  SpriteRenderer* hidden = MakeSprite("Hidden");
  hidden->SetEnabled(false);
  SpriteRenderer* empty = MakeSprite("Empty");
  empty->SetSprite(nullptr);
  SpriteRenderer* culled = MakeSprite("Culled");
  culled->gameObject()->SetLayer(3);

  EXPECT_EQ(e->sortingLayerID(), front);
  EXPECT_EQ(Renderer::VisibleInDrawOrder(), (std::vector<Renderer*>{d, b, a, c, culled, e}));
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // Clears the bit of layer 3, so Culled drops out for this camera; the query without a camera
  // applied no mask.
  camera->cullingMask = ~(1 << 3);
  EXPECT_EQ(Renderer::VisibleInDrawOrder(camera), (std::vector<Renderer*>{d, b, a, c, e}));

  // An unknown layer name is logged as an error, and the renderer keeps the layer it had.
  e->SetSortingLayerName("Nowhere");
  EXPECT_EQ(e->sortingLayerID(), front);
  EXPECT_EQ(logs->Count(LogType::Error, "Nowhere"), 1);
}

TEST_F(WorldRenderTest, BoundsFollowSpriteSizeFlipAndTransform) {
  SpriteRenderer* r = MakeSprite("R", {1.0f, 1.0f, 0.0f});
  EXPECT_EQ(r->bounds(), (Rect{1.0f, 1.0f, 2.0f, 1.0f}));
  // The flip mirrors the sprite about its pivot, so it now reaches from x = 1 to the left as far
  // as -1.
  r->SetFlipX(true);
  EXPECT_EQ(r->bounds(), (Rect{-1.0f, 1.0f, 2.0f, 1.0f}));
  r->SetFlipX(false);
  r->transform()->SetLocalScale({2.0f, 3.0f, 1.0f});
  EXPECT_EQ(r->bounds(), (Rect{1.0f, 1.0f, 4.0f, 3.0f}));

  // A renderer keeps a size given after its sprite; Sliced mode draws it.
  r->transform()->SetLocalScale(Vector3::one());
  r->SetDrawMode(SpriteDrawMode::Sliced);
  r->SetSize({5.0f, 0.5f});
  EXPECT_EQ(r->bounds(), (Rect{1.0f, 1.0f, 5.0f, 0.5f}));
}

TEST_F(WorldRenderTest, InstanceMaterialIsIndependentOfTheSharedOne) {
  Material shared("Sprites/Skin");
  shared.SetName("Skin");
  shared.SetFloat("_Brightness", 1.0f);
  SpriteRenderer* a = MakeSprite("A");
  SpriteRenderer* b = MakeSprite("B");
  a->SetSharedMaterial(&shared);
  b->SetSharedMaterial(&shared);

  // The first call makes a private copy and installs it on the renderer, so sharedMaterial()
  // returns that copy too, while B keeps the shared one.
  Material* own = a->material();
  ASSERT_NE(own, &shared);
  EXPECT_EQ(a->material(), own);  // made once
  EXPECT_EQ(a->sharedMaterial(), own);
  own->SetFloat("_Brightness", 1.8f);
  EXPECT_EQ(shared.GetFloat("_Brightness"), 1.0f);
  EXPECT_EQ(b->sharedMaterial(), &shared);

  // A clone draws with a copy of its own.
  SpriteRenderer* clone = Instantiate(*a);
  // Read through sharedMaterial(), because material() could make the copy itself and hide a clone
  // that still shared one.
  ASSERT_NE(clone->sharedMaterial(), own);
  clone->sharedMaterial()->SetFloat("_Brightness", 0.5f);
  EXPECT_EQ(own->GetFloat("_Brightness"), 1.8f);

  // Going back to the shared material drops the instance, and its tweens end.
  Tween pulse = Tweens::MaterialFloat(own, "_Brightness", 2.0f, 1.0f);
  Step();
  a->SetSharedMaterial(&shared);
  Step();
  EXPECT_FALSE(pulse.IsActive());
}

TEST_F(WorldRenderTest, ColourFadeAndMaterialTweensEndExactly) {
  SpriteRenderer* r = MakeSprite("R");
  r->SetColor({0.3f, 0.1f, 0.9f, 0.7f});
  const Color target{0.9f, 0.2f, 0.1f, 0.35f};
  Tweens::Color(r, target, 0.5f).SetEase(Ease::OutQuart);
  Material* material = r->material();
  Tweens::MaterialOffset(material, {0.0f, -3.7f}, 0.4f);
  Tweens::MaterialFloat(material, "_WidthScale", 0.3f, 0.3f);
  // Half-way through its 0.5 s, OutQuart has covered 1 - 0.5^4 = 0.9375 of the way: near the
  // target but not on it.
  RunFor(0.25);
  EXPECT_NE(r->color(), target);
  RunFor(0.4);
  // At 0.65 s the longest tween, 0.5 s, is over. The comparison is exact, so a finished tween has
  // to leave the target itself and not a value rounded close to it.
  EXPECT_EQ(r->color(), target);
  EXPECT_EQ(material->mainTextureOffset(), (Vector2{0.0f, -3.7f}));
  EXPECT_EQ(material->GetFloat("_WidthScale"), 0.3f);

  // Two yoyo loops of 0.2 s take alpha from 0.35 to 0 and back, which ends at 0.4 s, within the
  // 0.5 s run.
  Tweens::Fade(r, 0.0f, 0.2f).SetLoops(2, LoopType::Yoyo);
  RunFor(0.5);
  EXPECT_EQ(r->color().a, target.a);
  // A tween without a target gives the empty handle.
  EXPECT_EQ(Tweens::Color(nullptr, target, 1.0f), Tween());
}

TEST_F(WorldRenderTest, ParticlesStopByThemselvesAndPlayWithTheirChildren) {
  GameObject* root = GameObject::Create("Eff_TeamFinish");
  root->SetActive(false);  // set up like a template: fields first, then awake
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->main.playOnAwake = false;
  parent->main.loop = false;
  parent->main.duration = 1.0f;
  parent->main.startLifetime = 0.5f;
  parent->emission.burstCount = 8;
  parent->emission.rateOverTime = 0.0f;
  auto* renderer = root->AddComponent<ParticleSystemRenderer>();
  auto* child = GameObject::Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
  // The settings are copied by value, so making the child loop afterwards leaves the parent a
  // one-shot.
  child->main = parent->main;
  child->emission = parent->emission;
  child->main.loop = true;
  root->SetActive(true);

  EXPECT_TRUE(parent->isStopped());
  EXPECT_FALSE(renderer->HasContent());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  Step(1, 0.125);
  EXPECT_EQ(parent->particleCount(), 8);
  EXPECT_TRUE(renderer->HasContent());
  const auto particles = parent->GetParticles();
  EXPECT_LT(particles[0].color.a, 1.0f);
  EXPECT_GT(particles[0].position.magnitude(), 0.0f);

  // At 0.625 s the particles are past their lifetime of 0.5 s, while the parent's duration of 1 s
  // has 0.375 s to go.
  RunFor(0.5, 0.125);  // the burst has died; still within its duration
  EXPECT_EQ(parent->particleCount(), 0);
  EXPECT_TRUE(parent->isPlaying());
  // At 1.125 s the parent is past its duration with no particle left, so it stops. The child began
  // its second cycle at 1 s, and that burst is 0.125 s old.
  RunFor(0.5, 0.125);
  EXPECT_TRUE(parent->isStopped());
  EXPECT_FALSE(parent->isPlaying());
  EXPECT_TRUE(child->isPlaying());  // it loops
  EXPECT_EQ(child->particleCount(), 8);  // the second cycle's burst

  child->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(child->particleCount(), 0);
}

}  // namespace
