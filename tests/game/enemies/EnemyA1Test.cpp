// EnemyA1 on its real template and controller: the idle-approach-attack cycle with the frames its
// hit boxes are live, the staggers, the knock-back, the flinch, the statistics by mode, its deaths,
// and a second life from the pool.
#include <cmath>

#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/BodyA1.h"

namespace enemytest {
namespace {

class EnemyA1Test : public EnemyTest {
 protected:
  game::EnemyA1* Spawn(float x, int row = 0) {
    enemy = SpawnA1(x, row);
    a1 = enemy->GetComponent<game::EnemyA1>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a1;
  }
  std::string State() const { return a1->anim->GetCurrentStateName(); }
  int Index() const { return a1->anim->GetInteger("Index"); }
  float X() const { return enemy->transform().position().x; }
  void Hit(int type = 1) { heath->SetHeathEnemy(type, false, 0, 0, false); }

  GameObject* enemy = nullptr;
  game::EnemyA1* a1 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyA1Test, CyclesIdleApproachAttackWithEachHitBoxLiveOnItsFrames) {
  Spawn(5);
  struct Attack {
    const char* state;
    game::TriggerAttackEnemy* box;
    float on, off;  // clip seconds
  };
  const Attack attacks[] = {{"kich2", a1->triggerAttackEnemy1.get(), 0.3f, 0.45f},
                            {"punch", a1->triggerAttackEnemy2.get(), 0.2f, 0.32f},
                            {"kich", a1->triggerAttackEnemy3.get(), 0.35f, 0.5f}};
  int frame = 0;
  auto tick = [&] {
    world.Tick(kFrame);
    ++frame;
  };
  // Idle for its wait (row 0: 1 s), then the run to the hero's right anchor.
  while (State() != "run" && frame < 200) tick();
  EXPECT_NEAR(frame, 60, 3);
  EXPECT_EQ(a1->bodyRotate->transform().localScale().x, -1);  // faces the hero on its left
  // Five attacks, drawn at random; each lights its own box on its own frames and hits once.
  for (int k = 0; k < 5; ++k) {
    while (a1->indexState != 3 && frame < 2000) tick();
    while (!a1->InAttackState() && frame < 2000) tick();
    const Attack* attack = nullptr;
    for (const Attack& a : attacks)
      if (State() == a.state) attack = &a;
    ASSERT_NE(attack, nullptr) << State();
    SCOPED_TRACE(attack->state);
    EXPECT_NEAR(X(), AnchorX() + 0.42f, 0.05f);  // stopped beside the anchor
    int entered = frame, firstLive = -1, lastLive = -1;
    float loss = HeroLoss();
    while (State() == attack->state && frame < 2000) {
      tick();
      for (const Attack& other : attacks)
        if (other.box != attack->box) EXPECT_FALSE(other.box->gameObject().activeSelf());
      if (attack->box->gameObject().activeSelf()) {
        if (firstLive < 0) firstLive = frame;
        lastLive = frame;
      }
    }
    // The state's first evaluation plays its first frame, so the clip time after its n-th frame is
    // n/60: a box is live from the frame that reaches its switch-on time to the frame before the one
    // that reaches its switch-off time.
    auto reaching = [](float t) { return static_cast<int>(std::ceil(t * 60 - 1e-3f)); };
    EXPECT_EQ(firstLive - entered + 1, reaching(attack->on));
    EXPECT_EQ(lastLive - entered + 1, reaching(attack->off) - 1);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // one hit of row 0's damage
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(a1->indexState, 1);  // the clip's end completed the attack
  }
}

TEST_F(EnemyA1Test, LightLightHeavyStaggers) {
  Spawn(1.5f, 3);  // already beside its anchor; 400 health
  Frames(5);
  auto staggerOnce = [&](int expectIndex, const char* expectState) {
    Hit();
    Frames(1);
    EXPECT_EQ(Index(), expectIndex);
    EXPECT_EQ(State(), expectState);
    EXPECT_TRUE(a1->isHit);
    EXPECT_FALSE(a1->idleEnemy->enabled());
    // Hits during the stagger take health but are not counted.
    float before = heath->heathCurent;
    int counted = a1->countAttack;
    Hit();
    EXPECT_FLOAT_EQ(heath->heathCurent, before - 30);
    EXPECT_EQ(a1->countAttack, counted);
    FramesUntil([&] { return !a1->isHit; });
    EXPECT_EQ(a1->indexState, 2);  // it resumes with the approach
  };
  staggerOnce(4, "hit");
  EXPECT_EQ(a1->countAttack, 1);
  staggerOnce(4, "hit");
  EXPECT_EQ(a1->countAttack, 2);
  staggerOnce(-10, "hit2");
  EXPECT_EQ(a1->countAttack, 0);  // the count starts again
  EXPECT_FALSE(a1->isHitStart);
}

TEST_F(EnemyA1Test, LowHealthHitsAreNotCounted) {
  Spawn(1.5f, 3);
  Frames(5);
  for (int i = 0; i < 3; ++i) {
    a1->HitAttack(1);
    EXPECT_EQ(a1->countAttack, 0);
    Frames(1);
    EXPECT_EQ(Index(), 4);
    FramesUntil([&] { return !a1->isHit; });
  }
}

TEST_F(EnemyA1Test, AHitDuringAnAttackOnlyPushesItBack) {
  Spawn(1.5f, 3);
  FramesUntil([&] { return a1->InAttackState(); });
  std::string attack = State();
  float x = X();
  Hit();
  EXPECT_FALSE(a1->isHit);
  Frames(1);
  EXPECT_EQ(State(), attack);
  FramesUntil([&] { return !a1->isMoveHit; });
  // 0.05 a frame for 0.15 s, away from the hero on its left.
  EXPECT_NEAR(X() - x, 0.05f * 10, 0.051f);
  FramesUntil([&] { return State() != attack; });
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(a1->indexState, 1);
  EXPECT_EQ(a1->countAttack, 0);
}

TEST_F(EnemyA1Test, KnockBackStopsAtOnceInSlowMotion) {
  Spawn(1.5f, 3);
  FramesUntil([&] { return a1->InAttackState(); });
  float x = X();
  engine::Time::SetTimeScale(0.4f);
  Hit();
  Frames(15);
  EXPECT_FALSE(a1->isMoveHit);
  EXPECT_FLOAT_EQ(X(), x);
  engine::Time::SetTimeScale(1);
}

TEST_F(EnemyA1Test, AHitWhileRunningFlinchesAndTheApproachGoesOn) {
  Spawn(8, 3);
  FramesUntil([&] { return State() == "run"; });
  Hit();
  EXPECT_TRUE(a1->isMoveSpone);
  EXPECT_FALSE(a1->isHit);
  float farthest = 0;
  FramesUntil([&] {
    engine::Vec3 p = a1->targetSpone->transform().position();
    farthest = std::max(farthest, std::fabs(p.x - a1->point1Spone->transform().position().x));
    return !a1->isMoveSpone;
  });
  EXPECT_GT(farthest, 0.2f);  // it swung out towards its displaced point and came back
  EXPECT_NEAR(a1->targetSpone->transform().position().x, a1->point1Spone->transform().position().x, 0.11f);
  EXPECT_EQ(State(), "run");
  FramesUntil([&] { return a1->indexState == 3; });
  EXPECT_NEAR(X(), AnchorX() + 0.42f, 0.1f);
}

TEST_F(EnemyA1Test, TheHerosRevivalHoldsTheCycleAndRestartsTheStateOnce) {
  Spawn(8);
  Frames(30);  // half-way through its first idle wait
  player->checkHeroRevival = true;
  canvas->withoutReviving = true;
  Frames(10);
  EXPECT_FALSE(a1->isState);  // no state starts while the hero revives
  EXPECT_EQ(a1->indexState, 1);
  player->checkHeroRevival = false;
  // The idle state starts again with its full wait: the run comes a second after the revival.
  int waited = FramesUntil([&] { return State() == "run"; });
  EXPECT_NEAR(waited, 60, 3);
  EXPECT_TRUE(a1->checkRevival);
  // Once per life: the flag staying set restarts nothing more.
  FramesUntil([&] { return a1->indexState == 3; });
  Frames(5);
  EXPECT_TRUE(a1->isState);
}

TEST_F(EnemyA1Test, StatisticsByMode) {
  Spawn(5, 2);  // campaign row 2
  EXPECT_FLOAT_EQ(heath->heathCurent, 300);
  EXPECT_FLOAT_EQ(a1->triggerAttackEnemy3->dmg, 12);
  EXPECT_FLOAT_EQ(a1->moveTargetPlayer->speed, 4);
  EXPECT_FLOAT_EQ(a1->timerIdle, 3);
  EXPECT_FLOAT_EQ(a1->timeDelayHit, 2.5f);
  EXPECT_FLOAT_EQ(a1->timerMoveHitDelay, 0.15f);

  game::ManagerMenu::typeMode = 1;  // survival row 1: its health and damage, the timing of row 0
  a1->SetData(1);
  EXPECT_FLOAT_EQ(heath->heathCurent, 88);
  EXPECT_FLOAT_EQ(a1->triggerAttackEnemy1->dmg, 8);
  EXPECT_FLOAT_EQ(a1->moveTargetPlayer->speed, 2);
  EXPECT_FLOAT_EQ(a1->timeDelayAttack, 1);
  EXPECT_FLOAT_EQ(a1->timeDelayHit, 0.5f);

  game::ManagerMenu::typeMode = 2;  // PvP: nothing changes
  a1->SetData(3);
  EXPECT_FLOAT_EQ(heath->heathCurent, 88);
  game::ManagerMenu::typeMode = 0;
  a1->SetData(9);  // no such row: reported, nothing changes
  EXPECT_FLOAT_EQ(heath->heathCurent, 88);
  EXPECT_EQ(a1->indexLevel, 9);
}

struct DeathCase {
  int type;
  int weapon;  // 0: an ordinary blow; 1..5 the hero's weapon of a finisher
  const char* state;
};

TEST_F(EnemyA1Test, DiesWithTheBlowsOrTheFinishersDeath) {
  const DeathCase cases[] = {{1, 0, "die1"},      {2, 0, "die2"},      {3, 0, "die3"},
                             {1, 1, "die_punch"}, {1, 2, "die_sword"}, {1, 3, "die_chuy"},
                             {1, 4, "die_gay"},   {1, 5, "die_hammer"}};
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.state);
    Spawn(1.5f, 3);
    Frames(2);
    auto* dispatcher = enemy->GetComponent<game::ManagerStateEnemy>();
    if (c.weapon) {
      player->indexTypeWeapon = c.weapon;
      player->isKetLieu = true;
      dispatcher->isKetLieu = true;
      Frames(2);  // the hero's view finds the marked enemy
      ASSERT_EQ(player->fieldOfView->visibelTarget.size(), 1u);
    }
    heath->heathCurent = 1;
    heath->SetHeathEnemy(c.type, false, 0, 0, c.weapon != 0);
    EXPECT_TRUE(a1->isDie);
    EXPECT_FALSE(a1->obj_Shadow->activeSelf());
    EXPECT_FALSE(a1->obj_Box_LockPlayer->activeSelf());
    Frames(3);
    EXPECT_EQ(State(), c.state);
    engine::Animator* body = a1->anim.get();
    if (c.weapon) {
      EXPECT_FALSE(dispatcher->isKetLieu);
      EXPECT_TRUE(player->fieldOfView->visibelTarget.empty());
      // The finisher clip slowed the body and handed it to the hero.
      EXPECT_EQ(body->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
      EXPECT_FLOAT_EQ(body->speed, 0.3f);
      ASSERT_EQ(player->list_F.size(), 1u);
      EXPECT_EQ(player->list_F[0].get(), &body->gameObject());
    } else {
      EXPECT_EQ(body->updateMode, engine::AnimatorUpdateMode::Normal);
    }
    FramesUntil([&] { return !enemy->activeSelf(); }, 400);
    player->isKetLieu = false;
    player->list_F.clear();
  }
}

TEST_F(EnemyA1Test, AStaggerEndingDuringTheDeathStartsNoApproach) {
  Spawn(6, 3);
  Frames(2);
  Hit();  // a light stagger
  heath->heathCurent = 1;
  Hit();  // killed while staggered
  float x = X();
  FramesUntil([&] { return !a1->isHit; });
  Frames(10);
  EXPECT_FALSE(a1->moveTargetPlayer->enabled());
  EXPECT_FLOAT_EQ(X(), x);
}

TEST_F(EnemyA1Test, ASecondLifeFromThePoolIsAFreshOne) {
  Spawn(1.5f, 3);
  FramesUntil([&] { return a1->InAttackState(); });
  FramesUntil([&] { return State() == "idle"; });
  // Two counted hits, then a sword finisher.
  Hit();
  FramesUntil([&] { return !a1->isHit; });
  Hit();
  EXPECT_EQ(a1->countAttack, 2);
  player->indexTypeWeapon = 2;
  player->isKetLieu = true;
  enemy->GetComponent<game::ManagerStateEnemy>()->isKetLieu = true;
  Hit();
  player->isKetLieu = false;
  Frames(3);
  EXPECT_EQ(State(), "die_sword");
  GameObject* first = enemy;
  FramesUntil([&] { return !enemy->activeSelf(); }, 400);
  EXPECT_EQ(enemy->transform().position(), (Vec3{-20, 0, 0}));  // parked

  Spawn(5, 3);
  ASSERT_EQ(enemy, first);  // the same pooled object
  EXPECT_EQ(a1->indexState, 1);
  EXPECT_FALSE(a1->isDie);
  EXPECT_EQ(a1->countAttack, 0);
  EXPECT_FLOAT_EQ(heath->heathCurent, 400);
  EXPECT_FALSE(heath->isKetLieu_ThucTe);
  EXPECT_TRUE(a1->obj_Shadow->activeSelf());
  EXPECT_TRUE(a1->obj_Box_LockPlayer->activeSelf());
  EXPECT_TRUE(a1->anim->enabled());
  EXPECT_TRUE(a1->anim->gameObject().activeSelf());
  EXPECT_EQ(a1->anim->updateMode, engine::AnimatorUpdateMode::Normal);
  EXPECT_FLOAT_EQ(a1->anim->speed, 1);
  Frames(1);
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(Index(), 0);
  // It idles its full wait, then runs in again.
  int waited = FramesUntil([&] { return State() == "run"; });
  EXPECT_NEAR(waited, 60 * a1->timeDelayAttack, 2);
  // Its first hit is a light stagger, and an ordinary kill plays the ordinary death.
  FramesUntil([&] { return a1->indexState == 3; });
  FramesUntil([&] { return State() == "idle"; });
  Hit();
  Frames(1);
  EXPECT_EQ(State(), "hit");
  heath->heathCurent = 1;
  FramesUntil([&] { return !a1->isHit; });
  Hit();
  Frames(3);
  EXPECT_EQ(State(), "die1");
}

}  // namespace
}  // namespace enemytest
