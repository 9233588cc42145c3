// EnemyA2 on its real template and controller: the charge across the screen that knocks the hero
// over, the cycle that follows with the frames its hit boxes are live, blows and the hero's revival
// during the charge, its deaths, and a second life from the pool.
#include "EnemyFixture.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/EnemyA2.h"

namespace enemytest {
namespace {

class EnemyA2Test : public EnemyTest {
 protected:
  game::EnemyA2* SpawnA2(float x, int row = 0) {
    enemy = Spawn("EnemyA2", x, row);
    a2 = enemy->GetComponent<game::EnemyA2>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a2;
  }
  std::string State() const { return a2->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  std::vector<game::TriggerAttackEnemy*> Boxes() const {
    return {a2->triggerAttackEnemy1.get(), a2->triggerAttackEnemy2.get(), a2->triggerAttackEnemy3.get()};
  }

  GameObject* enemy = nullptr;
  game::EnemyA2* a2 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyA2Test, ChargesIntoTheHeroKnocksItDownThenFightsAndDies) {
  SpawnA2(-13);
  Frames(1);
  EXPECT_EQ(State(), "hulk");
  EXPECT_FALSE(a2->obj_Box_LockPlayer->activeSelf());  // the charge runs through
  EXPECT_EQ(a2->bodyRotate->transform().localScale().x, 1);
  // It runs at the hero until its charge box touches it.
  int frames = FramesUntil([&] { return a2->isMoveHulk; }, 300);
  EXPECT_NEAR(frames, (13 - 1.3f) / 9 * 60, 8);
  EXPECT_FLOAT_EQ(HeroLoss(), 10);  // the charge's hit, once
  EXPECT_TRUE(player->isHulk);      // knocked over
  EXPECT_FALSE(a2->objBoxHulk->activeSelf());
  EXPECT_TRUE(a2->obj_Box_LockPlayer->activeSelf());
  Frames(1);
  EXPECT_EQ(State(), "hulk_end");
  float stopped = X();
  // Half a second later the cycle starts with idle, where it stood.
  frames = FramesUntil([&] { return !a2->isHulk; });
  EXPECT_NEAR(frames, 30, 2);
  Frames(1);
  EXPECT_EQ(State(), "idle");
  EXPECT_FLOAT_EQ(X(), stopped);
  EXPECT_FALSE(a2->objBoxHulk->activeSelf());  // the charge box stays off for the life

  // Attacks drawn at random; each lights its own box on its own frames.
  const std::map<std::string, LiveWindow> windows = {
      {"attack1", {a2->triggerAttackEnemy1.get(), 0.3f, 0.45f}},
      {"attack2", {a2->triggerAttackEnemy2.get(), 0.25f, 0.4f}},
      {"attack3", {a2->triggerAttackEnemy3.get(), 0.4f, 0.55f}}};
  for (int k = 0; k < 4; ++k) {
    FramesUntil([&] { return a2->InAttackState(); }, 600);
    ASSERT_TRUE(windows.count(State())) << State();
    ExpectLiveFrames(*a2->anim, {windows.at(State())}, Boxes());
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(a2->indexState, 1);
  }
  EXPECT_GT(HeroLoss(), 10);

  // Marked for the finisher, it dies the weapon's death from an ordinary blow.
  wave->amount_Enemy = 5;  // not the level's last kill
  player->indexTypeWeapon = 3;
  enemy->GetComponent<game::ManagerStateEnemy>()->isKetLieu = true;
  heath->heathCurent = 1;
  heath->SetHeathEnemy(2, false, 0, 0, false);
  Frames(2);
  EXPECT_EQ(State(), "die_chuy");
  EXPECT_FALSE(enemy->GetComponent<game::ManagerStateEnemy>()->isKetLieu);
  frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_NEAR(frames, 1.34f * 60, 3);
}

TEST_F(EnemyA2Test, ChargesFromBehindEitherBoundaryToOneUnitBeforeTheOther) {
  const struct { float from, heroX, stop, facing; } cases[] = {{-13, 30, 10.5f, 1}, {13, -30, -10.5f, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    hero->transform().SetPosition({c.heroX, 0.05f, 0});  // out of the way
    Frames(2);
    SpawnA2(c.from);
    EXPECT_EQ(a2->bodyRotate->transform().localScale().x, c.facing);
    FramesUntil([&] { return a2->isMoveHulk; }, 300);
    EXPECT_NEAR(X(), c.stop, 9.f / 60);
    EXPECT_FLOAT_EQ(HeroLoss(), 0);
    FramesUntil([&] { return !a2->isHulk; });
    EXPECT_EQ(a2->indexState, 1);
    enemy->SetActive(false);
  }
}

TEST_F(EnemyA2Test, TheChargeTakesBlowsWithoutReactionWaitsForTheRevivalAndEndsWithADeath) {
  SpawnA2(-13, 3);
  Frames(10);
  float x = X();
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_FLOAT_EQ(heath->heathCurent, 400 - 30);  // the blow takes health
  EXPECT_FALSE(a2->isHit);
  EXPECT_FALSE(a2->isMoveHit);
  enemy->GetComponent<game::ManagerStateEnemy>()->Set_Move_Hit();  // no knock-back either
  EXPECT_FALSE(a2->isMoveHit);
  Frames(5);
  EXPECT_NEAR(X(), x + 5 * 9.f / 60, 1e-3);
  EXPECT_EQ(State(), "hulk");

  player->checkHeroRevival = true;
  x = X();
  Frames(10);
  EXPECT_FLOAT_EQ(X(), x);  // paused
  player->checkHeroRevival = false;
  Frames(2);
  EXPECT_GT(X(), x);

  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(a2->isDie);
  EXPECT_FALSE(a2->isHulk);
  EXPECT_FALSE(a2->objBoxHulk->activeSelf());
  x = X();
  Frames(3);
  EXPECT_EQ(State(), "die");
  EXPECT_FLOAT_EQ(X(), x);
  EXPECT_FLOAT_EQ(HeroLoss(), 0);
}

TEST_F(EnemyA2Test, ASecondLifeChargesAgain) {
  SpawnA2(-13);
  FramesUntil([&] { return !a2->isHulk; }, 300);
  heath->SetHeathEnemy(1, false, 0, 0, false);  // a stagger
  EXPECT_TRUE(a2->isHit);
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  GameObject* first = enemy;
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  float lossBefore = HeroLoss();

  SpawnA2(-13);
  ASSERT_EQ(enemy, first);
  EXPECT_TRUE(a2->isHulk);
  EXPECT_FALSE(a2->isMoveHulk);
  EXPECT_FALSE(a2->isDie);
  EXPECT_FALSE(a2->isHit);
  EXPECT_TRUE(a2->objBoxHulk->activeSelf());
  EXPECT_FALSE(a2->obj_Box_LockPlayer->activeSelf());
  EXPECT_FLOAT_EQ(heath->heathCurent, 100);
  Frames(1);
  EXPECT_EQ(State(), "hulk");
  FramesUntil([&] { return a2->isMoveHulk; }, 300);
  EXPECT_FLOAT_EQ(HeroLoss() - lossBefore, 10);  // the charge hurts again
  EXPECT_LT(X(), 0);
}

}  // namespace
}  // namespace enemytest
