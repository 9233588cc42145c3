// The cost of one fixed physics step in a full survival fight: 60 bodies walking on the ground
// (enemies pass through each other, as in the game's layer set-up), 200 trigger colliders (a hurt
// box and a hit box on each body, 80 transform-driven shots), next to a raw Box2D world holding
// the same bodies and shapes (the triggers as Box2D sensors). "ratio" is ours over raw.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace {

using namespace engine;

constexpr int kBodies = 60;
constexpr int kShots = 80;
// Both worlds advance by the same 0.02 s, 50 steps to a simulated second.
constexpr float kStep = 0.02f;

constexpr float kHalfWidth = 50;

// Spreads the bodies from x = -48 to 46.4 (i = 59), inside the walls, at heights 1, 1.5 and 2. The
// ground's top is y = 0 and a body reaches 0.6 below its centre, so each one starts in the air and
// has to fall.
Vec2 BodyStart(int i) { return {-48.f + i * 1.6f, 1.f + (i % 3) * 0.5f}; }
Vec2 ShotAt(int i, int frame) {
  return {-kHalfWidth + std::fmod(i * 1.23f + frame * 0.15f, 2 * kHalfWidth), 0.5f + (i % 4)};
}
// Swings the horizontal speed between -4 and 4, with the index as phase so that neighbours move
// differently. The caller passes in the current vertical speed, which keeps falling and ground
// contact in the solver's hands.
Vec2 BodyVelocity(int i, int frame, float vy) { return {4.f * std::sin(frame * 0.05f + i), vy}; }

// Our world: bodies with a solid collider and two trigger children, shots without bodies.
struct Fight {
  World world;
  std::vector<Rigidbody2D*> bodies;
  std::vector<GameObject*> shots;
  int frame = 0;

  Fight() {
    auto wall = [&](Vec2 at, Vec2 size) {
      GameObject* o = world.CreateObject("wall");
      o->transform().SetPosition(at);
      o->AddComponent<BoxCollider2D>(size);
    };
    // The ground's top face lies at y = 0; the side walls' inner faces lie at x = -49.5 and 49.5.
    wall({0, -0.5f}, {2 * kHalfWidth, 1});
    wall({-kHalfWidth, 5}, {1, 12});
    wall({kHalfWidth, 5}, {1, 12});
    int enemy = Physics::NameToLayer("Enemy");
    // Counterpart of the raw world's group -1; without it the enemies would block each other here
    // and the two worlds would do different work.
    Physics::IgnoreLayerCollision(enemy, enemy);
    for (int i = 0; i < kBodies; ++i) {
      GameObject* o = world.CreateObject("enemy");
      o->layer = enemy;
      o->transform().SetPosition(BodyStart(i));
      auto* rb = o->AddComponent<Rigidbody2D>();
      rb->SetFreezeRotation(true);
      o->AddComponent<CapsuleCollider2D>(Vec2{0.6f, 1.2f});
      GameObject* hurt = world.CreateObject("hurt", o);
      hurt->transform().SetLocalPosition({0, 0.2f});
      hurt->AddComponent<BoxCollider2D>(Vec2{0.8f, 1.f}, Vec2{}, true);
      GameObject* hit = world.CreateObject("hit", o);
      hit->transform().SetLocalPosition({0.6f, 0.2f});
      hit->AddComponent<BoxCollider2D>(Vec2{0.8f, 0.4f}, Vec2{}, true);
      bodies.push_back(rb);
    }
    for (int i = 0; i < kShots; ++i) {
      GameObject* o = world.CreateObject("shot");
      o->transform().SetPosition(ShotAt(i, 0));
      o->AddComponent<CircleCollider2D>(0.2f, Vec2{}, true);
      shots.push_back(o);
    }
  }
  void Step() {
    ++frame;
    for (int i = 0; i < kBodies; ++i) bodies[i]->SetVelocity(BodyVelocity(i, frame, bodies[i]->velocity().y));
    for (int i = 0; i < kShots; ++i) shots[i]->transform().SetPosition(ShotAt(i, frame));
    // Calls the physics step directly instead of ticking the world, so the measurement leaves out
    // the rest of a frame.
    world.Get<Physics>().PhysicsStep(kStep);
  }
};

// The same in plain Box2D.
struct RawFight {
  b2World world{b2Vec2(0, -10)};
  std::vector<b2Body*> bodies;
  std::vector<b2Body*> shots;
  int frame = 0;

  RawFight() {
    // Enemies in group -1 never collide with each other.
    auto box = [](b2Body* b, Vec2 size, b2Vec2 at, bool sensor, int16 group = 0) {
      b2PolygonShape s;
      s.SetAsBox(size.x / 2, size.y / 2, at, 0);
      b2FixtureDef fd;
      fd.shape = &s;
      fd.isSensor = sensor;
      // Sensors get no density, so they add no mass to the body that carries them.
      fd.density = sensor ? 0.f : 1.f;
      fd.filter.groupIndex = group;
      b->CreateFixture(&fd);
    };
    auto wall = [&](Vec2 at, Vec2 size) {
      b2BodyDef d;
      d.position = {at.x, at.y};
      box(world.CreateBody(&d), size, {0, 0}, false);
    };
    wall({0, -0.5f}, {2 * kHalfWidth, 1});
    wall({-kHalfWidth, 5}, {1, 12});
    wall({kHalfWidth, 5}, {1, 12});
    for (int i = 0; i < kBodies; ++i) {
      b2BodyDef d;
      d.type = b2_dynamicBody;
      d.fixedRotation = true;
      d.position = {BodyStart(i).x, BodyStart(i).y};
      b2Body* b = world.CreateBody(&d);
      b2CircleShape c;
      c.m_radius = 0.3f;
      // Box2D has no capsule shape, so two circles of radius 0.3 at y = -0.3 and 0.3, with the 0.6
      // x 0.6 box between them, make up the same 0.6 x 1.2 outline.
      for (float y : {-0.3f, 0.3f}) {
        c.m_p = {0, y};
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1;
        fd.filter.groupIndex = -1;
        b->CreateFixture(&fd);
      }
      box(b, {0.6f, 0.6f}, {0, 0}, false, -1);
      box(b, {0.8f, 1.f}, {0, 0.2f}, true, -1);
      box(b, {0.8f, 0.4f}, {0.6f, 0.2f}, true, -1);
      bodies.push_back(b);
    }
    for (int i = 0; i < kShots; ++i) {
      // The default body type is static. Box2D makes contacts only where at least one body is
      // dynamic, so shots pair with enemies but not with walls or each other.
      b2BodyDef d;
      d.position = {ShotAt(i, 0).x, ShotAt(i, 0).y};
      b2Body* b = world.CreateBody(&d);
      b2CircleShape c;
      c.m_radius = 0.2f;
      b2FixtureDef fd;
      fd.shape = &c;
      fd.isSensor = true;
      b->CreateFixture(&fd);
      shots.push_back(b);
    }
  }
  void Step() {
    ++frame;
    for (int i = 0; i < kBodies; ++i) {
      Vec2 v = BodyVelocity(i, frame, bodies[i]->GetLinearVelocity().y);
      bodies[i]->SetLinearVelocity({v.x, v.y});
    }
    // Must stay outside world.Step, because Box2D does not allow SetTransform while the world is
    // locked.
    for (int i = 0; i < kShots; ++i) shots[i]->SetTransform({ShotAt(i, frame).x, ShotAt(i, frame).y}, 0);
    // 8 velocity and 3 position iterations.
    world.Step(kStep, 8, 3);
  }
};

double SecondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PhysicsStep(benchmark::State& state) {
  Fight fight;
  RawFight raw;
  // 100 steps are two simulated seconds. Stepping both worlds together also keeps their frame
  // counters equal, so the timed parts start from the same inputs.
  for (int i = 0; i < 100; ++i) {  // settle on the ground first
    fight.Step();
    raw.Step();
  }
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) fight.Step();
  double ours = SecondsSince(t0);
  auto t1 = std::chrono::steady_clock::now();
  // Runs exactly as many steps as the loop above, outside the library's own timing; the
  // benchmark's reported time therefore covers our world only, and the raw time appears just in
  // the counters.
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) raw.Step();
  double plain = SecondsSince(t1);
  double n = static_cast<double>(state.iterations());
  // Seconds over all steps become microseconds per step: 0.5 s over 10,000 steps gives 50.
  state.counters["ours_us"] = ours / n * 1e6;
  state.counters["raw_us"] = plain / n * 1e6;
  state.counters["ratio"] = plain > 0 ? ours / plain : 0;
  state.counters["trigger_pairs"] = static_cast<double>(fight.world.Get<Physics>().triggerPairCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Times the raw world alone under the library's own timer, after the same 100 settling steps, as a
// cross-check for raw_us.
void BM_RawBox2DStep(benchmark::State& state) {
  RawFight raw;
  for (int i = 0; i < 100; ++i) raw.Step();
  for (auto _ : state) raw.Step();
}
BENCHMARK(BM_RawBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
