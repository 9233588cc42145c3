// EnemyC6 on its real template and controllers: the appearance gate of every life, the leap after a
// running approach (its copy made and taken away, the enemy where the leap landed, idle next), the
// ordinary attacks after a walk, a death during the leap that leaves no copy behind, and a second
// life that appears and leaps as the first.
#include "Map2Fixture.h"
#include "game/enemies/map2/EnemyC6.h"

namespace enemytest {
namespace {

class EnemyC6Test : public Map2Test {
 protected:
  game::EnemyC6* Spawn(float x, int row = 0) {
    c6 = SpawnAs<game::EnemyC6>("EnemyC6", x, row);
    return c6;
  }
  size_t Copies() const { return c6->trans_Jump->children().size(); }
  bool BodyShown() const { return c6->bodyRotate->children()[0]->activeSelf(); }
  game::EnemyC6* c6 = nullptr;
};

TEST_F(EnemyC6Test, AppearsThenLeapsAfterARunAndIdlesWhereItLanded) {
  Spawn(12);
  Frames(1);
  EXPECT_EQ(State(*c6), "appear");
  EXPECT_TRUE(c6->isXuatHien);
  Hit(*c6);  // the gate: damage, no reaction
  EXPECT_FALSE(c6->isHit);
  EXPECT_FALSE(c6->isMoveHit);
  int frames = FramesUntil([&] { return !c6->isXuatHien; }, 60);
  EXPECT_NEAR(frames, 5, 1);  // 0.1 s after the showing
  // Far from the hero it runs at once, and stops 3 units farther out than a walker.
  FramesUntil([&] { return Copies() > 0; }, 600);
  ASSERT_EQ(Copies(), 1u);
  EXPECT_NEAR(X(*c6) - AnchorX(), 3, 1);
  EXPECT_FALSE(BodyShown());
  float landing = c6->point_Atk_Jump->transform().position().x;
  // The leap's box hurts the hero as it comes down; then the enemy stands where the leap landed.
  FramesUntil([&] { return c6->indexState == 1 && BodyShown(); }, 120);
  Frames(1);
  EXPECT_EQ(Copies(), 0u);
  EXPECT_NEAR(X(*c6), landing, 1e-4f);
  EXPECT_GT(HeroLoss(), 0);
  EXPECT_TRUE(c6->idleEnemy->enabled());
  EXPECT_FALSE(c6->box_Atk4->activeSelf());
}

TEST_F(EnemyC6Test, AfterAWalkItAttacksWithoutLeaping) {
  Spawn(3);
  FramesUntil([&] { return c6->InAttackState(); }, 600);
  EXPECT_TRUE(c6->InAttackState()) << State(*c6);
  EXPECT_EQ(Copies(), 0u);
  EXPECT_FALSE(c6->is_Run);
}

TEST_F(EnemyC6Test, ADeathDuringTheLeapLeavesNoCopyAndTheNextLifeIsWhole) {
  Spawn(12);
  GameObject* first = &c6->gameObject();
  FramesUntil([&] { return Copies() > 0; }, 600);
  Frames(10);  // in the air
  Kill(*c6);
  Frames(1);
  EXPECT_EQ(Copies(), 0u);
  EXPECT_TRUE(BodyShown());
  FramesUntil([&] { return !first->activeSelf(); }, 200);
  EXPECT_FLOAT_EQ(X(*c6), game::PositionOf(wave->point_Spawn_Enemy_Camera_Lerp).x);  // parked, not moved by a late leap end

  Spawn(12);
  ASSERT_EQ(&c6->gameObject(), first);
  EXPECT_TRUE(c6->isXuatHien);
  EXPECT_TRUE(BodyShown());
  Frames(1);
  EXPECT_EQ(State(*c6), "appear");
  FramesUntil([&] { return Copies() > 0; }, 600);
  EXPECT_EQ(Copies(), 1u);
  FramesUntil([&] { return Copies() == 0 && c6->indexState == 1; }, 120);
  EXPECT_TRUE(BodyShown());
}

}  // namespace
}  // namespace enemytest
