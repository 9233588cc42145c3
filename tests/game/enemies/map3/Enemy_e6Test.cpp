// Enemy_e6 on its real template and skeleton data: the pop-up with its strike and its boxes off,
// the ranged choice by the hero's distance (volley or leap, none at exactly 6.5 or 8), the volley's
// three rockets in the way it faces, the leap's landing, the melee blow, the rocket's flight, hit
// and return, the hit reactions, its death and a second life.
#include "Map3Fixture.h"
#include "engine/core/Random.h"
#include "game/enemies/map3/BulletEnemyE6.h"
#include "game/enemies/map3/Enemy_e6.h"

namespace enemytest {
namespace {

class Enemy_e6Test : public Map3Test {
 protected:
  game::Enemy_e6* PopUp(float x) {
    e6 = Map3Test::Spawn<game::Enemy_e6>("EnemyE6", x);
    e6->allAnim->SetFlipX(x < 0);
    e6->AppearUp();
    e6->typeAppear = 0;
    return e6;
  }
  /// A walk-in that stands `x` from the hero (no walking), level with it.
  game::Enemy_e6* Standing(float x) {
    Vec3 h = hero->transform().position();
    e6 = Map3Test::Spawn<game::Enemy_e6>("EnemyE6", h.x + x);
    e6->transform().SetPosition({h.x + x, h.y, 0});
    e6->EnemyAppear();
    e6->typeAppear = 1;
    e6->allAnim->SetFlipX(x < 0);
    e6->speedMove = 0;
    return e6;
  }
  std::vector<game::BulletEnemyE6*> Rockets() const {
    std::vector<game::BulletEnemyE6*> out;
    for (GameObject* o : Shown("BulletEneE6")) out.push_back(o->GetComponent<game::BulletEnemyE6>());
    return out;
  }
  /// The next draws all give `u` (the battle's own draws of the first frame take some of them).
  static void Draws(double u) {
    engine::Random::Current().ClearScript();
    for (int i = 0; i < 8; ++i) engine::Random::Current().Script({u});
  }
  game::Enemy_e6* e6 = nullptr;
};

TEST_F(Enemy_e6Test, PopsUpStrikingUntouchableThenFightsInReachAndDiesThenASecondLifeIsFresh) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    float loss = HeroLoss();
    PopUp(1.2f);
    EXPECT_EQ(Clip(*e6), "appear");
    EXPECT_FALSE(e6->boxEnemy->enabled());
    EXPECT_FALSE(e6->obj_Box_LockPlayer->activeSelf());
    int first = -1, last = -1;
    for (int f = 1; f <= 60; ++f) {
      Frames(1);
      if (Live(e6->damageAt_appear)) {
        if (first < 0) first = f;
        last = f;
      }
      if (f < 40) EXPECT_EQ(e6->typeAppear, 0);
    }
    EXPECT_NEAR(first, 24, 1);  // the second half of the 0.8 s clip
    EXPECT_NEAR(last, 47, 1);
    EXPECT_EQ(e6->typeAppear, 1);
    EXPECT_TRUE(e6->boxEnemy->enabled());
    EXPECT_TRUE(e6->obj_Box_LockPlayer->activeSelf());
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
    // In reach: the melee blow, its box from a third of the clip, once per blow.
    FramesUntil([&] { return Clip(*e6) == "attack_normal"; });
    loss = HeroLoss();
    FramesUntil([&] { return Clip(*e6) != "attack_normal"; });
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);
    EXPECT_FALSE(e6->checkPosition);
    int slots = wave->controlAmountEne;
    Kill(*e6);
    EXPECT_EQ(Clip(*e6), "die");
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    for (auto* box : {&e6->damageAt_normal, &e6->damageAt_fly, &e6->damageAt_appear})
      EXPECT_FALSE(Live(*box));
    FramesUntil([&] { return !e6->gameObject().activeSelf(); });
    ASSERT_FALSE(e6->gameObject().activeSelf());
    wave->controlAmountEne = slots;
  }
}

TEST_F(Enemy_e6Test, FromBetweenSixAndAHalfAndEightUnitsItFiresAVolleyOrLeapsAndNeverAtTheBounds) {
  struct Case {
    float x;
    double draw;       // the unit value of the loop's 0-or-1 draw
    const char* clip;  // the first clip of the pass ("" for none)
  };
  const Case cases[] = {
      {6.5f, 0.99, ""}, {8, 0.99, ""}, {-8, 0.0, ""}, {7, 0.99, "startAt_bullet"}, {-7, 0.0, "attack_fly"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Draws(c.draw);
    Standing(c.x);
    std::string seen;
    Frames(1);
    FramesUntil(
        [&] {
          if (Clip(*e6) != "idle" && Clip(*e6) != "walk" && seen.empty()) seen = Clip(*e6);
          return false;
        },
        56);  // the pass decides by 0.9 s
    EXPECT_EQ(seen, c.clip);
    e6->gameObject().SetActive(false);
    engine::Random::Current().ClearScript();
    Frames(1);
  }
}

TEST_F(Enemy_e6Test, AVolleyFiresThreeRocketsOneShotApartTheWayItFacesWithoutTurning) {
  Draws(0.99);
  Standing(-7);  // the hero to its right
  FramesUntil([&] { return Clip(*e6) == "startAt_bullet"; });
  PlaceHero(-12);  // the hero runs behind it: it does not turn during the volley
  std::vector<int> shots;
  int frame = 0;
  FramesUntil(
      [&] {
        ++frame;
        if (static_cast<int>(Rockets().size()) > static_cast<int>(shots.size())) shots.push_back(frame);
        return shots.size() == 3;
      },
      200);
  ASSERT_EQ(shots.size(), 3u);
  float gap = e6->Length("at_bullet") * 60;
  EXPECT_NEAR(shots[1] - shots[0], gap, 1);
  EXPECT_NEAR(shots[2] - shots[1], gap, 1);
  EXPECT_TRUE(e6->FacesRight());
  for (auto* r : Rockets()) {
    EXPECT_LT(r->transform().localScale().x, 0);  // turned round: flies right
    EXPECT_FLOAT_EQ(r->damage, 10);
    EXPECT_FLOAT_EQ(r->transform().position().y, e6->gunTip->transform().position().y);
  }
  auto* last = Rockets().back();
  float x = X(*last);
  Frames(6);
  EXPECT_NEAR(X(*last) - x, 20 * 6 * kFrame, 1e-3f);
}

TEST_F(Enemy_e6Test, AfterALeapItStandsWhereTheLeapLandedAtItsOwnHeight) {
  Draws(0.0);
  Standing(7);
  FramesUntil([&] { return Clip(*e6) == "attack_fly"; });
  float loss = HeroLoss();
  FramesUntil([&] { return Clip(*e6) != "attack_fly"; });
  float landing = e6->tarcrr.x;
  Frames(1);
  EXPECT_FALSE(e6->checkPosition);
  EXPECT_NEAR(X(*e6), landing, 1e-4f);
  EXPECT_NEAR(X(*e6), 7 - 6, 0.05f);  // the clip carries it six units ahead
  EXPECT_FLOAT_EQ(e6->transform().position().y, hero->transform().position().y);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // the leap's box rode to the hero
  EXPECT_FLOAT_EQ(e6->distanceAtk, 0);
}

TEST_F(Enemy_e6Test, ARocketHurtsTheHeroOnceBurstsThereAndGoesBackAndOneThatMeetsNothingLeavesTheView) {
  auto* rocket = pool->GetPooledObject("BulletEneE6")->GetComponent<game::BulletEnemyE6>();
  float loss = HeroLoss();
  rocket->Launch({5, 1.2f, 0}, false, 30);
  FramesUntil([&] { return !rocket->spr->activeSelf(); }, 60);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 30);
  EXPECT_TRUE(rocket->allAnim->gameObject().activeSelf());
  EXPECT_EQ(rocket->allAnim->GetCurrent(0)->animationName(), "Step4_sung1");
  float x = X(*rocket);
  FramesUntil([&] { return !rocket->gameObject().activeSelf(); }, 60);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 30);  // once, though the hero stood in the burst
  EXPECT_NEAR(x, 0.4f, 0.5f);
  EXPECT_TRUE(rocket->spr->activeSelf());
  EXPECT_FALSE(rocket->allAnim->gameObject().activeSelf());
  // Through the ground, away from the hero: on until it leaves the view, then back to the pool.
  rocket->Launch({2, -0.3f, 0}, true, 30);
  int frames = FramesUntil([&] { return !rocket->gameObject().activeSelf(); }, 120);
  EXPECT_TRUE(rocket->spr->activeSelf());
  EXPECT_NEAR(frames, (12.3f - 2) / 20 * 60, 6);  // the view reaches about 12.4 units right
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 30);
  // Fired far out of the view it is never seen, so it never leaves it: it goes back far out.
  rocket->Launch({-30, 1.2f, 0}, false, 30);
  FramesUntil([&] { return !rocket->gameObject().activeSelf(); }, 120);
  EXPECT_FALSE(rocket->gameObject().activeSelf());
}

TEST_F(Enemy_e6Test, HitReactions) {
  // Walking: the whole "Hit" and no walking until it ends; standing: the flinch and the push.
  e6 = Map3Test::Spawn<game::Enemy_e6>("EnemyE6", 5);
  e6->EnemyAppear();
  e6->typeAppear = 1;
  FramesUntil([&] { return Clip(*e6) == "walk"; });
  float x = X(*e6);
  Touch(*e6);
  EXPECT_EQ(Clip(*e6), "Hit");
  Frames(10);
  EXPECT_NEAR(X(*e6), x + 20 * kFrame, 1e-4f);  // the push only
  FramesUntil([&] { return Clip(*e6) != "Hit"; });
  EXPECT_EQ(Clip(*e6), "idle");
  e6->gameObject().SetActive(false);
  Standing(1.2f);
  FramesUntil([&] { return e6->finishAnim && Clip(*e6) == "idle"; });
  Touch(*e6);
  EXPECT_EQ(Clip(*e6), "idle");
  EXPECT_EQ(Clip(*e6, 1), "Hit");
}

}  // namespace
}  // namespace enemytest
