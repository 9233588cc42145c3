// The approach movers and their time-out, the movers to a point of the spawn area and to a free
// point beside the hero, the straight shot with the knife's hit box, the homing rocket, and the
// hero's shadow.
#include <cmath>

#include "EnemyFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/common/KnifeTrigger.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/common/MoveOnePoint.h"
#include "game/enemies/common/MoveRocket.h"
#include "game/enemies/common/MoveShadow.h"
#include "game/enemies/common/MoveTargetChoosed.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"

namespace enemytest {
namespace {

class MoverTest : public EnemyTest {
 protected:
  /// An enemy root with a recording script, its dispatcher and a body child; `map` 1 or 2.
  GameObject* Enemy(float x, int map, RecordingEnemy** script) {
    GameObject* e = world.CreateObject("Enemy");
    e->transform().SetPosition({x, 0, 0});
    world.CreateObject("Body", e);
    auto* dispatcher = e->AddComponent<game::ManagerStateEnemy>();
    dispatcher->indexMap = map;
    dispatcher->typeEnemy = 1;
    *script = e->AddComponent<RecordingEnemy>();
    dispatcher->enemy = *script;
    return e;
  }
  static float Facing(GameObject* e) { return e->transform().GetChild(0).localScale().x; }
  float X(GameObject* e) const { return e->transform().position().x; }
};

TEST_F(MoverTest, AnEnemyInPlaceCompletesItsApproachWithoutRunning) {
  RecordingEnemy* script;
  GameObject* e = Enemy(AnchorX() + 0.3f, 1, &script);
  auto* mover = e->AddComponent<game::MoveTargetPlayer>();
  mover->speed = 3;
  mover->SetMove();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
  EXPECT_FALSE(mover->enabled());
  EXPECT_EQ(Facing(e), -1);
}

TEST_F(MoverTest, WalksToTheAnchorOnItsSideAndCompletes) {
  RecordingEnemy* script;
  GameObject* e = Enemy(-6, 1, &script);
  auto* mover = e->AddComponent<game::MoveTargetPlayer>();
  mover->speed = 3;
  mover->SetMove();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimRun"});
  EXPECT_EQ(Facing(e), 1);  // the hero is to its right
  Frames(30);
  EXPECT_NEAR(e->transform().position().x, -6 + 3 * 0.5f, 0.06f);
  int frames = FramesUntil([&] { return !mover->enabled(); });
  EXPECT_LT(frames, 120);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
  float left = player->transAttackLerp->transform().position().x;
  EXPECT_NEAR(e->transform().position().x, left - mover->distanceRandom, 0.06f);
}

TEST_F(MoverTest, StopDistancesFollowTheSharedCycleWithAFloorOf042) {
  const float expected[] = {0.42f, 0.8f, 0.42f, 0.55f, 0.6f, 0.4f, 0.42f, 0.35f, 0.67f, 0.42f};
  for (float want : expected) {
    RecordingEnemy* script;
    auto* mover = Enemy(8, 1, &script)->AddComponent<game::MoveTargetPlayer>();
    mover->SetMove();
    mover->SetMove();  // drawn once per object
    EXPECT_FLOAT_EQ(mover->distanceRandom, want);
  }
}

TEST_F(MoverTest, MapTwoWalksNearTheHeroThenRuns) {
  RecordingEnemy* script;
  GameObject* near = Enemy(4.5f, 2, &script);
  auto* walker = near->AddComponent<game::MoveTargetPlayer_Map2>();
  walker->speed_Walk = 0.5f;
  walker->speed_Run = 3;
  walker->SetMove();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimRun 2"});
  Frames(60);
  EXPECT_NEAR(near->transform().position().x, 4.5f - 0.5f, 0.02f);
  int frames = 60 + FramesUntil([&] { return !script->calls.empty(); });
  EXPECT_NEAR(frames, 120, 2);  // after 2 s of walking it runs
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimRun 1"});
  EXPECT_FALSE(walker->isWalk);

  RecordingEnemy* far;
  auto* runner = Enemy(9, 2, &far)->AddComponent<game::MoveTargetPlayer_Map2>();
  runner->SetMove();
  EXPECT_EQ(far->Take(), std::vector<std::string>{"SetAnimRun 1"});
}

TEST_F(MoverTest, TheAppearingJumperStopsThreeUnitsFartherWhileRunning) {
  RecordingEnemy* script;
  GameObject* e = Enemy(12, 2, &script);
  auto* mover = e->AddComponent<game::MoveTargetPlayer_Map2>();
  mover->isC6 = true;
  mover->speed_Run = 4;
  mover->SetMove();
  FramesUntil([&] { return !mover->enabled(); });
  EXPECT_NEAR(e->transform().position().x, AnchorX() + mover->distanceRandom + 3, 0.07f);
}

TEST_F(MoverTest, TheTimeOutRunsOutAfterItsDelayAndCanBeArmedAgain) {
  RecordingEnemy* script;
  auto* mover = Enemy(8, 1, &script)->AddComponent<game::MoveTargetPlayer>();
  EXPECT_FALSE(mover->isTimeOut);
  for (int round = 0; round < 2; ++round) {
    mover->SetTime(0.5f);
    EXPECT_TRUE(mover->isTimeOut);
    int frames = 0;
    while (mover->isTimeOut && frames < 100) {
      Frames(1);
      mover->Clock();
      ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);  // past 0.5 s of game time
    EXPECT_FLOAT_EQ(mover->timerCount, 0);
  }
}

TEST_F(MoverTest, MovesToAPointOfItsSpawnAreaInBothAxes) {
  // The enemy stands under the first area's holder: its four points are the first group.
  GameObject* areas = world.CreateObject("Areas");
  GameObject* spawn = world.CreateObject("spawn1", areas);
  game::ObjRef* group[] = {&maths->trans1_1, &maths->trans2_1, &maths->trans3_1, &maths->trans4_1};
  for (int k = 0; k < 4; ++k) *group[k] = Point("point", nullptr, {10.f + 2 * k, 2, 0});
  RecordingEnemy* script;
  GameObject* e = Enemy(4, 1, &script);
  e->transform().SetParent(&spawn->transform());
  world.random().Script({0.6});  // the third point
  auto* mover = e->AddComponent<game::MoveOnePoint>();
  mover->speed = 4;
  EXPECT_EQ(mover->pointTarget, (Vec2{14 + 0.2f, 2}));  // shifted by the next stop distance
  mover->SetMove();
  EXPECT_FLOAT_EQ(mover->distanceRandom, 0.8f);  // kept as drawn
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimRun"});
  EXPECT_EQ(Facing(e), 1);
  int frames = FramesUntil([&] { return !mover->enabled(); });
  EXPECT_LT(frames, 200);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
  EXPECT_NEAR(X(e), 14.2f - 0.8f, 4.f / 60);
  EXPECT_GT(e->transform().position().y, 1);  // it climbed towards the point as well

  // Already within 1.5 of its point in x, it completes at once.
  world.random().Script({0.6});
  mover->SetEnabled(true);
  mover->SetMove();
  EXPECT_EQ(script->Take(), std::vector<std::string>{"CompleteState"});
  EXPECT_FALSE(mover->enabled());
}

TEST_F(MoverTest, MovesToAFreePointBesideTheHeroThenIdles) {
  RecordingEnemy* script;
  GameObject* e = Enemy(-12, 1, &script);
  auto* mover = e->AddComponent<game::MoveTargetChoosed>();
  mover->speed = 5;
  Frames(1);  // its first start draws its stop distance: 0.2
  mover->SetMove();
  // Beyond the hero's far anchor on its side, by the next stop distance and 2 more.
  EXPECT_FLOAT_EQ(mover->pointTargetCurrent.x, -5 - 0.8f - 2);
  EXPECT_EQ(script->Take(), std::vector<std::string>{"SetAnimRun"});
  FramesUntil([&] { return !mover->enabled(); });
  EXPECT_EQ(script->Take(), (std::vector<std::string>{"SetAnimIdle", "CompleteState"}));
  EXPECT_NEAR(X(e), -7.8f - 0.5f, 5.f / 60);
}

TEST_F(MoverTest, ARocketLaunchesStraightHomesUntilOneSecondThenFliesStraight) {
  GameObject* r = world.CreateObject("Rocket");
  r->transform().SetPosition({6, 1.2f, 0});
  auto* body = r->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0);
  auto* rocket = r->AddComponent<game::MoveRocket>();
  rocket->rb = body;
  rocket->targeLocal = Point("nose", r, {0, 1, 0});  // its nose points up
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    float t = 0;
    auto step = [&] {
      Frames(1);
      t += kFrame;
    };
    // The launch: straight along the nose at 15.
    while (t < 0.18f) step();
    EXPECT_NEAR(body->velocity().x, 0, 1e-3);
    EXPECT_NEAR(body->velocity().y, 15, 0.2f);
    EXPECT_NEAR(body->rotation(), 0, 1e-3);
    // Homing: it turns towards the hero's bullet target, down and to the left of it, at 5.
    while (t < 0.5f) step();
    EXPECT_GT(body->rotation(), 10);  // counter-clockwise, towards the left
    EXPECT_NEAR(body->velocity().Magnitude(), 5, 0.2f);
    while (t < 1.1f) step();
    // After a second it flies straight along its nose.
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
    float angle = body->rotation();
    engine::Vec2 v = body->velocity();
    while (t < 1.4f) step();
    EXPECT_NEAR(body->rotation(), angle, 1e-2);
    EXPECT_NEAR(body->velocity().x, v.x, 0.05f);
    EXPECT_NEAR(body->velocity().y, v.y, 0.05f);
    EXPECT_NEAR(v.Magnitude(), 5, 0.2f);
    // Used again: it starts over with its launch.
    r->SetActive(false);
    EXPECT_FLOAT_EQ(rocket->speed, 15);
    r->transform().SetPosition({6, 1.2f, 0});
    r->transform().SetRotation(0);
    body->SetAngularVelocity(0);
    r->SetActive(true);
  }
}

TEST_F(MoverTest, AStraightShotFliesAlongItsDirection) {
  GameObject* shot = world.CreateObject("Knife");
  shot->transform().SetPosition({10, 1, 0});
  auto* move = shot->AddComponent<game::MoveForward>();
  move->SetMove({-2, 0, 0}, 6, -1, 9);
  EXPECT_EQ(shot->transform().localScale(), (Vec3{-1, 1, 1}));
  EXPECT_EQ(move->dir, (Vec3{-1, 0, 0}));
  Frames(60);
  EXPECT_NEAR(shot->transform().position().x, 4, 1e-3);
}

TEST_F(MoverTest, AKnifeHurtsTheHeroOnceAndAStopperRemovesIt) {
  heathPlayer->giamSatThuong = 0.5f;          // a knife is a ranged hit
  heathPlayer->phanHoi_VongCo_Player = 0.5f;  // which the necklace does not answer
  auto knife = [&](float x) {
    GameObject* k = world.CreateObject("Knife");
    k->transform().SetPosition({x, 1, 0});
    k->AddComponent<engine::BoxCollider2D>(Vec2{0.4f, 0.2f}, Vec2{}, true);
    k->AddComponent<game::MoveForward>()->SetMove({-1, 0, 0}, 10, -1, 20);
    k->AddComponent<game::KnifeTrigger>();
    return k;
  };
  GameObject* k1 = knife(3);
  FramesUntil([&] { return !k1->activeSelf(); }, 60);
  EXPECT_FLOAT_EQ(HeroLoss(), 10);
  EXPECT_NEAR(k1->transform().position().x, 0.6f, 0.3f);  // it went at the hero's edge

  GameObject* wall = world.CreateObject("Wall");
  wall->tag = "DisWeapon";
  wall->transform().SetPosition({2, 1, 0});
  wall->AddComponent<engine::BoxCollider2D>(Vec2{0.2f, 3}, Vec2{}, true);
  GameObject* k2 = knife(4);
  FramesUntil([&] { return !k2->activeSelf(); }, 60);
  EXPECT_GT(k2->transform().position().x, 1.5f);
  EXPECT_FLOAT_EQ(HeroLoss(), 10);
}

TEST_F(MoverTest, TheShadowFollowsTheHeroAndShrinksAsItRises) {
  GameObject* s = world.CreateObject("Shadow");
  auto* shadow = s->AddComponent<game::MoveShadow>();
  EXPECT_EQ(game::MoveShadow::Instance.get(), shadow);
  GameObject* target = world.CreateObject("Target");
  shadow->transTarget = target;
  const struct { float x, y, scale; } cases[] = {{2, 0, 1}, {3, 4, 0.55f}, {-1, 8, 0.1f}, {0, 12, 0.1f}};
  for (const auto& c : cases) {
    target->transform().SetPosition({c.x, c.y, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(s->transform().position().x, c.x);
    EXPECT_FLOAT_EQ(s->transform().position().y, 0);
    EXPECT_NEAR(s->transform().localScale().x, c.scale, 1e-5);
    EXPECT_NEAR(s->transform().localScale().y, c.scale, 1e-5);
  }
}

}  // namespace
}  // namespace enemytest
