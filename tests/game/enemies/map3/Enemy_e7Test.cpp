// Enemy_e7 on its real template and skeleton data: the vanish from 6.5 to 8 units (none at the
// bounds), the creep unseen and untouchable that never ends while the hero keeps out of reach, the
// reappearing strike facing the hero, the melee blow, the hit reactions, and a second life after a
// death while vanished.
#include "Map3Fixture.h"
#include "engine/core/Random.h"
#include "game/enemies/map3/Enemy_e7.h"

namespace enemytest {
namespace {

class Enemy_e7Test : public Map3Test {
 protected:
  /// A campaign entry `x` from the hero, level with it, walking at `speed`.
  game::Enemy_e7* Enter(float x, float speed) {
    Vec3 h = hero->transform().position();
    e7 = Map3Test::Spawn<game::Enemy_e7>("EnemyE7", h.x + x);
    e7->transform().SetPosition({h.x + x, h.y, 0});
    e7->EnemyAppear();
    e7->speedMove = speed;
    return e7;
  }
  game::Enemy_e7* e7 = nullptr;
};

TEST_F(Enemy_e7Test, VanishesOnlyStrictlyBetweenSixAndAHalfAndEightUnits) {
  for (float x : {6.5f, 8.f, -7.f}) {
    SCOPED_TRACE(x);
    Enter(x, 0);
    Frames(56);  // the loop decides from 0.6 to 0.9 s
    EXPECT_EQ(e7->Vanished(), x == -7.f);
    EXPECT_EQ(e7->boxEnemy->enabled(), x != -7.f);
    EXPECT_EQ(e7->obj_Box_LockPlayer->activeSelf(), x != -7.f);
    e7->gameObject().SetActive(false);
    Frames(1);
  }
}

TEST_F(Enemy_e7Test, VanishedItFollowsTheHeroUnseenUntilTheHeroIsInReachThenReappearsStrikingTowardIt) {
  Enter(-7.9f, 1);  // 7 to 7.3 units away when the loop decides
  FramesUntil([&] { return e7->Vanished(); }, 60);
  ASSERT_TRUE(e7->Vanished());
  // While the clip plays it stands.
  float x = X(*e7);
  Frames(static_cast<int>(e7->Length("invisible") * 60) - 2);
  EXPECT_FLOAT_EQ(X(*e7), x);
  Frames(3);
  EXPECT_FALSE(e7->meshEne->enabled());
  EXPECT_EQ(Clip(*e7), "invisible");  // held after its end
  // The hero keeps its distance for three seconds: it follows at its speed, unseen and untouchable.
  float loss = HeroLoss();
  for (int f = 0; f < 180; ++f) {
    Vec3 h = hero->transform().position();
    PlaceHero(h.x + kFrame);
    Frames(1);
    ASSERT_TRUE(e7->Vanished());
    EXPECT_FALSE(e7->boxEnemy->enabled());
    EXPECT_FALSE(e7->obj_Box_LockPlayer->activeSelf());
  }
  EXPECT_NEAR(hero->transform().position().x - X(*e7), 7.15f, 0.3f);  // the distance it vanished at
  EXPECT_FLOAT_EQ(HeroLoss(), loss);
  // Now it catches up: it turns to the hero and reappears striking, its box live for the whole clip.
  PlaceHero(X(*e7) + 3);
  e7->Face(false);  // looking away: the reach reaction turns it
  FramesUntil([&] { return Clip(*e7) == "appearAttack"; }, 200);
  ASSERT_EQ(Clip(*e7), "appearAttack");
  EXPECT_TRUE(e7->FacesRight());
  EXPECT_TRUE(e7->meshEne->enabled());
  EXPECT_TRUE(e7->boxEnemy->enabled());
  EXPECT_TRUE(e7->obj_Box_LockPlayer->activeSelf());
  int live = 0;
  FramesUntil([&] {
    live += Live(e7->damageAt_appear);
    return Clip(*e7) != "appearAttack";
  });
  EXPECT_NEAR(live, e7->Length("appearAttack") * 60, 1);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
  EXPECT_EQ(Clip(*e7), "idle");
  // Then it fights in reach.
  FramesUntil([&] { return Clip(*e7) == "attack_normal"; });
  ASSERT_EQ(Clip(*e7), "attack_normal");
}

TEST_F(Enemy_e7Test, KilledWhileVanishedItStartsItsNextLifeSeenAndTouchableEvenWithoutAnEntry) {
  Enter(7.3f, 0);
  FramesUntil([&] { return e7->Vanished() && !e7->meshEne->enabled(); }, 120);
  int slots = wave->controlAmountEne;
  engine::Random::Current().Script({0.0});  // die2
  Kill(*e7);                                // a finisher reaches it through the damage intake
  EXPECT_EQ(Clip(*e7), "die2");
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  FramesUntil([&] { return !e7->gameObject().activeSelf(); });
  ASSERT_FALSE(e7->gameObject().activeSelf());
  // The survival entry: shown, no EnemyAppear.
  auto* again = Map3Test::Spawn<game::Enemy_e7>("EnemyE7", 5);
  ASSERT_EQ(again, e7);
  EXPECT_EQ(Clip(*e7), "idle");
  EXPECT_TRUE(e7->boxEnemy->enabled());
  EXPECT_TRUE(e7->obj_Box_LockPlayer->activeSelf());
  EXPECT_FALSE(e7->checkDie);
  Frames(15);
  EXPECT_TRUE(e7->meshEne->enabled());
  EXPECT_EQ(Clip(*e7), "walk");
  EXPECT_LT(X(*e7), 5);
}

TEST_F(Enemy_e7Test, HitWhileWalkingItPlaysTheWholeHitClipAndStands) {
  Enter(5, 2.5f);
  FramesUntil([&] { return Clip(*e7) == "walk"; });
  float x = X(*e7);
  Touch(*e7);
  EXPECT_EQ(Clip(*e7), "hit");
  Frames(10);
  EXPECT_NEAR(X(*e7), x + 20 * kFrame, 1e-4f);  // the push only
  FramesUntil([&] { return Clip(*e7) != "hit"; });
  EXPECT_EQ(Clip(*e7), "idle");
}

}  // namespace
}  // namespace enemytest
