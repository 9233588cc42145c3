// Enemy_e4 on its real template and skeleton data: the pop-up with its strike window, the walk-in
// charge to the hero, the fight's swing and its long-range charge ended by the charge box, the hit
// reactions, its death and a second life.
#include "Map3Fixture.h"
#include "game/enemies/map3/Enemy_e4.h"

namespace enemytest {
namespace {

class Enemy_e4Test : public Map3Test {
 protected:
  /// The wave director's pop-up entry at x.
  game::Enemy_e4* PopUp(float x) {
    e4 = Map3Test::Spawn<game::Enemy_e4>("EnemyE4", x);
    e4->AppearUp();
    e4->typeAppear = 0;
    return e4;
  }
  /// The walk-in entry at a side spawn point, facing into the screen.
  game::Enemy_e4* WalkIn(float x) {
    e4 = Map3Test::Spawn<game::Enemy_e4>("EnemyE4", x);
    e4->EnemyAppear();
    e4->typeAppear = 1;
    e4->allAnim->SetFlipX(x < 0);
    return e4;
  }
  game::Enemy_e4* e4 = nullptr;
};

TEST_F(Enemy_e4Test, PopsUpStrikingThenSwingsInTwoPartsAndDiesThenASecondLifeIsFresh) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    float loss = HeroLoss();
    PopUp(0.4f);
    EXPECT_FALSE(e4->boxEnemy->enabled());
    EXPECT_TRUE(e4->obj_Box_LockPlayer->activeSelf());
    int first = -1, last = -1;
    for (int f = 1; f <= 30; ++f) {
      Frames(1);
      if (Live(e4->boxAt_appear)) {
        if (first < 0) first = f;
        last = f;
      }
    }
    EXPECT_NEAR(first, 6, 1);  // from 0.1 s
    EXPECT_NEAR(last, 23, 1);  // to 0.4 s
    EXPECT_TRUE(e4->boxEnemy->enabled());
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
    EXPECT_FLOAT_EQ(X(*e4), 0.4f);  // no walking while it appears
    // The swing: its first part from a quarter of the clip, the second from a half, cut at three
    // quarters.
    FramesUntil([&] { return Clip(*e4) == "at_normal"; });
    int frames = 0, part1 = 0, part2 = 0;
    loss = HeroLoss();
    FramesUntil([&] {
      ++frames;
      part1 += Live(e4->boxAt_1_1);
      part2 += Live(e4->boxAt_1_2);
      return Clip(*e4) != "at_normal";
    });
    float swing = e4->Length("at_normal");
    EXPECT_NEAR(frames, swing * 60 * 3 / 4, 2);
    EXPECT_NEAR(part1, swing * 60 / 4, 1);
    EXPECT_NEAR(part2, swing * 60 / 4, 1);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 2 * 10);
    EXPECT_EQ(Clip(*e4), "idle");
    int slots = wave->controlAmountEne;
    Kill(*e4);
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    EXPECT_FALSE(e4->obj_Box_LockPlayer->activeSelf());
    FramesUntil([&] { return !e4->gameObject().activeSelf(); });
    wave->controlAmountEne = slots;
  }
}

TEST_F(Enemy_e4Test, AWalkInWindsUpAndChargesUntilTheHeroIsInReachAhead) {
  WalkIn(-13);
  Frames(2);
  EXPECT_EQ(Clip(*e4), "start_runAt");
  FramesUntil([&] { return Clip(*e4) == "run_at"; });
  EXPECT_FLOAT_EQ(e4->allAnim->GetCurrent(0)->timeScale, 1.25f);
  EXPECT_TRUE(Live(e4->box_gore));
  float x = X(*e4);
  Frames(6);
  EXPECT_NEAR(X(*e4) - x, 2 * 2.5f * 6 * kFrame, 1e-3f);  // twice its walking speed
  FramesUntil([&] { return Clip(*e4) != "run_at"; });
  EXPECT_EQ(Clip(*e4), "stop_runAt");
  EXPECT_TRUE(e4->stopRight);
  EXPECT_FALSE(Live(e4->box_gore));
  FramesUntil([&] { return e4->typeAppear == 0; });
  EXPECT_EQ(Clip(*e4), "idle");
  // From here it fights like a pop-up.
  FramesUntil([&] { return Clip(*e4) == "at_normal"; });
}

TEST_F(Enemy_e4Test, AWalkInThatFindsTheHeroInReachFightsInsteadOfWaitingForItsCharge) {
  PlaceHero(-11.5f);
  WalkIn(-13);
  float loss = HeroLoss();
  int frames = FramesUntil([&] { return Clip(*e4) == "at_normal"; });
  EXPECT_LT(frames, 200);
  EXPECT_EQ(e4->typeAppear, 0);
  Frames(60);
  EXPECT_GT(HeroLoss(), loss);
}

TEST_F(Enemy_e4Test, TheFightsChargeRunsIntoTheHeroUnlessTheHeroUsesASkill) {
  for (bool skilling : {false, true}) {
    SCOPED_TRACE(skilling);
    player->isSkilling = skilling;
    PopUp(-8);
    FramesUntil([&] { return Clip(*e4) == "run_at"; });
    EXPECT_TRUE(e4->FacesRight());
    EXPECT_FLOAT_EQ(e4->allAnim->GetCurrent(0)->timeScale, 1);
    float loss = HeroLoss();
    FramesUntil([&] { return Clip(*e4) != "run_at"; });
    EXPECT_EQ(Clip(*e4), "stop_runAt");
    if (skilling) {
      EXPECT_NEAR(X(*e4), 6.5f, 0.2f);  // to the edge of the view: the charge box did not stop it
    } else {
      EXPECT_LT(X(*e4), 1.5f);  // the hero's body met the charge box
      EXPECT_TRUE(player->isHulk);
      EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // the gore box hurt once (a skill shields the hero)
    }
    e4->gameObject().SetActive(false);
    player->isSkilling = false;
    Frames(120);
  }
}

TEST_F(Enemy_e4Test, AHeroKnockedDownInTheLandingOfAJumpAttackFightsOnAfterwards) {
  PopUp(-8);
  FramesUntil([&] { return Clip(*e4) == "run_at"; });
  player->checkJumpAtk2 = true;  // the landing pose of a jump attack holds the hero
  FramesUntil([&] { return player->isHulk; });
  ASSERT_TRUE(player->isHulk);
  FramesUntil([&] { return !player->isHulk; }, 120);
  EXPECT_FALSE(player->checkJumpAtk2);  // the landing's own release never came: the knock-down's end did it
  player->AttackPlayerDown();
  EXPECT_TRUE(player->isAttacking);
}

TEST_F(Enemy_e4Test, HitReactions) {
  // Walking: the whole hit clip; charging: nothing, not even the push.
  PopUp(5);
  FramesUntil([&] { return Clip(*e4) == "walk"; });
  Touch(*e4);
  EXPECT_EQ(Clip(*e4), "Hit");
  float x = X(*e4);
  Frames(10);
  EXPECT_FLOAT_EQ(X(*e4), x);
  e4->gameObject().SetActive(false);
  PopUp(-8);
  FramesUntil([&] { return Clip(*e4) == "run_at"; });
  Frames(3);
  x = X(*e4);
  Touch(*e4);
  EXPECT_EQ(Clip(*e4), "run_at");
  EXPECT_FLOAT_EQ(X(*e4), x);
}

}  // namespace
}  // namespace enemytest
