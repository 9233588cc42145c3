// Rigid bodies: teleports, bodies carried by moving parents, ballistic launches, kind switches,
// mass and impulses, constraints, sleep, solid contacts with the collision matrix, determinism.
#include <cmath>
#include <cstring>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

RigidbodyType2D kDynamic = RigidbodyType2D::Dynamic;

TEST_F(PhysicsTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  GameObject* o = Box("mover", {0, 0}, false, &kDynamic);
  auto* rb = o->GetComponent<Rigidbody2D>();
  rb->SetVelocity({3, 0});
  Steps(5);
  EXPECT_NEAR(o->transform().position().x, 0.3f, 1e-5);
  o->transform().SetPosition({10, 5, 2});
  Steps();
  EXPECT_NEAR(o->transform().position().x, 10.06f, 1e-5);
  EXPECT_NEAR(o->transform().position().y, 5, 1e-5);
  EXPECT_EQ(o->transform().position().z, 2);  // depth is the transform's own
  EXPECT_NEAR(rb->position().x, 10.06f, 1e-5);
  EXPECT_EQ(rb->velocity(), Vec2(3, 0));
  // A rotation written to the transform turns the body.
  o->transform().SetRotation(30);
  Steps();
  EXPECT_NEAR(rb->rotation(), 30, 1e-4);
}

TEST_F(PhysicsTest, FrictionSlowsASlidingBodyUnlessSetToZero) {
  // Two sliders on a long floor, one frictionless (set before and after it is in the world).
  Box("floor", {0, -1}, false, nullptr, {100, 1});
  auto slide = [&](const char* name, float x, float friction, bool late) {
    GameObject* o = Make(name, {x, 0});
    auto* rb = o->AddComponent<Rigidbody2D>(kDynamic);
    auto* box = o->AddComponent<BoxCollider2D>(Vec2{1, 1});
    if (!late) box->SetFriction(friction);
    Steps();
    if (late) box->SetFriction(friction);
    rb->SetVelocity({5, 0});
    return rb;
  };
  Rigidbody2D* rough = slide("rough", 0, 0.4f, false);
  Steps(1);
  Rigidbody2D* smooth = slide("smooth", 20, 0, true);
  Steps(30);
  EXPECT_LT(rough->velocity().x, 4.f);
  EXPECT_NEAR(smooth->velocity().x, 5.f, 1e-3);
}

TEST_F(PhysicsTest, ABodyUnderAMovingParentFollowsIt) {
  GameObject* hook = Make("hook", {0, 0});
  GameObject* hero = Make("hero", {1, 0}, hook);
  auto* rb = hero->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  hero->AddComponent<CapsuleCollider2D>();
  for (int i = 0; i < 10; ++i) {
    hook->transform().Translate({0.1f, 0.05f});
    Steps();
  }
  // The hook's motion plus the hero's own.
  EXPECT_NEAR(hero->transform().position().x, 1 + 1.0f + 0.2f, 1e-4);
  EXPECT_NEAR(hero->transform().position().y, 0.5f, 1e-4);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-4);
  // Released to the root it keeps its place and only its own motion goes on.
  hero->transform().SetParent(nullptr);
  hook->transform().Translate({5, 0});
  Steps(10);
  EXPECT_NEAR(hero->transform().position().x, 2.2f + 0.2f, 1e-4);

  // A body under another moving body rides on it too.
  GameObject* cart = Make("cart", {0, 10});
  auto* cartBody = cart->AddComponent<Rigidbody2D>();
  cartBody->SetGravityScale(0);
  cartBody->SetVelocity({2, 0});
  GameObject* rider = Make("rider", {0, 11}, cart);
  auto* riderBody = rider->AddComponent<Rigidbody2D>();
  riderBody->SetGravityScale(0);
  riderBody->SetVelocity({0, 1});
  Steps(10);
  EXPECT_NEAR(cart->transform().position().x, 0.4f, 1e-4);
  EXPECT_NEAR(rider->transform().position().x, 0.4f, 1e-4);
  EXPECT_NEAR(rider->transform().position().y, 11.2f, 1e-4);
}

// The battle's ballistic launch, as the trajectory maths computes it: one impulse on a body of
// mass 1, with g taken as 40 for a gravity scale of exactly 4 and 20 otherwise.
bool SetTrajectory(Rigidbody2D& body, Vec2 target, float arch) {
  arch = Mathf::Clamp01(arch);
  Vec2 p = body.position();
  float dx = target.x - p.x, dy = target.y - p.y;
  if (dx < 4) arch = 0.8f;
  float g = body.gravityScale() == 4 ? 40.f : 20.f;
  float v = dx < 8 ? 20.f : 2.5f * dx;
  float b = 0, d = -1;
  for (float speed : {v, 2.8f * dx, 3.2f * dx}) {
    b = speed * speed - dy * g;
    d = b * b - (dx * dx + dy * dy) * g * g;
    if (d >= 0) break;
  }
  if (d < 0) return false;
  float t1 = std::sqrt(2 * (b - std::sqrt(d))) / g, t2 = std::sqrt(2 * (b + std::sqrt(d))) / g;
  float t = t1 + arch * (t2 - t1);
  body.AddForce({dx / t, dy / t + g * t / 2}, ForceMode2D::Impulse);
  return true;
}

TEST_F(PhysicsTest, BallisticLaunchesLandWhereTheyAim) {
  float x0 = 0;
  for (float gravityScale : {2.f, 4.f})
    for (float dx : {-8.f, -3.f, 2.f, 5.f, 10.f, 15.f})
      for (float dy : {0.f, 1.5f, -1.5f}) {
        SCOPED_TRACE("gravity scale " + std::to_string(gravityScale) + " dx " + std::to_string(dx) + " dy " +
                     std::to_string(dy));
        x0 += 100;
        GameObject* bomb = Make("bomb", {x0, 0});
        auto* rb = bomb->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(gravityScale);
        bomb->AddComponent<CircleCollider2D>(0.2f);
        Vec2 target{x0 + dx, dy};
        ASSERT_TRUE(SetTrajectory(*rb, target, 0.5f));
        // The launch is exact in velocity: impulse / mass 1.
        Vec2 prev = rb->position();
        bool landed = false;
        for (int step = 0; step < 400 && !landed; ++step) {
          Steps();
          Vec2 now = rb->position();
          if (rb->velocity().y < 0 && prev.y >= target.y && now.y < target.y) {
            float x = prev.x + (now.x - prev.x) * (prev.y - target.y) / (prev.y - now.y);
            // Box2D's step integrates velocity before position, which puts a body g*dt*t/2 below
            // the exact parabola at time t: the launch lands short, by up to 0.3 at these ranges.
            EXPECT_NEAR(x, target.x, 0.3f);
            landed = true;
          }
          prev = now;
        }
        EXPECT_TRUE(landed);
        world.DestroyImmediate(bomb);
      }
}

TEST_F(PhysicsTest, BodyKindSwitchesInPlace) {
  GameObject* coin = Make("coin", {0, 0});
  auto* rb = coin->AddComponent<Rigidbody2D>();
  coin->AddComponent<CircleCollider2D>(0.25f, Vec2{}, true);
  Listen(coin, "C");
  Box("zone", {0, -2}, true, nullptr, {4, 8});
  rb->SetVelocity({1, 0});
  Steps(10);
  Vec2 v = rb->velocity();
  EXPECT_NEAR(v.y, -2, 1e-4);
  // Kinematic: the velocity stays and gravity no longer acts.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->velocity(), v);
  float y = coin->transform().position().y;
  Steps(5);
  EXPECT_EQ(rb->velocity(), v);
  EXPECT_NEAR(coin->transform().position().y, y - 0.2f, 1e-4);
  // Static: it stops where it is.
  rb->SetBodyType(RigidbodyType2D::Static);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0));
  Vec3 at = coin->transform().position();
  Steps(5);
  EXPECT_EQ(coin->transform().position(), at);
  // Dynamic again: falls.
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  Steps();
  EXPECT_NEAR(rb->velocity().y, -0.2f, 1e-5);
  EXPECT_EQ(rb->mass(), 1);
  // The trigger pair with the zone lived through every switch.
  EXPECT_EQ(Count("C enter zone"), 1);
  EXPECT_EQ(Count("C stay zone"), 21);
  EXPECT_EQ(Count("C exit zone"), 0);
}

TEST_F(PhysicsTest, ImpulsesAndForcesFollowTheMassGiven) {
  struct Case {
    float mass;
    Vec2 impulse, expected;
  };
  const Case cases[] = {{1, {3, 4}, {3, 4}}, {2, {3, 4}, {1.5f, 2}}, {0.5f, {3, 4}, {6, 8}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mass);
    GameObject* o = Make("body", {0, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetMass(c.mass);
    o->AddComponent<BoxCollider2D>(Vec2{2, 2});  // Box2D would make this 4 kg
    o->AddComponent<CircleCollider2D>(1.f, Vec2{1, 0});
    EXPECT_EQ(rb->mass(), c.mass);
    rb->AddForce(c.impulse, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-5);
    EXPECT_NEAR(rb->velocity().y, c.expected.y, 1e-5);
    rb->SetVelocity({});
    rb->AddForce({10, 0});  // over one step of 0.02 s
    Steps();
    EXPECT_NEAR(rb->velocity().x, 10 / c.mass * 0.02f, 1e-5);
    Steps();
    EXPECT_NEAR(rb->velocity().x, 10 / c.mass * 0.02f, 1e-5);  // a force lasts one step
    world.DestroyImmediate(o);
  }
  GameObject* o = Make("body", {0, 0});
  EXPECT_THROW(o->AddComponent<Rigidbody2D>()->SetMass(0), std::invalid_argument);
  // Kinematic and static bodies take no impulse.
  auto* k = Make("k", {5, 0})->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  k->AddForce({1, 1}, ForceMode2D::Impulse);
  EXPECT_EQ(k->velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, ConstraintsHoldAxesAndRotation) {
  GameObject* a = Make("a", {0, 0});
  auto* ra = a->AddComponent<Rigidbody2D>();
  a->AddComponent<BoxCollider2D>();
  ra->SetConstraints(kFreezePositionX);
  ra->SetVelocity({5, 0});
  GameObject* b = Make("b", {10, 0});
  auto* rbB = b->AddComponent<Rigidbody2D>();
  b->AddComponent<BoxCollider2D>();
  rbB->SetConstraints(kFreezePositionY);
  rbB->SetVelocity({5, 0});
  Steps(10);
  EXPECT_EQ(a->transform().position().x, 0);
  EXPECT_LT(a->transform().position().y, -0.1f);
  EXPECT_NEAR(b->transform().position().x, 11, 1e-4);
  EXPECT_EQ(b->transform().position().y, 0);
  EXPECT_EQ(rbB->velocity().y, 0);

  GameObject* c = Make("c", {-40, 0});
  auto* rc = c->AddComponent<Rigidbody2D>();
  rc->SetGravityScale(0);
  c->AddComponent<BoxCollider2D>();
  rc->SetFreezeRotation(true);
  rc->SetAngularVelocity(90);
  Steps(50);
  EXPECT_EQ(c->transform().rotation(), 0);
  // The bomb's launch clears its constraints: now it turns.
  rc->SetConstraints(kConstraintsNone);
  rc->SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(c->transform().rotation(), 90, 0.01f);
  EXPECT_NEAR(rc->angularVelocity(), 90, 1e-3);
}

TEST_F(PhysicsTest, ACoinParksAsleepAndIsThrownAgain) {
  GameObject* coin = Make("coin", {0, 0});
  auto* rb = coin->AddComponent<Rigidbody2D>();
  coin->AddComponent<CircleCollider2D>(0.2f);
  rb->SetVelocity({2, 8});
  Steps(20);
  EXPECT_FALSE(rb->IsSleeping());
  // On the ground: kinematic, asleep, still.
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->Sleep();
  rb->SetVelocity({0, 0});
  EXPECT_TRUE(rb->IsSleeping());
  Vec3 at = coin->transform().position();
  Steps(20);
  EXPECT_EQ(coin->transform().position(), at);
  EXPECT_TRUE(rb->IsSleeping());
  // Thrown again.
  rb->WakeUp();
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  rb->SetVelocity({-3, 9});
  EXPECT_FALSE(rb->IsSleeping());
  Steps();
  EXPECT_NEAR(coin->transform().position().x, at.x - 0.06f, 1e-4);
  // Setting a velocity wakes a sleeping body.
  rb->Sleep();
  rb->SetVelocity({1, 0});
  EXPECT_TRUE(rb->IsAwake());
}

TEST_F(PhysicsTest, SolidContactsEnterOnceWithTheOtherSideAndObeyTheMatrix) {
  GameObject* ground = Box("ground", {0, -0.5f}, false, nullptr, {40, 1});
  ground->tag = "Ground";
  ground->layer = Physics::NameToLayer("Ground");
  Listen(ground, "G");
  GameObject* boom = Make("boom", {0, 3});
  boom->AddComponent<Rigidbody2D>();
  boom->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
  Recorder* rec = Listen(boom, "B");
  GameObject* hero = Make("hero", {5, 3});
  hero->AddComponent<Rigidbody2D>();
  hero->AddComponent<CapsuleCollider2D>(Vec2{1, 2});  // three Box2D pieces, one contact
  Listen(hero, "H");
  GameObject* ghost = Make("ghost", {-5, 3});
  ghost->layer = Physics::NameToLayer("Enemy");
  ghost->AddComponent<Rigidbody2D>();
  ghost->AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
  Physics::IgnoreLayerCollision(Physics::NameToLayer("Enemy"), Physics::NameToLayer("Ground"));

  Steps(100);
  EXPECT_EQ(Count("B hit ground"), 1);
  EXPECT_EQ(Count("G hit boom"), 1);
  EXPECT_EQ(Count("H hit ground"), 1);
  EXPECT_EQ(Count("G hit hero"), 1);
  EXPECT_EQ(Count("G hit ghost"), 0);
  EXPECT_TRUE(rec->last.gameObject().CompareTag("Ground"));
  EXPECT_EQ(rec->last.otherCollider, boom->GetComponent<Collider>());
  EXPECT_EQ(rec->last.rigidbody, nullptr);
  EXPECT_NEAR(rec->last.normal.y, 1, 1e-4);
  EXPECT_LT(rec->last.relativeVelocity.y, -5);
  ASSERT_GE(rec->last.pointCount, 1);
  EXPECT_NEAR(rec->last.points[0].y, 0, 0.05f);
  EXPECT_NEAR(boom->transform().position().y, 0.25f, 0.05f);  // resting on the ground
  EXPECT_LT(ghost->transform().position().y, -5);             // fell through

  // Moved to a layer the matrix keeps off the ground, the resting bomb falls through too.
  boom->layer = Physics::NameToLayer("Enemy");
  Steps(30);
  EXPECT_LT(boom->transform().position().y, -1);
  // A solid collider made a trigger stops colliding and overlaps instead.
  Take();
  hero->GetComponent<Collider>()->SetIsTrigger(true);
  Steps();
  EXPECT_EQ(Count("H enter ground"), 1);
  EXPECT_EQ(Count("G enter hero"), 1);
  Steps(60);
  EXPECT_LT(hero->transform().position().y, -2);
}

// One run of a small fight: bodies dropped on a floor among triggers; a hash of where they end and
// of every contact heard.
uint64_t RunFight() {
  std::vector<std::string> log;
  World w(7);
  Physics::IgnoreLayerCollision(9, 9);
  GameObject* floor = w.CreateObject("floor");
  floor->transform().SetPosition({0, -0.5f});
  floor->AddComponent<BoxCollider2D>(Vec2{60, 1});
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 30; ++i) {
    GameObject* o = w.CreateObject("b" + std::to_string(i));
    o->transform().SetPosition({w.random().Range(-10.f, 10.f), w.random().Range(1.f, 12.f)});
    o->layer = i % 3 == 0 ? 9 : 0;
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetVelocity({w.random().Range(-3.f, 3.f), 0});
    if (i % 2) {
      o->AddComponent<BoxCollider2D>(Vec2{0.6f, 0.8f});
    } else {
      o->AddComponent<CircleCollider2D>(0.35f);
    }
    GameObject* hit = w.CreateObject("hit" + std::to_string(i), o);
    hit->AddComponent<BoxCollider2D>(Vec2{1.2f, 0.4f}, Vec2{0.5f, 0}, true);
    hit->AddComponent<Recorder>(&log, "h" + std::to_string(i));
    bodies.push_back(o);
  }
  for (int f = 0; f < 300; ++f) w.Tick(0.02f);
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](const void* p, size_t n) {
    for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ull;
  };
  for (GameObject* o : bodies) {
    Vec3 p = o->transform().position();
    float r = o->transform().rotation();
    mix(&p.x, sizeof p.x);
    mix(&p.y, sizeof p.y);
    mix(&r, sizeof r);
  }
  for (auto& e : log) mix(e.data(), e.size());
  EXPECT_GT(log.size(), 100u);
  return h;
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSameFight) {
  uint64_t first = RunFight();
  EXPECT_EQ(RunFight(), first);
}

}  // namespace
}  // namespace physics_test
