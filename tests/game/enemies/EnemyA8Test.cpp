// EnemyA8 on its real template and controller: the entry run and the opening attack (a knife from
// afar, a swing up close), the first range check that passes on, the later ones that throw; knives
// along its facing that hurt the hero once; a blow during a throw that staggers it and the cycle
// resuming at the range check; the death by blow type; the survival row's damage with the timing of
// row 0; and a second life that opens like the first.
#include "EnemyFixture.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/map1/EnemyA8.h"

namespace enemytest {
namespace {

class EnemyA8Test : public EnemyTest {
 protected:
  EnemyA8Test() {
    canvas->dA8.Level.clear();
    // hp, dmg, speedMove, knifeSpeed, timeDelayAttack, timeDelayHit
    for (int r = 0; r < 4; ++r)
      canvas->dA8.Level.push_back({100.f + 100 * r, 20.f + r, 3, 12.f + r, 1, 0.5f});
    maths->A8_Knife.obj = "Ring/A8_Knife";
    maths->A8_Knife.t = world.CreateObject("t_A8_Knife");
  }
  game::EnemyA8* SpawnA8(float x, int row = 0) {
    enemy = Spawn("EnemyA8", x, row);
    a8 = enemy->GetComponent<game::EnemyA8>();
    return a8;
  }
  std::string State() const { return a8->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  size_t Knives() const { return maths->A8_Knife.objects.size(); }
  int UntilState(std::initializer_list<const char*> states, int limit = 600) {
    return FramesUntil(
        [&] {
          for (const char* s : states)
            if (State() == s) return true;
          return false;
        },
        limit);
  }

  GameObject* enemy = nullptr;
  game::EnemyA8* a8 = nullptr;
};

TEST_F(EnemyA8Test, EntersThrowsAKnifeSwingsUpCloseAndThrowsAgainFromAfar) {
  SpawnA8(13, 1);
  Frames(1);
  EXPECT_EQ(State(), "run");
  FramesUntil([&] { return !a8->isMove_First; }, 300);
  EXPECT_NEAR(X(), 5, 0.1f);  // the right far anchor
  UntilState({"throw", "attack"}, 10);
  EXPECT_EQ(State(), "throw");  // 5 units: more than 4
  float loss = HeroLoss();
  FramesUntil([&] { return Knives() > 0; }, 100);
  ASSERT_EQ(Knives(), 1u);
  auto* knife = maths->A8_Knife.objects[0]->GetComponent<game::MoveForward>();
  EXPECT_EQ(knife->dir, (Vec3{-1, 0, 0}));
  EXPECT_FLOAT_EQ(knife->force, 13);
  FramesUntil([&] { return !knife->gameObject().activeSelf(); }, 120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 21);

  // Idle, the first range check passes on, then it walks up and swings.
  UntilState({"idle"});
  UntilState({"run"}, 200);
  UntilState({"throw", "attack"}, 300);
  EXPECT_EQ(State(), "attack");
  EXPECT_EQ(Knives(), 1u);

  // From afar the next range check throws; a blow during the throw staggers it and the cycle
  // resumes at the range check.
  hero->transform().SetPosition({-6, 0.05f, 0});
  UntilState({"throw"}, 400);
  EXPECT_EQ(a8->indexState, 2);
  Sounds();
  enemy->GetComponent<game::ManagerStateEnemy>()->HitAttack(0);
  EXPECT_TRUE(a8->isHit);
  EXPECT_TRUE(a8->isMoveSpone);
  Frames(2);
  EXPECT_EQ(State(), "hit");
  a8->indexState = 4;
  FramesUntil([&] { return !a8->isHit; }, 60);
  EXPECT_EQ(a8->indexState, 2);

  // A kill by a blow of type 2, back to the pool; the next life opens with the entry run again.
  auto* heath = enemy->GetComponent<game::HeathEnemy>();
  heath->heathCurent = 1;
  enemy->GetComponent<game::ManagerStateEnemy>()->Die(2);
  Frames(2);
  EXPECT_EQ(State(), "die2");
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  ASSERT_FALSE(enemy->activeSelf());
  hero->transform().SetPosition({0, 0.05f, 0});
  GameObject* first = enemy;
  SpawnA8(-13);
  EXPECT_EQ(enemy, first);
  EXPECT_TRUE(a8->isMove_First);
  EXPECT_FALSE(a8->is_Firt_Check);
  FramesUntil([&] { return !a8->isMove_First; }, 300);
  EXPECT_NEAR(X(), -5, 0.1f);
  EXPECT_FALSE(a8->isDie);
}

TEST_F(EnemyA8Test, InSurvivalTheKnifeDealsTheSurvivalAttackAtTheSpeedOfRowZero) {
  game::ManagerMenu::typeMode = 1;
  SpawnA8(13, 1);  // survival row 1: 88 health, 8 attack
  EXPECT_FLOAT_EQ(enemy->GetComponent<game::HeathEnemy>()->heathCurent, 88);
  EXPECT_FLOAT_EQ(a8->triggerAttackEnemy1->dmg, 8);
  EXPECT_FLOAT_EQ(a8->speedBullet, 12);
  float loss = HeroLoss();
  FramesUntil([&] { return Knives() > 0; }, 300);
  FramesUntil([&] { return !maths->A8_Knife.objects[0]->activeSelf(); }, 120);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 8);
}

}  // namespace
}  // namespace enemytest
