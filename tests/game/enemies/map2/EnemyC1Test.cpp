// EnemyC1 on its real template and controller: the drop-in of every life, the map-2 cycle with its
// walk-then-run approach and its attacks, the map-2 hit reactions, the shot, the deaths and a
// second life from the pool.
#include <set>

#include "Map2Fixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/map2/BodyC1.h"
#include "game/enemies/map2/EnemyC1.h"

namespace enemytest {
namespace {

class EnemyC1Test : public Map2Test {
 protected:
  game::EnemyC1* Spawn(float x, int row = 0) {
    c1 = SpawnAs<game::EnemyC1>("EnemyC1", x, row);
    return c1;
  }
  /// Spawns and waits out the drop-in and the landing pose.
  game::EnemyC1* SpawnLanded(float x, int row = 0) {
    Spawn(x, row);
    FramesUntil([&] { return !c1->xuatHien_1; }, 200);
    return c1;
  }
  game::EnemyC1* c1 = nullptr;
};

TEST_F(EnemyC1Test, DropsInThenWalksUpAttacksAndDiesBackToThePool) {
  Spawn(4);
  GameObject& root = c1->gameObject();
  EXPECT_FLOAT_EQ(Y(*c1), 7);  // lifted above its placed point
  EXPECT_TRUE(c1->objXoay->activeSelf());
  EXPECT_FALSE(c1->bodyRotate->activeSelf());
  EXPECT_FALSE(c1->box2D->enabled());
  // During the drop a blow takes health but causes no reaction.
  float full = c1->heathEnemy->heathCurent;
  Hit(*c1, 1);
  EXPECT_LT(c1->heathEnemy->heathCurent, full);
  EXPECT_FALSE(c1->isHit);
  EXPECT_FALSE(c1->isMoveHit);
  int frames = FramesUntil([&] { return !c1->delayTrigger; }, 100);
  EXPECT_NEAR(frames, 30, 2);  // 7 units at 14 a second
  EXPECT_FLOAT_EQ(Y(*c1), 0);
  EXPECT_FALSE(c1->objXoay->activeSelf());
  EXPECT_TRUE(c1->bodyRotate->activeSelf());
  EXPECT_TRUE(c1->box2D->enabled());
  EXPECT_EQ(c1->bodyRotate->transform().localScale().x, -1);  // faces the hero on its left
  Frames(1);
  EXPECT_EQ(State(*c1), "land");
  // The landing pose holds for 0.6 s, then the approach: the hero is within 5 units, so it walks.
  frames = FramesUntil([&] { return State(*c1) == "walk"; }, 100);
  EXPECT_NEAR(frames, 36, 2);
  EXPECT_FLOAT_EQ(c1->moveTargetPlayer_Map2->speed_Walk, 3);
  EXPECT_EQ(c1->N2->transform().position(), c1->Walk_N2->transform().position());
  // Near the hero's anchor the approach ends and an attack starts that hurts the hero.
  FramesUntil([&] { return c1->InAttackState(); }, 300);
  ASSERT_TRUE(c1->InAttackState()) << State(*c1);
  EXPECT_NEAR(X(*c1), AnchorX(), 1);
  float loss = HeroLoss();
  FramesUntil([&] { return !c1->InAttackState(); }, 120);
  EXPECT_GE(HeroLoss() - loss, 10);  // row 0's damage at least once (the third attack also shoots)
  EXPECT_EQ(Index(*c1), 5);          // the resting value
  EXPECT_EQ(c1->indexState, 1);
  // The kill: a drawn death, the slot back, and the object back in the pool.
  int slots = wave->controlAmountEne;
  Kill(*c1);
  Frames(1);
  EXPECT_TRUE(State(*c1) == "die1" || State(*c1) == "die2") << State(*c1);
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  EXPECT_FALSE(c1->obj_Box_LockPlayer->activeSelf());
  FramesUntil([&] { return !root.activeSelf(); }, 200);
  EXPECT_FALSE(root.activeSelf());

  // The second life: the same object drops in again, with nothing of the first left over.
  c1->countAttack = 2;
  game::EnemyC1* again = Spawn(-4, 1);
  EXPECT_EQ(again, c1);
  EXPECT_TRUE(c1->xuatHien_1);
  EXPECT_TRUE(c1->delayTrigger);
  EXPECT_FALSE(c1->isDie);
  EXPECT_EQ(c1->countAttack, 0);
  EXPECT_FLOAT_EQ(Y(*c1), 7);
  EXPECT_FLOAT_EQ(c1->heathEnemy->heathCurent, 200);
  FramesUntil([&] { return State(*c1) == "walk"; }, 200);
  EXPECT_EQ(c1->bodyRotate->transform().localScale().x, 1);  // faces the hero on its right
}

TEST_F(EnemyC1Test, AKillDuringTheDropStillLandsWithoutTheLandingPose) {
  Spawn(8);
  Frames(5);
  Kill(*c1);
  EXPECT_TRUE(c1->isDie);
  FramesUntil([&] { return !c1->delayTrigger; }, 100);
  EXPECT_TRUE(c1->bodyRotate->activeSelf());
  Frames(2);
  EXPECT_NE(State(*c1), "land");
  EXPECT_FALSE(c1->IsInvoking("Delay_Normal"));
  FramesUntil([&] { return !c1->gameObject().activeSelf(); }, 200);
  EXPECT_FALSE(c1->gameObject().activeSelf());
}

TEST_F(EnemyC1Test, NothingMovesWhileTheGameIsFrozen) {
  Spawn(8);
  Frames(3);
  float y = Y(*c1);
  engine::Time::SetTimeScale(0);
  Frames(120);
  EXPECT_FLOAT_EQ(Y(*c1), y);
  EXPECT_TRUE(c1->xuatHien_1);
  engine::Time::SetTimeScale(1);
  FramesUntil([&] { return c1->indexState == 2 && c1->moveTargetPlayer_Map2->isMove; }, 200);
  float x = X(*c1);
  engine::Time::SetTimeScale(0);
  Frames(60);
  EXPECT_FLOAT_EQ(X(*c1), x);
  engine::Time::SetTimeScale(1);
}

TEST_F(EnemyC1Test, MapTwoHitReactions) {
  SpawnLanded(1.5f, 3);  // beside its anchor; 400 health
  Frames(2);
  auto* mover = c1->moveTargetPlayer_Map2.get();
  // Idle: light, light, then heavy on the third counted blow; each resumes at the approach after
  // 0.2 s, with the mover stopped meanwhile, and the next idle lasts the row's stagger wait.
  const std::pair<int, const char*> staggers[] = {{9, "hit"}, {9, "hit"}, {8, "hit2"}};
  for (auto [index, state] : staggers) {
    SCOPED_TRACE(state);
    c1->anim->Play("idle", 0);
    c1->indexState = 1;
    Sounds();
    c1->HitAttack(0);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"A1_hit"});
    EXPECT_TRUE(c1->isHit);
    EXPECT_TRUE(c1->isMoveHit);
    EXPECT_FALSE(mover->enabled());
    EXPECT_FALSE(c1->idleEnemy->enabled());
    EXPECT_FLOAT_EQ(c1->timerIdle, 3.5f);
    c1->HitAttack(0);  // ignored during the stagger
    Frames(1);
    EXPECT_EQ(State(*c1), state);
    int frames = FramesUntil([&] { return !c1->isHit; });
    EXPECT_NEAR(frames, 12, 1);
    EXPECT_EQ(c1->indexState, 2);
    FramesUntil([&] { return !c1->isMoveHit; });
  }
  EXPECT_EQ(c1->countAttack, 0);
  // Blows with the low-health flag stagger lightly and are not counted.
  for (int i = 0; i < 3; ++i) {
    c1->anim->Play("idle", 0);
    c1->HitAttack(1);
    EXPECT_EQ(c1->countAttack, 0);
    Frames(1);
    EXPECT_EQ(State(*c1), "hit");
    FramesUntil([&] { return !c1->isHit; });
  }
  // During an attack: the knock-back only.
  for (const char* attack : {"attack1", "attack2", "attack3"}) {
    SCOPED_TRACE(attack);
    c1->anim->Play(attack, 0);
    c1->HitAttack(0);
    EXPECT_FALSE(c1->isHit);
    EXPECT_TRUE(c1->isMoveHit);
    EXPECT_EQ(c1->countAttack, 0);
    FramesUntil([&] { return !c1->isMoveHit; });
  }
  // Walking or running: the flinch only; its end also ends the stagger mark.
  for (const char* move : {"walk", "run"}) {
    SCOPED_TRACE(move);
    c1->anim->Play(move, 0);
    c1->HitAttack(1);
    EXPECT_FALSE(c1->isTimeHit);
    EXPECT_TRUE(c1->isMoveSpone);
    c1->isHit = true;
    FramesUntil([&] { return !c1->isMoveSpone; });
    EXPECT_FALSE(c1->isHit);
  }
}

TEST_F(EnemyC1Test, StatisticsAndShotByMode) {
  // Campaign: row 2 for everything.
  SpawnLanded(8, 2);
  EXPECT_FLOAT_EQ(c1->heathEnemy->heathCurent, 300);
  EXPECT_FLOAT_EQ(c1->triggerAttackEnemy3->dmg, 12);
  EXPECT_FLOAT_EQ(c1->moveTargetPlayer_Map2->speed_Run, 4);
  EXPECT_FLOAT_EQ(c1->timeDelayAttack, 3);
  c1->bodyC1->Set_Bullet();
  ASSERT_EQ(LiveShots(maths->C1_Shot), 1);
  auto* shot = maths->C1_Shot.objects[0]->GetComponent<game::MoveForward>();
  EXPECT_FLOAT_EQ(shot->dmgGun, 12);
  EXPECT_LT(shot->dir.x, 0);  // it faces the hero on its left
  c1->gameObject().SetActive(false);

  // Survival: the survival row's health and damage, the timing of row 0.
  game::ManagerMenu::typeMode = 1;
  SpawnLanded(8, 1);
  EXPECT_FLOAT_EQ(c1->heathEnemy->heathCurent, 88);
  EXPECT_FLOAT_EQ(c1->triggerAttackEnemy1->dmg, 8);
  EXPECT_FLOAT_EQ(c1->moveTargetPlayer_Map2->speed_Run, 2);
  EXPECT_FLOAT_EQ(c1->timeDelayAttack, 1);
  c1->Set_Bullet();
  EXPECT_FLOAT_EQ(maths->C1_Shot.objects.back()->GetComponent<game::MoveForward>()->dmgGun, 8);
  c1->gameObject().SetActive(false);

  // PvP: nothing is set and nothing fires.
  game::ManagerMenu::typeMode = 2;
  size_t shots = maths->C1_Shot.objects.size();
  SpawnLanded(8, 3);
  EXPECT_FLOAT_EQ(c1->heathEnemy->heathCurent, 88);
  c1->Set_Bullet();
  EXPECT_EQ(maths->C1_Shot.objects.size(), shots);
}

TEST_F(EnemyC1Test, DeathPoses) {
  // A marked enemy dies in the finisher pose of the hero's weapon; another weapon value leaves the
  // pose unset.
  const std::pair<int, const char*> cases[] = {
      {1, "die_punch"}, {2, "die_sword"}, {3, "die_chuy"}, {4, "die_gay"}, {5, "die_hammer"}};
  for (auto [weapon, state] : cases) {
    SCOPED_TRACE(state);
    SpawnLanded(8);
    player->indexTypeWeapon = weapon;
    auto* dispatcher = c1->GetComponent<game::ManagerStateEnemy>();
    dispatcher->isKetLieu = true;
    Kill(*c1);
    EXPECT_FALSE(dispatcher->isKetLieu);
    Frames(1);
    EXPECT_EQ(State(*c1), state);
    FramesUntil([&] { return !c1->gameObject().activeSelf(); }, 300);
  }
  // Unmarked: both ordinary deaths come up.
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    SpawnLanded(8);
    Kill(*c1);
    Frames(1);
    seen.insert(State(*c1));
    FramesUntil([&] { return !c1->gameObject().activeSelf(); }, 300);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"die1", "die2"}));
}

}  // namespace
}  // namespace enemytest
