// EnemyA6 on its real template and controller: the run to the hero and the fuse that blows it up
// where it stands without a kill; a kill that blows it up at once; staggers during its run; the
// survival counter of a self-detonation; and a second life after a blast.
#include "EnemyFixture.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/EnemyA6.h"

namespace enemytest {
namespace {

class EnemyA6Test : public EnemyTest {
 protected:
  EnemyA6Test() {
    wave->amount_Enemy = 5;
    wave->controlAmountEne = 0;
  }
  game::EnemyA6* SpawnA6(float x, int row = 0) {
    enemy = Spawn("EnemyA6", x, row);
    a6 = enemy->GetComponent<game::EnemyA6>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a6;
  }
  std::string State() const { return a6->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  /// The explosions so far, and where the last one went off.
  size_t Blasts() const { return maths->EX_Boom_A6.objects.size(); }
  float LastBlastX() const { return maths->EX_Boom_A6.objects.back()->transform().position().x; }
  int Kills() const { return engine::Prefs::Global().GetInt("M_SL4"); }

  GameObject* enemy = nullptr;
  game::EnemyA6* a6 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyA6Test, RunsToTheHeroAndBlowsUpWhereItStandsWithoutAKill) {
  SpawnA6(6);
  Frames(1);
  EXPECT_EQ(State(), "run2");
  FramesUntil([&] { return a6->isBoom; }, 300);
  float at = X();
  EXPECT_NEAR(at, AnchorX() + a6->moveTargetPlayer->distanceRandom, 0.05f);
  Frames(1);
  EXPECT_EQ(State(), "idle");  // the fuse burns
  Sounds();
  // 1.5 s later it blows up where it stands: the hero beside it is hurt once.
  int frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_NEAR(frames, 90, 1);
  ASSERT_EQ(Blasts(), 1u);
  EXPECT_FLOAT_EQ(LastBlastX(), at);
  Frames(3);
  EXPECT_FLOAT_EQ(HeroLoss(), 10);
  // It left without a kill: its slot and the level's count go back, nothing is paid or counted.
  EXPECT_EQ(wave->controlAmountEne, 1);
  EXPECT_EQ(wave->amount_Enemy, 4);
  EXPECT_EQ(Kills(), 0);
  EXPECT_FLOAT_EQ(X(), at);  // not the death's parking
  std::vector<std::string> heard = Sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "A6_Die"), 0);

  // A hero who walks away from a lit fuse is not hurt.
  SpawnA6(-6);
  FramesUntil([&] { return a6->isBoom; }, 300);
  at = X();
  hero->transform().SetPosition({6, 0.05f, 0});
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_FLOAT_EQ(LastBlastX(), at);
  EXPECT_FLOAT_EQ(HeroLoss(), 10);
  EXPECT_EQ(wave->controlAmountEne, 2);
}

TEST_F(EnemyA6Test, KilledItBlowsUpAtOnceAndDiesTheSharedDeath) {
  SpawnA6(8);
  Frames(30);
  Sounds();
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  ASSERT_EQ(Blasts(), 1u);
  EXPECT_FLOAT_EQ(LastBlastX(), X());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"A6_Die"});
  EXPECT_EQ(Kills(), 1);
  EXPECT_EQ(wave->controlAmountEne, 1);
  Frames(2);
  EXPECT_EQ(State(), "die");
  int frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_NEAR(frames, 1.34f * 60, 3);
  EXPECT_EQ(wave->amount_Enemy, 4);

  // Killed while its fuse burns: one slot back, one blast.
  SpawnA6(1.5f);
  FramesUntil([&] { return a6->isBoom; }, 300);
  Frames(30);
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  Frames(90);
  EXPECT_EQ(wave->controlAmountEne, 2);
  EXPECT_EQ(Blasts(), 2u);
}

TEST_F(EnemyA6Test, FlinchesAtEveryBlowOfItsRunAndRunsOnAfterAStagger) {
  SpawnA6(10, 3);
  FramesUntil([&] { return State() == "run2"; });
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(a6->isMoveSpone);
  EXPECT_FALSE(a6->isHit);  // the run goes on
  EXPECT_TRUE(a6->moveTargetPlayer->enabled());
  Frames(20);
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_FALSE(a6->isHit);
  Frames(20);
  heath->SetHeathEnemy(1, false, 0, 0, false);  // the third counted blow: heavy, even running
  EXPECT_TRUE(a6->isHit);
  EXPECT_FALSE(a6->moveTargetPlayer->enabled());
  Frames(1);
  EXPECT_EQ(State(), "hit2");
  FramesUntil([&] { return !a6->isHit; });
  Frames(1);
  EXPECT_TRUE(a6->moveTargetPlayer->enabled());
  Frames(1);
  EXPECT_EQ(State(), "run2");
  EXPECT_FALSE(a6->isBoom);
}

TEST_F(EnemyA6Test, InSurvivalABlastLowersTheAliveCountWithoutAKill) {
  game::ManagerMenu::typeMode = 1;
  wave->processSliderSurvival = 5;
  SpawnA6(1.5f, 1);
  EXPECT_FLOAT_EQ(heath->heathCurent, 88);
  FramesUntil([&] { return !enemy->activeSelf(); }, 300);
  EXPECT_EQ(wave->processSliderSurvival, 4);
  EXPECT_EQ(wave->numberKillEnemy, 0);
  Frames(3);
  EXPECT_FLOAT_EQ(HeroLoss(), 8);  // the survival row's blast
}

TEST_F(EnemyA6Test, ASecondLifeAfterABlastStartsWithItsFuseOut) {
  SpawnA6(1.5f);
  FramesUntil([&] { return !enemy->activeSelf(); }, 300);
  GameObject* first = enemy;

  SpawnA6(6);
  ASSERT_EQ(enemy, first);
  EXPECT_FALSE(a6->isBoom);
  EXPECT_FLOAT_EQ(a6->timerBoomCount, 0);
  EXPECT_FALSE(a6->isDie);
  EXPECT_TRUE(a6->obj_Shadow->activeSelf());
  EXPECT_TRUE(a6->obj_Box_LockPlayer->activeSelf());
  Frames(60);
  EXPECT_TRUE(enemy->activeSelf());  // no blast before it arrives
  EXPECT_EQ(State(), "run2");
  FramesUntil([&] { return a6->isBoom; }, 300);
  int frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_NEAR(frames, 90, 1);
}

}  // namespace
}  // namespace enemytest
