// BossMap1 and its weapons on their real templates and controller: the entrance (blows cause no
// reaction) and the cycle by health (the gun at 70 % and above, the laser from 40 %, six states at
// 40 % or less); the laser that ends at the hero and hurts at its 0.4 s cadence, not every frame; the
// gun's volleys, reused after eighteen bullets, and a bullet that bursts on a stopper without harm;
// the special moves (a lunge above 40 %, an immune vanish and a reappearance at 40 % or less) that
// keep coming for a boss reused from its pool; the death's drops and mission count; the dialogue.
#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map1/BossMap1.h"
#include "game/enemies/map1/BossMap1Weapons.h"

namespace enemytest {
namespace {

class BossMap1Test : public EnemyTest {
 protected:
  BossMap1Test() {
    canvas->dA10.Level.clear();
    for (int r = 0; r < 4; ++r) {
      game::DA10::Info row;
      row.hp = 1000;
      row.speedMove = 2.6f;
      row.dmgBullet = 11;
      row.dmgDam = 12;
      row.speedPhiThan = 10;
      row.dmgLaze = 7;
      row.dmgChemLoanXa = 13;
      row.dmgDamXuong = 14;
      row.dmgChem_Teleport = 15;
      row.timeDelayAttack = 1;
      row.timeDelayHit = 0.5f;
      row.attackTimeGun = 0.5f;
      canvas->dA10.Level.push_back(row);
    }
    engine::Prefs::Global().SetInt("Tutorial_Boss1", 1);
    canvas->pointTarget_BossMap1 = Point("pointTarget_BossMap1", nullptr, {6, 0, 0});
    canvas->pointTarget_BossMap2 = Point("pointTarget_BossMap2", nullptr, {-6, 0, 0});
    maths->t_Bullet_Bossmap1 = world.CreateObject("t_Bullet_Bossmap1");
    maths->Ex_Bullet_BossMap1.obj = "Ring/Ex_Bullet_BossMap1";
    maths->Ex_Bullet_BossMap1.t = world.CreateObject("t_Ex_Bullet_BossMap1");
  }
  game::BossMap1* SpawnBoss(float x, int row = 0) {
    enemy = Spawn("EnemyA10", x, row);
    boss = enemy->GetComponent<game::BossMap1>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return boss;
  }
  std::string State() const { return boss->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  game::LazeBossMap1& Laser() const { return *boss->objLaze->GetComponent<game::LazeBossMap1>(); }
  game::BulletControl_BossMap1& Gun() const { return *boss->bulletControl_BossMap1; }
  /// Runs until the entrance is over.
  void Enter() {
    FramesUntil([&] { return boss->isTargetBegine1; }, 600);
  }

  GameObject* enemy = nullptr;
  game::BossMap1* boss = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(BossMap1Test, WalksInWithoutReactingThenShootsItsGunAboveSeventyPercent) {
  boss = nullptr;
  SpawnBoss(13);
  boss->xStep3 = 1000;  // no special move here
  Frames(2);
  boss->HitAttack(0);
  EXPECT_FALSE(boss->isHit);
  EXPECT_FALSE(boss->isMoveHit) << "no reaction during the entrance";
  Enter();
  EXPECT_NEAR(X(), 6, 0.1f);
  // Idle, then the main attack: at exactly 70 % the gun.
  heath->heathCurent = 700;
  FramesUntil([&] { return boss->objBullet->activeSelf(); }, 200);
  ASSERT_TRUE(boss->objBullet->activeSelf());
  EXPECT_EQ(boss->indexState, 2);
  Frames(2);
  EXPECT_EQ(State(), "atk1");
  EXPECT_EQ(Gun().list_Bullet.size(), 3u) << "the first volley at once";
  float loss = HeroLoss();
  FramesUntil([&] { return !boss->objBullet->activeSelf(); }, 200);
  EXPECT_EQ(Gun().list_Bullet.size(), 15u) << "a volley every 0.5 s for 2.5 s";
  Frames(60);
  EXPECT_GT(HeroLoss() - loss, 0);
  EXPECT_EQ(std::fmod(HeroLoss() - loss, 11.f), 0) << "bullets hit for the row's bullet damage";
  EXPECT_EQ(boss->indexState, 3);
}

TEST_F(BossMap1Test, TheGunReusesItsEighteenBulletsInOrderAndABulletBurstsHarmlesslyOnAStopper) {
  SpawnBoss(13);
  Frames(1);
  boss->objBullet->SetActive(true);
  for (int v = 0; v < 6; ++v) Gun().Spawn_Bullet();
  ASSERT_EQ(Gun().list_Bullet.size(), 18u);
  std::vector<GameObject*> first3 = {Gun().list_Bullet[0].get(), Gun().list_Bullet[1].get(),
                                     Gun().list_Bullet[2].get()};
  Gun().Spawn_Bullet();  // the seventh volley
  EXPECT_EQ(Gun().list_Bullet.size(), 18u);
  EXPECT_EQ(Gun().obj.get(), first3[2]);
  for (GameObject* b : first3) EXPECT_TRUE(b->activeSelf());
  boss->objBullet->SetActive(false);

  // A stopper in a bullet's way: it bursts there, the hero takes nothing.
  GameObject* stopper = world.CreateObject("Stopper");
  stopper->tag = "DisWeapon";
  stopper->AddComponent<engine::BoxCollider2D>(Vec2{0.5f, 6}, Vec2{}, true);
  GameObject* b = first3[0];
  float bx = b->transform().position().x;
  stopper->transform().SetPosition({bx - 2, b->transform().position().y, 0});
  float loss = HeroLoss();
  size_t bursts = maths->Ex_Bullet_BossMap1.objects.size();
  FramesUntil([&] { return !b->activeSelf(); }, 120);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_GT(maths->Ex_Bullet_BossMap1.objects.size(), bursts);
  EXPECT_NEAR(b->transform().position().x, bx - 2, 0.6f);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 0);
}

TEST_F(BossMap1Test, TheLaserEndsAtTheHeroAndHurtsEveryFourTenthsOfContact) {
  SpawnBoss(5);
  boss->xStep3 = 1000;
  Enter();
  boss->CheckRotate();
  boss->objLaze->SetActive(true);
  game::LazeBossMap1& laser = Laser();
  float loss = HeroLoss();
  Frames(60);  // one second in the beam, from a counter at 0
  EXPECT_TRUE(laser.transObjEx->activeSelf());
  EXPECT_NEAR(laser.transExMask->transform().position().x, hero->transform().position().x, 0.05f);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 14) << "two ticks of 7, not one per frame";
  // The hero steps out of the line: no impact, the beam runs to its far end, no more damage.
  hero->transform().SetPosition({20, 8, 0});
  player->GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  Frames(3);
  EXPECT_FALSE(laser.transObjEx->activeSelf());
  EXPECT_NEAR(laser.transExMask->transform().position().x, laser.transTarget->transform().position().x,
              0.05f);
  loss = HeroLoss();
  Frames(60);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 0);
  // Nothing ticks while the game stands still.
  hero->transform().SetPosition({0, 0.05f, 0});
  Frames(3);
  engine::Time::Hold("test");
  loss = HeroLoss();
  Frames(120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 0);
  engine::Time::Release("test");
}

TEST_F(BossMap1Test, AtFortyPercentTheCycleHasSixStatesTheLaserAndTheVanish) {
  SpawnBoss(13);
  boss->xStep3 = 1000;
  Enter();
  heath->heathCurent = 400;
  // 1 idle, 2 approach, 3 the main attack: the laser.
  FramesUntil([&] { return boss->indexState == 3 && boss->isState; }, 600);
  Frames(2);
  EXPECT_EQ(State(), "atk2");
  EXPECT_TRUE(boss->objLaze->activeSelf());
  FramesUntil([&] { return boss->indexState == 6 && boss->isState; }, 900);
  EXPECT_EQ(boss->indexState, 6);
  // A special move due now is the vanish: immune until the reappearance, beside the hero.
  boss->Set_Step_3();
  FramesUntil([&] { return boss->isTargetStep4; }, 600);
  Frames(2);
  EXPECT_EQ(State(), "vanish");
  float health = heath->heathCurent;
  heath->SetHeathEnemy(50, false, 0, 0, false);
  EXPECT_FLOAT_EQ(heath->heathCurent, health) << "immune";
  FramesUntil([&] { return State() == "appear"; }, 200);
  EXPECT_NEAR(X(), hero->transform().position().x - 2, 0.1f);
  FramesUntil([&] { return !boss->isTargetStep4; }, 200);
  EXPECT_FALSE(heath->isBoosMap1);
  EXPECT_EQ(boss->indexState, 2) << "the cycle goes on at state 2";
}

TEST_F(BossMap1Test, ABossReusedFromItsPoolStillLungesAndItsDeathDropsAndCounts) {
  SpawnBoss(13);
  boss->xStep3 = 3;  // before its first start
  Enter();
  // The first life's lunge: due after 3 s, it replaces the next idle or approach.
  FramesUntil([&] { return boss->isTargetStep3; }, 600);
  ASSERT_TRUE(boss->isTargetStep3);
  float target = boss->pointTargetStep3.x;
  FramesUntil([&] { return State() == "atk5"; }, 200);
  EXPECT_NEAR(X(), target, 0.1f);
  FramesUntil([&] { return !boss->isTargetStep3; }, 200);
  EXPECT_EQ(boss->indexState, 2);

  // Killed: drops, the boss flag, the mission counter.
  wave->amount_Enemy = 5;
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(canvas->isBossDie);
  EXPECT_EQ(engine::Prefs::Global().GetInt("M_SL10"), 1);
  Frames(2);
  EXPECT_EQ(State(), "die");
  FramesUntil([&] { return !enemy->activeSelf(); }, 300);
  ASSERT_FALSE(enemy->activeSelf());

  // The second life walks in again and still gets its special moves.
  GameObject* first = enemy;
  SpawnBoss(-13);
  EXPECT_EQ(enemy, first);
  EXPECT_FALSE(boss->isTargetBegine1);
  Enter();
  EXPECT_NEAR(X(), -6, 0.1f);
  FramesUntil([&] { return boss->isTargetStep3; }, 600);
  EXPECT_TRUE(boss->isTargetStep3);
}

TEST_F(BossMap1Test, TheFirstCampaignMeetingOpensTheDialogue) {
  engine::Prefs::Global().SetInt("Tutorial_Boss1", 0);
  SpawnBoss(13);
  FramesUntil([&] { return boss->isTutorial; }, 300);
  EXPECT_TRUE(boss->isTutorial);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  float x = X();
  Frames(30);
  EXPECT_EQ(X(), x) << "nothing moves while the dialogue holds the game";
  engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace enemytest
