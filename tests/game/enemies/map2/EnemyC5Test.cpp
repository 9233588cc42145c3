// EnemyC5 on its real template and controller: the shuttle cycle on its body's velocity (the charge
// that knocks the hero over once, the return with its stop and shot, the crossing that drops tail
// bullets on screen), the hit window, the deaths and a second life.
#include "Map2Fixture.h"
#include "engine/core/Time.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/map2/EnemyC5.h"
#include "game/enemies/map2/Trigger_Bullet_C5.h"

namespace enemytest {
namespace {

class EnemyC5Test : public Map2Test {
 protected:
  EnemyC5Test() {
    // The arena bounds inside the turn points, as in the battle.
    maths->pointBoundary_Lerp_A8->transform().SetPosition({-10.5f, 0, 0});
    maths->pointBoundary_Right_A8->transform().SetPosition({10.5f, 0, 0});
  }
  game::EnemyC5* Spawn(float x, int row = 0) {
    c5 = SpawnAs<game::EnemyC5>("EnemyC5", x, row);
    return c5;
  }
  std::string State() const { return c5->anim->GetCurrentStateName(); }
  float Vx() const { return c5->rb->velocity().x; }
  float X() const { return c5->transform().position().x; }
  void Kill() {
    for (int i = 0; i < 200 && !c5->isDie; ++i) c5->heathEnemy->SetHeathEnemy(1, false, 0, 0, false);
  }
  game::EnemyC5* c5 = nullptr;
};

TEST_F(EnemyC5Test, ShuttlesThroughItsThreeStepsBothWaysAndDiesBackToThePool) {
  Spawn(-12);  // left of the hero: the first charge runs right
  GameObject& root = c5->gameObject();
  EXPECT_TRUE(c5->isLerp);
  Frames(2);
  // 1: the charge, with its box on, past the hero to the right outer point.
  EXPECT_EQ(c5->indexState, 1);
  EXPECT_TRUE(c5->obj_Hulk->activeSelf());
  EXPECT_FLOAT_EQ(Vx(), c5->speedStep1);
  EXPECT_EQ(State(), "run_attack");
  bool knockedOver = false;
  FramesUntil([&] {
    knockedOver = knockedOver || player->isHulk;
    return c5->indexState != 1;
  }, 300);
  EXPECT_TRUE(knockedOver);  // it ran through the hero
  EXPECT_GT(X(), 14);
  // 2: back to the right inner point, a stop, the shot after 0.5 s, the run out after 1 s.
  FramesUntil([&] { return c5->indexState == 2 && !c5->isMoveStep2 && State() == "stop"; }, 300);
  EXPECT_LT(X(), 7);
  EXPECT_GT(X(), 6.5f);
  EXPECT_FLOAT_EQ(Vx(), 0);
  int shots = LiveShots(maths->C5_Shot);
  int frames = FramesUntil([&] { return LiveShots(maths->C5_Shot) > shots; }, 120);
  EXPECT_NEAR(frames, 36, 3);  // 0.5 s, and the shot clip's event
  auto* shot = maths->C5_Shot.objects.back()->GetComponent<game::MoveForward>();
  EXPECT_FLOAT_EQ(shot->dmgGun, 10);
  EXPECT_LT(shot->dir.x, 0);  // facing the hero on its left
  FramesUntil([&] { return c5->isMoveStep2_End; }, 120);
  FramesUntil([&] { return c5->indexState != 2; }, 400);
  EXPECT_LT(X(), -14);
  // 3: across to the right outer point, dropping tail bullets on screen only.
  ASSERT_EQ(c5->indexState, 3);
  int tails = 0;
  FramesUntil([&] {
    for (auto& b : maths->C5_Bullet_Tail.objects) {
      // A bullet is dropped only between the bounds, straight down, with the runner's own damage.
      if (b->activeSelf() && b->transform().position().y > 1.35f) {
        EXPECT_GT(b->transform().position().x, -10.5f);
        EXPECT_LT(b->transform().position().x, 10.5f);
        EXPECT_FLOAT_EQ(b->transform().rotation(), -90);
      }
    }
    tails = static_cast<int>(maths->C5_Bullet_Tail.objects.size());
    return c5->indexState != 3;
  }, 400);
  EXPECT_GT(tails, 2);
  EXPECT_FLOAT_EQ(maths->C5_Bullet_Tail.objects[0]->children()[1]->GetComponent<game::Trigger_Bullet_C5>()->dmg, 10);
  EXPECT_GT(X(), 14);
  EXPECT_FALSE(c5->isLerp);
  // The next charge runs left.
  Frames(2);
  EXPECT_EQ(c5->indexState, 1);
  EXPECT_FLOAT_EQ(Vx(), -c5->speedStep1);

  // The kill: the death pose, no velocity, the box off, back to the pool.
  Sounds();
  Kill();
  EXPECT_EQ(Sounds().back(), "C5_die");
  EXPECT_FALSE(c5->obj_Hulk->activeSelf());
  Frames(1);
  EXPECT_EQ(State(), "die");
  EXPECT_FLOAT_EQ(Vx(), 0);
  FramesUntil([&] { return !root.activeSelf(); }, 300);
  ASSERT_FALSE(root.activeSelf());
  // The second life starts with a charge, its way chosen by its side.
  EXPECT_EQ(Spawn(12, 1), c5);
  EXPECT_FALSE(c5->isDie);
  EXPECT_FALSE(c5->isLerp);
  EXPECT_FLOAT_EQ(c5->heathEnemy->heathCurent, 200);
  Frames(2);
  EXPECT_EQ(c5->indexState, 1);
  EXPECT_FLOAT_EQ(Vx(), -c5->speedStep1);
}

TEST_F(EnemyC5Test, SpawnedBeyondTheFarTurnPointItsChargeEndsAtOnce) {
  Spawn(-16);
  c5->isLerp = false;  // as if the hero stood farther left: the charge would run left
  Frames(1);
  EXPECT_EQ(c5->indexState, 2);
  EXPECT_FALSE(c5->isState);
}

TEST_F(EnemyC5Test, KilledDuringItsStopItFiresNothingMoreAndStaysDead) {
  Spawn(-12);
  FramesUntil([&] { return State() == "stop"; }, 600);
  ASSERT_EQ(State(), "stop");
  int shots = static_cast<int>(maths->C5_Shot.objects.size());
  float x = X();
  Kill();
  Frames(66);  // past the shot's and the run out's times, before the death parks it
  EXPECT_EQ(static_cast<int>(maths->C5_Shot.objects.size()), shots);
  EXPECT_FALSE(c5->isMoveStep2_End);
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_EQ(State(), "die");
}

TEST_F(EnemyC5Test, BlowsOnlyFlinchItAtMostOncePerFifthOfASecond) {
  Spawn(-12, 3);
  Frames(5);
  Sounds();
  c5->GetComponent<game::ManagerStateEnemy>()->HitAttack(0);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"A1_hit"});
  EXPECT_TRUE(c5->isMoveSpone);
  EXPECT_FLOAT_EQ(Vx(), c5->speedStep1);  // the charge goes on
  for (int f = 0; f < 11; ++f) {
    c5->HitAttack(0);
    world.Tick(kFrame);
  }
  EXPECT_EQ(Sounds(), std::vector<std::string>{});
  Frames(2);
  c5->HitAttack(0);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"A1_hit"});
  EXPECT_EQ(c5->indexState, 1);
  EXPECT_TRUE(c5->isMoveStep1);
}

TEST_F(EnemyC5Test, SurvivalTakesTheSurvivalRowAndTheTailBulletsKeepTheirOwnDamage) {
  game::ManagerMenu::typeMode = 1;
  Spawn(-12, 1);
  EXPECT_FLOAT_EQ(c5->heathEnemy->heathCurent, 88);
  c5->bodyRotate->transform().SetLocalScale({1, 1, 1});
  c5->Set_Bullet();
  auto* shot = maths->C5_Shot.objects.back()->GetComponent<game::MoveForward>();
  EXPECT_FLOAT_EQ(shot->dmgGun, 8);
  EXPECT_GT(shot->dir.x, 0);
  c5->transform().SetPosition({0, 0, 0});
  c5->Set_Bullet_Tail();
  EXPECT_FLOAT_EQ(maths->C5_Bullet_Tail.objects.back()->children()[1]->GetComponent<game::Trigger_Bullet_C5>()->dmg,
                  10);
  // PvP: no shot.
  game::ManagerMenu::typeMode = 2;
  size_t n = maths->C5_Shot.objects.size();
  c5->Set_Bullet();
  EXPECT_EQ(maths->C5_Shot.objects.size(), n);
}

TEST_F(EnemyC5Test, NothingMovesWhileTheGameIsFrozen) {
  Spawn(-12);
  Frames(5);
  float x = X();
  engine::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_FLOAT_EQ(X(), x);
  engine::Time::SetTimeScale(1);
  Frames(5);
  EXPECT_GT(X(), x);
}

}  // namespace
}  // namespace enemytest
