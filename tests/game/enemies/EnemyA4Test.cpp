// EnemyA4 on its real template and controller: the vanish and its windows (untouchable 1.1 s, the
// entrance that hurts once, the 20 s lock), the cycle with the frames its swings' boxes are live, its
// one death, and a second life after a life that ended vanished.
#include "EnemyFixture.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/map1/EnemyA4.h"

namespace enemytest {
namespace {

class EnemyA4Test : public EnemyTest {
 protected:
  game::EnemyA4* SpawnA4(float x, int row = 3) {
    enemy = Spawn("EnemyA4", x, row);
    a4 = enemy->GetComponent<game::EnemyA4>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a4;
  }
  std::string State() const { return a4->anim->GetCurrentStateName(); }
  void Hit() { heath->SetHeathEnemy(1, false, 0, 0, false); }
  void Tick() {
    world.Tick(kFrame);
    ++frame;
  }
  float T() const { return frame * kFrame; }
  void Until(float t) {
    while (T() < t - 1e-4f) Tick();
  }

  GameObject* enemy = nullptr;
  game::EnemyA4* a4 = nullptr;
  game::HeathEnemy* heath = nullptr;
  int frame = 0;
};

TEST_F(EnemyA4Test, VanishesUntouchableThenReappearsWithAnEntranceThatHurtsOnce) {
  SpawnA4(1.5f);
  Frames(5);
  ASSERT_FALSE(a4->isAttacking);
  Hit();  // t = 0
  EXPECT_FLOAT_EQ(heath->heathCurent, 400);
  EXPECT_TRUE(a4->isBienMat);
  EXPECT_FALSE(heath->heathCanvas->objCanvasHeath->activeSelf());  // no bar either
  Tick();
  EXPECT_EQ(State(), "bien_mat");
  Until(0.08f);
  EXPECT_FALSE(a4->eff_BienMat->activeSelf());
  Until(0.12f);
  EXPECT_TRUE(a4->eff_BienMat->activeSelf());
  Until(0.5f);
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, 400);  // still away
  Until(0.68f);
  EXPECT_FALSE(a4->eff_XuatHien->activeSelf());
  Until(0.72f);
  EXPECT_TRUE(a4->eff_XuatHien->activeSelf());
  float x = enemy->transform().position().x;
  float loss = HeroLoss();
  while (State() != "xuat_hien") Tick();
  EXPECT_NEAR(T(), 1.1f, 2 * kFrame);
  EXPECT_FLOAT_EQ(enemy->transform().position().x, x);  // it did not move
  EXPECT_FALSE(a4->isBienMat);
  // The entrance: its box is live on its frames and hurts the hero once with the enemy's damage.
  Until(1.2f);
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, 370);  // touchable again, and only pushed back
  EXPECT_FALSE(a4->isHit);
  EXPECT_TRUE(a4->isMoveHit);
  bool live = false;
  while (State() == "xuat_hien") {
    Tick();
    live = live || a4->triggerAttackEnemy_XuatHien->gameObject().activeSelf();
  }
  EXPECT_TRUE(live);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 13);
  // A second after the reappearance its states run again.
  EXPECT_TRUE(a4->isState);
  Until(2.08f);
  EXPECT_TRUE(a4->isState);
  Until(2.15f);
  EXPECT_EQ(a4->indexState, 1);

  // Ten seconds on the lock holds: a blow outside an attack takes health and staggers.
  Until(10);
  while (a4->isAttacking || a4->isHit) Tick();
  float before = heath->heathCurent;
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, before - 30);
  EXPECT_TRUE(a4->isHit);
  // Past the 20 s lock it vanishes again.
  Until(20.05f);
  while (a4->isAttacking || a4->isHit) Tick();
  before = heath->heathCurent;
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, before);
  EXPECT_TRUE(a4->isBienMat);
}

TEST_F(EnemyA4Test, CyclesWithItsSwingsLiveOnTheirFramesAndDiesOneDeath) {
  SpawnA4(1.5f, 0);
  auto* b1 = a4->triggerAttackEnemy1.get();
  auto* b2 = a4->triggerAttackEnemy2.get();
  auto* b3 = a4->triggerAttackEnemy3.get();
  const std::map<std::string, std::vector<LiveWindow>> windows = {
      {"atk1", {{b1, 0.25f, 0.4f}}}, {"atk2", {{b2, 0.25f, 0.38f}, {b3, 0.55f, 0.7f}}}};
  const std::vector<game::TriggerAttackEnemy*> all = {b1, b2, b3, a4->triggerAttackEnemy_XuatHien.get()};
  for (int k = 0; k < 4; ++k) {
    FramesUntil([&] { return a4->InAttackState(); }, 600);
    const std::string swing = State();
    ASSERT_TRUE(windows.count(swing)) << swing;
    float loss = HeroLoss();
    ExpectLiveFrames(*a4->anim, windows.at(swing), all);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10.f * windows.at(swing).size());  // each box hits once
    EXPECT_EQ(a4->indexState, 1);
  }
  // A blow during a swing takes health (no vanish) and only pushes it back.
  FramesUntil([&] { return a4->InAttackState(); }, 600);
  Frames(2);
  std::string swing = State();
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, 100 - 30);
  EXPECT_FALSE(a4->isBienMat);
  EXPECT_FALSE(a4->isHit);
  Frames(1);
  EXPECT_EQ(State(), swing);
  // Even the finisher of a marked enemy gives the one death; the mark stays.
  auto* dispatcher = enemy->GetComponent<game::ManagerStateEnemy>();
  dispatcher->isKetLieu = true;
  player->isKetLieu = true;
  player->indexTypeWeapon = 2;
  Hit();
  player->isKetLieu = false;
  EXPECT_TRUE(a4->isDie);
  Frames(2);
  EXPECT_EQ(State(), "die");
  EXPECT_TRUE(dispatcher->isKetLieu);
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
}

TEST_F(EnemyA4Test, ALifeThatEndsVanishedLeavesTheNextOneWhole) {
  SpawnA4(1.5f);
  Frames(5);
  Hit();
  ASSERT_TRUE(a4->isBienMat);
  GameObject* first = enemy;
  Frames(10);
  enemy->SetActive(false);  // back to the pool while away

  SpawnA4(6);
  ASSERT_EQ(enemy, first);
  EXPECT_FALSE(a4->isBienMat);
  EXPECT_FALSE(heath->isE4XuatHien);
  EXPECT_FALSE(heath->isLock_BienMat);
  Frames(90);  // the first life's reappearance would have come by now
  EXPECT_NE(State(), "xuat_hien");
  EXPECT_EQ(a4->indexState, 1);
  // Its first blow makes it vanish as a fresh one's does, and blows count again after it.
  while (a4->isAttacking) Frames(1);
  Hit();
  EXPECT_TRUE(a4->isBienMat);
  FramesUntil([&] { return !a4->isBienMat; }, 120);
  Hit();
  EXPECT_FLOAT_EQ(heath->heathCurent, 370);
}

}  // namespace
}  // namespace enemytest
