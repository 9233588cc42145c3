// Line casts, ray casts and circle overlaps: masks, triggers, start points inside shapes, hidden
// and switched-off colliders, run-time layer changes, and shapes that follow their objects.
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> out;
  for (auto& h : hits) out.push_back(h.collider->gameObject().name);
  return out;
}

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
  std::vector<std::string> out;
  for (auto* c : cs) out.push_back(c->gameObject().name);
  return out;
}

TEST_F(PhysicsTest, LinecastAllIsSortedOneHitPerColliderAndSeesTriggers) {
  // Made out of order along the line; the middle one a trigger, the far one a capsule (three
  // Box2D pieces, one hit).
  GameObject* far = Make("far", {8, 0});
  far->AddComponent<CapsuleCollider2D>(Vec2{1, 3});
  Box("near", {2, 0}, false);
  Box("mid", {5, 0}, true);
  auto hits = Physics::LinecastAll({0, 0}, {10, 0});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near", "mid", "far"}));
  EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4);
  EXPECT_NEAR(hits[1].distance, 4.5f, 1e-4);
  EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4);
  EXPECT_NEAR(hits[0].point.x, 1.5f, 1e-4);
  EXPECT_NEAR(hits[0].normal.x, -1, 1e-4);
  EXPECT_NEAR(hits[2].fraction, 0.75f, 1e-4);

  RaycastHit2D first = Physics::Linecast({0, 0}, {10, 0});
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->gameObject().name, "near");
  // The capsule's round end: a ray down its axis meets the top of the upper circle.
  RaycastHit2D top = Physics::Raycast({8, 5}, {0, -1});
  ASSERT_TRUE(top);
  EXPECT_NEAR(top.point.y, 1.5f, 1e-4);
  EXPECT_NEAR(top.distance, 3.5f, 1e-4);
  // Limited by distance.
  EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 1.4f));
  EXPECT_EQ(Physics::RaycastAll({0, 0}, {2, 0}, 5.f).size(), 2u);
}

TEST_F(PhysicsTest, ACastCountsAColliderHoldingItsStartPoint) {
  GameObject* hero = Box("hero", {0, 2}, false, nullptr, {1, 4});
  hero->layer = Physics::NameToLayer("Player");
  int player = Physics::GetMask({"Player"});
  // An enemy standing inside the hero casts toward a point beyond it.
  RaycastHit2D hit = Physics::Linecast({0.1f, 2}, {3, 2}, player);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, "hero");
  EXPECT_EQ(hit.distance, 0);
  EXPECT_EQ(hit.fraction, 0);
  EXPECT_EQ(hit.point, Vec2(0.1f, 2));
  EXPECT_NEAR(hit.normal.x, -1, 1e-6);
  // Also for a cast of no length, and as the first of all hits.
  EXPECT_TRUE(Physics::Linecast({0, 1}, {0, 1}, player));
  Box("wall", {2, 2}, false);
  EXPECT_EQ(Names(Physics::LinecastAll({0, 2}, {5, 2})), (std::vector<std::string>{"hero", "wall"}));
  // A cast from outside still meets the hero's side.
  RaycastHit2D outside = Physics::Linecast({-3, 2}, {0, 2}, player);
  ASSERT_TRUE(outside);
  EXPECT_NEAR(outside.distance, 2.5f, 1e-4);
}

TEST_F(PhysicsTest, MasksHiddenAndSwitchedOffCollidersAndLayerChangesAtOnce) {
  int player = Physics::NameToLayer("Player");
  int mask = Physics::GetMask({"Player"});
  GameObject* hero = Box("hero", {3, 0}, false);
  GameObject* crate = Box("crate", {1.5f, 0}, false);  // on "Default", in the way
  hero->layer = player;
  EXPECT_EQ(Physics::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "crate");
  EXPECT_EQ(Physics::Linecast({0, 0}, {5, 0}, mask).collider->gameObject().name, "hero");

  // The revival protection: the hero on "Default" is no longer met, in the same frame.
  hero->layer = 0;
  EXPECT_FALSE(Physics::Linecast({0, 0}, {5, 0}, mask));
  hero->layer = player;
  EXPECT_TRUE(Physics::Linecast({0, 0}, {5, 0}, mask));

  auto* box = hero->GetComponent<Collider>();
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Linecast({0, 0}, {5, 0}, mask));
  EXPECT_FALSE(Physics::OverlapCircle({3, 0}, 0.2f, mask));
  box->SetEnabled(true);
  hero->SetActive(false);
  EXPECT_FALSE(Physics::Linecast({0, 0}, {5, 0}, mask));
  hero->SetActive(true);
  EXPECT_TRUE(Physics::Linecast({0, 0}, {5, 0}, mask));
  crate->SetActive(false);
  EXPECT_EQ(Physics::Linecast({0, 0}, {5, 0}).collider->gameObject().name, "hero");

  EXPECT_THROW(Physics::GetMask({"Player", "Nope"}), std::invalid_argument);
  EXPECT_EQ(Physics::NameToLayer("Nope"), -1);
  EXPECT_EQ(Physics::LayerToName(player), "Player");
  EXPECT_EQ(Physics::LayerToName(0), "Default");
}

TEST_F(PhysicsTest, OverlapCircleFindsEveryColliderInRadiusOnTheMask) {
  int enemy = Physics::NameToLayer("Enemy");
  GameObject* hero = Make("hero", {0, 0});
  hero->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  // Enemies as the finisher scan sees them: hurt boxes on "Enemy", some as children of bodies.
  GameObject* e1 = Make("e1", {2, 0});
  e1->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  GameObject* hurt = Make("hurt1", {2, 0.5f}, e1);
  hurt->AddComponent<CapsuleCollider2D>(Vec2{1, 2}, CapsuleDirection2D::Vertical, Vec2{}, true);
  hurt->layer = enemy;
  GameObject* e2 = Box("e2", {-3.4f, 0}, true);  // its edge at -2.9: inside a radius of 3
  e2->layer = enemy;
  GameObject* e3 = Box("e3", {6, 0}, true);  // out of reach
  e3->layer = enemy;
  GameObject* ground = Box("ground", {0, -1}, false, nullptr, {20, 1});
  int mask = Physics::GetMask({"Enemy"});

  EXPECT_EQ(Names(Physics::OverlapCircleAll({0, 0}, 3, mask)), (std::vector<std::string>{"hurt1", "e2"}));
  EXPECT_EQ(Names(Physics::OverlapCircleAll({0, 0}, 3)), (std::vector<std::string>{"hurt1", "e2", "ground"}));
  std::vector<Collider*> kept{nullptr, nullptr, nullptr, nullptr};  // the caller's vector is refilled
  Physics::OverlapCircleAll({0, 0}, 3, mask, kept);
  EXPECT_EQ(Names(kept), (std::vector<std::string>{"hurt1", "e2"}));
  EXPECT_EQ(Physics::OverlapCircle({0, 0}, 3, mask)->gameObject().name, "hurt1");
  EXPECT_EQ(Physics::OverlapCircle({0, 5}, 1, mask), nullptr);
  // The grounding test: a small circle at the feet.
  EXPECT_EQ(Physics::OverlapCircle({0, -0.45f}, 0.1f, Physics::GetMask({"Default"})),
            ground->GetComponent<Collider>());
  EXPECT_EQ(Physics::OverlapCircle({0, -0.3f}, 0.1f, Physics::GetMask({"Default"})), nullptr);

  // Hidden enemies drop out; a moved one is found where it went, at once after a sync, and in the
  // next frame even without a physics step.
  e2->SetActive(false);
  EXPECT_EQ(Names(Physics::OverlapCircleAll({0, 0}, 3, mask)), (std::vector<std::string>{"hurt1"}));
  e3->transform().SetPosition({1, 1});
  Physics::SyncTransforms();
  EXPECT_EQ(Names(Physics::OverlapCircleAll({0, 0}, 3, mask)), (std::vector<std::string>{"hurt1", "e3"}));
  world.Tick(0.001f);  // a frame with no physics step
  e3->transform().SetPosition({9, 9});
  world.Tick(0.001f);
  EXPECT_EQ(Names(Physics::OverlapCircleAll({0, 0}, 3, mask)), (std::vector<std::string>{"hurt1"}));
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsOnTheBody) {
  GameObject* hero = Make("hero", {0, 0});
  auto* rb = hero->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  GameObject* body = Make("bodyRotate", {0, 0}, hero);
  GameObject* hit = Make("hit", {2, 0}, body);
  hit->AddComponent<BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
  ASSERT_EQ(hit->GetComponent<Collider>()->attachedRigidbody(), rb);
  EXPECT_TRUE(Physics::OverlapCircle({2, 0}, 0.1f));

  // Facing left mirrors the hit box to the other side of the body.
  body->transform().SetLocalScale({-1, 1, 1});
  Steps();
  EXPECT_FALSE(Physics::OverlapCircle({2, 0}, 0.1f));
  EXPECT_TRUE(Physics::OverlapCircle({-2, 0}, 0.1f));
  // A hit box moved on the body, and a scaled one.
  hit->transform().SetLocalPosition({4, 0});
  hit->transform().SetLocalScale({3, 1, 1});
  Steps();
  EXPECT_TRUE(Physics::OverlapCircle({-5.4f, 0}, 0.05f));
  EXPECT_FALSE(Physics::OverlapCircle({-2, 0}, 0.1f));
  // A changed size.
  hit->GetComponent<BoxCollider2D>()->SetSize({1, 4});
  EXPECT_TRUE(Physics::OverlapCircle({-4, 1.9f}, 0.05f));

  // The world shape for drawing: a box rotated a quarter turn.
  GameObject* plank = Make("plank", {10, 0});
  plank->AddComponent<BoxCollider2D>(Vec2{4, 1});
  plank->transform().SetRotation(90);
  ColliderShape s = plank->GetComponent<Collider>()->worldShape();
  EXPECT_EQ(s.kind, ColliderShape::Kind::Box);
  EXPECT_NEAR(s.corners[0].x, 10.5f, 1e-5);
  EXPECT_NEAR(s.corners[0].y, -2, 1e-5);
  EXPECT_NEAR(s.corners[2].x, 9.5f, 1e-5);
  EXPECT_NEAR(s.corners[2].y, 2, 1e-5);
  Steps();
  EXPECT_TRUE(plank->GetComponent<Collider>()->OverlapPoint({10, 1.9f}));
  EXPECT_FALSE(plank->GetComponent<Collider>()->OverlapPoint({11.9f, 0}));
  EXPECT_EQ(Physics::Current().colliders().back(), plank->GetComponent<Collider>());
}

TEST_F(PhysicsTest, CollidersFindTheirBodyAsBodiesComeAndGo) {
  GameObject* enemy = Make("enemy", {0, 0});
  GameObject* hurt = Make("hurt", {0, 0}, enemy);
  auto* box = hurt->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);  // a static body of its own
  auto* rb = enemy->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  Steps();
  EXPECT_EQ(box->attachedRigidbody(), rb);
  rb->SetVelocity({5, 0});
  Steps(10);
  EXPECT_NEAR(hurt->transform().position().x, 1, 1e-4);
  EXPECT_TRUE(Physics::OverlapCircle({1, 0}, 0.1f));

  // The body goes: the collider keeps its place with a static body of its own again.
  world.Destroy(rb);
  Steps();
  EXPECT_EQ(box->attachedRigidbody(), nullptr);
  EXPECT_TRUE(box->inWorld());
  EXPECT_TRUE(Physics::OverlapCircle({1, 0}, 0.1f));

  // Moved under another body, it rides on that one.
  GameObject* carrier = Make("carrier", {20, 0});
  auto* other = carrier->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  hurt->transform().SetParent(&carrier->transform(), false);
  Steps();
  EXPECT_EQ(box->attachedRigidbody(), other);
  EXPECT_TRUE(Physics::OverlapCircle({20, 0}, 0.1f));
}

}  // namespace
}  // namespace physics_test
