// EnemyA5 on its real template and controller: the run-in entry to its far shooting point, the shoot
// windows with their shots and the reloads; the appear entry, the walk-out when the hero is close
// (to the arena bound when the far anchor lies beyond it) and shots to the left; staggers during a
// window; the survival row's damage; and a second life that enters afresh.
#include "EnemyFixture.h"
#include "engine/core/Random.h"
#include "game/enemies/common/AttackLoop.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/map1/EnemyA5.h"
#include "game/enemies/map1/MoveA5.h"

namespace enemytest {
namespace {

class EnemyA5Test : public EnemyTest {
 protected:
  /// Sends a gunner whose entry is the run-in (`appear` false) or the appear entry at appear point
  /// `point` (0..4).
  game::EnemyA5* SpawnA5(float x, bool appear, int point = 0, int row = 0) {
    enemy = Spawn("EnemyA5", x, row, [&] {
      if (appear) {
        world.random().Script({0.99, (point + 0.5) / 5});
      } else {
        world.random().Script({0.0});
      }
    });
    a5 = enemy->GetComponent<game::EnemyA5>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return a5;
  }
  std::string State() const { return a5->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  float Facing() const { return a5->bodyRotate->transform().localScale().x; }
  /// The shots fired so far.
  size_t Shots() const { return maths->A5_Shot.objects.size(); }
  game::MoveForward* LastShot() const {
    return maths->A5_Shot.objects.back()->GetComponent<game::MoveForward>();
  }

  GameObject* enemy = nullptr;
  game::EnemyA5* a5 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyA5Test, RunsInToItsFarPointThenShootsAtTheEndOfEachWindowAndReloads) {
  SpawnA5(-13, false);
  Frames(1);
  EXPECT_EQ(State(), "run");
  EXPECT_EQ(Facing(), 1);
  enemy->GetComponent<game::ManagerStateEnemy>()->HitAttack(0);
  EXPECT_FALSE(a5->isHit);  // entering: no reaction
  // After its first 0.1 s, to the left far anchor (5 left of the hero) at its entry speed.
  int frames = FramesUntil([&] { return !a5->isMove_First; }, 300);
  EXPECT_NEAR(frames, 6 + 8.f / 5 * 60, 3);
  EXPECT_NEAR(X(), -5, 0.1f);
  Frames(1);
  EXPECT_EQ(State(), "idle");
  EXPECT_EQ(a5->indexState, 2);
  EXPECT_TRUE(a5->attackLoop->enabled());
  // The shot loop counts only while the window is open and closes with it, so its 2.5 s come due
  // as the next window opens: one shot at the start of every window after the first.
  for (int window = 0; window < 3; ++window) {
    SCOPED_TRACE(window);
    size_t before = Shots();
    float loss = HeroLoss();
    int opened = 0;
    frames = FramesUntil(
        [&] {
          if (Shots() > before && !opened) opened = 1;
          return a5->indexState == 3;
        },
        400);
    EXPECT_NEAR(frames, 2.5f * 60, 2);  // the window's length
    EXPECT_EQ(Shots(), before + (window == 0 ? 0 : 1));
    if (window > 0) {
      EXPECT_EQ(LastShot()->transform().localScale().x, 1);
      EXPECT_EQ(LastShot()->dir, (Vec3{1, 0, 0}));
      EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // it hit the hero once
    }
    EXPECT_FALSE(a5->attackLoop->enabled());
    Frames(2);
    EXPECT_EQ(State(), "reload");
    frames = FramesUntil([&] { return a5->indexState == 2 && a5->isState; }, 200);
    EXPECT_NEAR(frames, 60, 3);  // the reload's clip, then the distance kept at once
  }
  wave->amount_Enemy = 5;
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  Frames(2);
  EXPECT_TRUE(State() == "die1" || State() == "die2" || State() == "die3") << State();
  EXPECT_FALSE(a5->attackLoop->enabled());
  frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_NEAR(frames, 1.34f * 60, 3);
}

TEST_F(EnemyA5Test, AppearsThenWalksOutBeyondItsFarPointAndShootsLeft) {
  maths->pointBoundary_Right_A8->transform().SetPosition({4.5f, 0, 0});  // nearer than the far anchor
  SpawnA5(13, true, 3);                                                  // the appear point at x 3
  EXPECT_FLOAT_EQ(X(), 3);
  Frames(1);
  EXPECT_EQ(State(), "appear");
  Sounds();
  enemy->GetComponent<game::ManagerStateEnemy>()->HitAttack(0);
  EXPECT_FALSE(a5->isHit);
  FramesUntil([&] { return !a5->isXuatHien; }, 100);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"C6_XuatHien"});
  // The hero is within its far point: it turns its back and walks out to 0.3 beyond the bound.
  Frames(2);
  EXPECT_EQ(State(), "run");
  EXPECT_EQ(Facing(), 1);
  EXPECT_TRUE(a5->moveA5->enabled());
  FramesUntil([&] { return !a5->moveA5->enabled(); }, 300);
  EXPECT_NEAR(X(), 4.8f, 0.1f);
  Frames(1);
  EXPECT_EQ(a5->indexState, 2);
  EXPECT_EQ(Facing(), -1);  // facing the hero again to shoot
  size_t before = Shots();
  FramesUntil([&] { return Shots() > before; }, 400);
  EXPECT_EQ(LastShot()->transform().localScale().x, -1);
  float x = LastShot()->transform().position().x;
  Frames(3);
  EXPECT_NEAR(LastShot()->transform().position().x, x - 3 * 12.f / 60, 1e-3);
}

TEST_F(EnemyA5Test, ABlowDuringAWindowStaggersItAwayFromTheHeroAndTheWindowStartsAgain) {
  SpawnA5(-13, false, 0, 3);
  FramesUntil([&] { return a5->indexState == 2 && a5->isState; }, 300);
  Frames(30);
  float x = X(), clock = a5->time_Bulleting;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(a5->isHit);
  EXPECT_TRUE(a5->attackLoop->enabled());  // the shot loop and the window's clock go on
  Frames(5);
  EXPECT_EQ(State(), "hit");
  EXPECT_LT(X(), x);  // away from the hero on its right
  EXPECT_GT(a5->time_Bulleting, clock);
  FramesUntil([&] { return !a5->isHit; });
  Frames(1);
  EXPECT_EQ(a5->indexState, 2);
  EXPECT_LT(a5->time_Bulleting, 2 * kFrame);  // the window started again
}

TEST_F(EnemyA5Test, InSurvivalItShootsWithTheSurvivalRowAndWalksAtTheFirstRowsSpeed) {
  game::ManagerMenu::typeMode = 1;
  SpawnA5(-13, false, 0, 1);
  EXPECT_FLOAT_EQ(heath->heathCurent, 88);
  EXPECT_FLOAT_EQ(a5->moveA5->speed, 2);
  a5->SetKnife();
  EXPECT_FLOAT_EQ(LastShot()->dmgGun, 8);
}

TEST_F(EnemyA5Test, ASecondLifeEntersAfresh) {
  SpawnA5(-13, true, 2);
  FramesUntil([&] { return a5->indexState == 2 && a5->isState; }, 300);
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  GameObject* first = enemy;
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);

  SpawnA5(-13, false);
  ASSERT_EQ(enemy, first);
  EXPECT_TRUE(a5->isXuatHien);
  EXPECT_TRUE(a5->isMove_First);
  EXPECT_TRUE(a5->isNot_MoveFirst);
  EXPECT_FALSE(a5->attackLoop->enabled());
  EXPECT_FALSE(a5->moveA5->enabled());
  EXPECT_EQ(a5->indexState, 1);
  enemy->GetComponent<game::ManagerStateEnemy>()->HitAttack(0);
  EXPECT_FALSE(a5->isHit);  // entering again
  Frames(1);
  EXPECT_EQ(State(), "run");
  float x = X();
  Frames(20);
  EXPECT_NEAR(X(), x + 15 * 5.f / 60, 5.f / 60);  // the run-in runs once its first 0.1 s is over
  FramesUntil([&] { return !a5->isMove_First; }, 300);
  EXPECT_NEAR(X(), -5, 0.1f);
}

}  // namespace
}  // namespace enemytest
