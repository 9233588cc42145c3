/*
 * Checks which camera counts as the main one, how it maps between world units and a 1280 by 720
 * screen, and when an object hears that it went out of view. Both tests build their own World. The
 * second lets World::Tick bring visibility up to date, so a move only counts once a tick has
 * followed it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

struct Watcher : Behaviour {
  int invisible = 0;
  void OnBecameInvisible() override { ++invisible; }
};

TEST(CameraTest, MainIsTheTaggedOneAndScreenSpaceIsTheDesignResolution) {
  World world;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* other = world.CreateObject("other")->AddComponent<Camera>();
  auto* camObj = world.CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  camObj->SetActive(false);
  EXPECT_EQ(Camera::main(), other);
  camObj->SetActive(true);

  camObj->transform().SetPosition({10, 2, -10});
  cam->orthographicSize = 5;
  Vec3 s = cam->WorldToScreenPoint({10, 2, 0});
  EXPECT_FLOAT_EQ(s.x, 640);
  EXPECT_FLOAT_EQ(s.y, 360);
  Vec3 corner = cam->ScreenToWorldPoint({1280, 0, 0});
  // The view is 5 units high above and below its centre, so half its width is 5 * 16 / 9, about
  // 8.89, and the right edge lies near x = 18.89. Screen y = 0 is the bottom edge: 2 - 5 = -3.
  EXPECT_NEAR(corner.x, 10 + 5 * 16.f / 9, 1e-4);
  EXPECT_NEAR(corner.y, -3, 1e-5);
  cam->viewOffset = {1, 1, 0};  // a shake never moves what the logic reads
  EXPECT_FLOAT_EQ(cam->WorldToScreenPoint({10, 2, 0}).x, 640);
}

TEST(RendererTest, BecameInvisibleOnlyOnTheVisibleToInvisibleChange) {
  World world;
  auto* camObj = world.CreateObject("cam");
  camObj->tag = "MainCamera";
  camObj->AddComponent<Camera>();
  auto* coin = world.CreateObject("coin");
  coin->AddComponent<Renderer>();
  auto* w = coin->AddComponent<Watcher>();
  world.Tick(1.f / 60);
  EXPECT_TRUE(coin->GetComponent<Renderer>()->isVisible());
  coin->transform().SetPosition({100, 0});
  world.Tick(1.f / 60);
  // Still out of view on this second tick: the count must stay at 1, since the notice follows the
  // change and not the state.
  world.Tick(1.f / 60);
  EXPECT_EQ(w->invisible, 1);
  // Never seen: no notice.
  auto* far = world.CreateObject("far");
  far->transform().SetPosition({-100, 0});
  far->AddComponent<Renderer>();
  auto* w2 = far->AddComponent<Watcher>();
  world.Tick(1.f / 60);
  EXPECT_EQ(w2->invisible, 0);
}

}  // namespace
