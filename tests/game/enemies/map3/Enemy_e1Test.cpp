// Enemy_e1 on its real template and skeleton data: the walk-in, the opening strike and the attack
// loop with the frames its hit box is live, the summon of its companion, the hit reactions, the
// statistics by mode, its death and a second life from the pool.
#include <cmath>

#include "Map3Fixture.h"
#include "engine/core/Random.h"
#include "game/enemies/map3/Enemy_e1.h"
#include "game/enemies/map3/Enemy_e2.h"

namespace enemytest {
namespace {

class Enemy_e1Test : public Map3Test {
 protected:
  game::Enemy_e1* Spawn(float x, int row = 0) {
    e1 = Map3Test::Spawn<game::Enemy_e1>("EnemyE1", x, row);
    return e1;
  }
  game::Enemy_e1* e1 = nullptr;
};

TEST_F(Enemy_e1Test, WalksInOpensWithAStrikeAndFightsUntilKilledThenASecondLifeIsFresh) {
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    int slots = wave->controlAmountEne;
    // The walk or run of a life is drawn by the previous one; this life walks. A companion the
    // previous life summoned goes.
    if (e1) e1->typeAppear = 0;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "EnemyE2") ref->SetActive(false);
    Spawn(8);
    EXPECT_FALSE(e1->meshEne->enabled());  // hidden for its first 0.2 s
    EXPECT_EQ(e1->begin, 0);
    Frames(13);
    EXPECT_TRUE(e1->meshEne->enabled());
    EXPECT_EQ(Clip(*e1), "walk");
    EXPECT_FALSE(e1->FacesRight());
    EXPECT_NEAR(X(*e1), 8 - 2 * 13 * kFrame, 0.05f);  // 2 units a second whatever the table says
    // The opening: `at1` out of the walk, its box live from a third of the clip to its end.
    FramesUntil([&] { return e1->finishAnim; });
    EXPECT_TRUE(e1->stopLeft);
    EXPECT_EQ(Clip(*e1), "at1");
    float loss = HeroLoss();
    int live = 0;
    int frames = FramesUntil([&] {
      live += Live(e1->damage);
      return e1->begin == 1;
    });
    EXPECT_NEAR(frames, e1->Length("at1") * 60, 2);
    EXPECT_NEAR(live, e1->Length("at1") * 60 * 2 / 3, 2);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 10);  // one hit of row 0
    EXPECT_EQ(Clip(*e1), "idle");
    // The loop keeps striking while the hero stays in reach.
    loss = HeroLoss();
    Frames(60 * 6);
    EXPECT_GE(HeroLoss() - loss, 30);
    // Killed: the slot comes back, the die clip plays and the object goes back to the pool.
    Kill(*e1);
    EXPECT_EQ(wave->controlAmountEne, slots + 1);
    EXPECT_TRUE(Clip(*e1) == "die1" || Clip(*e1) == "die2");
    EXPECT_FALSE(e1->obj_Box_LockPlayer->activeSelf());
    int gone = FramesUntil([&] { return !e1->gameObject().activeSelf(); });
    EXPECT_NEAR(gone, 1.34f * 60, 3);
    EXPECT_EQ(Clip(*e1), "idle");  // the disabling stood the skeleton up
    EXPECT_TRUE(e1->obj_Box_LockPlayer->activeSelf());
    wave->controlAmountEne = slots;
  }
}

TEST_F(Enemy_e1Test, SensesTheHeroByItsLineCasts) {
  struct Case {
    const char* what;
    float heroX;
    bool heroBody;  // the hero's body collider (off while it is dead)
    bool left, right, sight;
  };
  const Case cases[] = {
      {"far on the left", -6, true, false, false, true},
      {"in reach on the left", -1.2f, true, true, false, true},
      {"in reach on the right", 1.2f, true, false, true, true},
      {"over the cast's start: both lines start inside the hero", 0, true, true, true, true},
      {"dead (no body on the layer)", -1.2f, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    player->box2D->SetEnabled(c.heroBody);
    Spawn(0);
    e1->obj_Box_LockPlayer->SetActive(false);  // it would push a hero standing on the spot away
    PlaceHero(c.heroX);
    Frames(1);
    EXPECT_EQ(e1->stopLeft, c.left);
    EXPECT_EQ(e1->stopRight, c.right);
    EXPECT_EQ(e1->checkRun, c.sight);  // cast before the reach lines had found anything
    if (c.left && c.right) EXPECT_TRUE(e1->FacesRight());  // right wins when both are set
    e1->gameObject().SetActive(false);
    e1->stopLeft = e1->stopRight = e1->checkRun = false;  // as a death leaves them
  }
  player->box2D->SetEnabled(true);
}

TEST_F(Enemy_e1Test, ADeadHeroIsNeverStruckAndAHeroStraightAboveIsNotWalkedTo) {
  player->box2D->SetEnabled(false);
  Spawn(1.2f);
  float loss = HeroLoss();
  Frames(120);
  EXPECT_EQ(Clip(*e1), "walk");  // on the spot
  EXPECT_FLOAT_EQ(X(*e1), 1.2f);
  EXPECT_FLOAT_EQ(HeroLoss(), loss);
  EXPECT_EQ(e1->begin, 0);
  e1->gameObject().SetActive(false);
  player->box2D->SetEnabled(true);
  // Within one unit horizontally (the hero out of reach, up in the air) it neither walks nor turns.
  Spawn(0.5f);
  e1->Face(true);
  hero->transform().SetPosition({0, 6, 0});
  Frames(1);
  EXPECT_FALSE(e1->stopLeft || e1->stopRight);
  EXPECT_FLOAT_EQ(X(*e1), 0.5f);
  EXPECT_TRUE(e1->FacesRight());
}

TEST_F(Enemy_e1Test, HitReactionsByWhatItIsDoing) {
  // Standing: the flinch over idle on track 1, fading out; pushed a third of a unit away.
  Spawn(1.2f);
  FramesUntil([&] { return e1->begin == 1 && Clip(*e1) == "idle"; });
  float x = X(*e1);
  Touch(*e1);
  EXPECT_EQ(Clip(*e1, 1), "Hit");
  EXPECT_NEAR(X(*e1) - x, 20 * kFrame, 1e-4f);
  FramesUntil([&] { return Clip(*e1, 1).empty(); }, 60);
  EXPECT_EQ(Clip(*e1, 1), "");
  // Striking: no flinch, the push all the same.
  FramesUntil([&] { return Clip(*e1) == "at1" || Clip(*e1) == "at2"; });
  std::string strike = Clip(*e1);
  x = X(*e1);
  Touch(*e1);
  EXPECT_EQ(Clip(*e1), strike);
  EXPECT_EQ(Clip(*e1, 1), "");
  EXPECT_GT(X(*e1), x);
  e1->gameObject().SetActive(false);
  // Running: the whole hit clip on track 0, no step until it ends, then it stands and runs on.
  e1->typeAppear = 1;
  Spawn(9);
  Frames(20);
  ASSERT_EQ(Clip(*e1), "run");
  Touch(*e1);
  EXPECT_EQ(Clip(*e1), "Hit");
  x = X(*e1);
  int frames = FramesUntil([&] { return Clip(*e1) != "Hit"; });
  EXPECT_NEAR(frames, e1->Length("Hit") * 60, 1);
  EXPECT_NEAR(X(*e1), x, 1e-4f);
  EXPECT_EQ(Clip(*e1), "idle");
  Frames(2);
  EXPECT_EQ(Clip(*e1), "run");
  EXPECT_LT(X(*e1), x);
}

TEST_F(Enemy_e1Test, SummonsItsCompanionOncePerLifeInTheCampaignOnly) {
  engine::Prefs::Global().SetInt("Mode", 2);
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    game::ManagerMenu::typeMode = mode;
    Spawn(1.2f);
    FramesUntil([&] { return e1->begin == 1; });
    // From here every draw comes out at the top of its range: every turn would summon.
    for (int i = 0; i < 4000; ++i) world.random().Script({0.97});
    int slots = wave->controlAmountEne;
    Frames(60 * 12);
    world.random().ClearScript();
    int summoned = 0;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "EnemyE2" && ref->activeSelf()) {
        ++summoned;
        auto* e2 = ref->GetComponent<game::Enemy_e2>();
        EXPECT_TRUE(ref->GetComponent<game::DieEnemy>()->checkSlowDie);
        EXPECT_FLOAT_EQ(e2->heathEnemy->heathDefault, 400);  // row "Mode" + 1
        Kill(*e2);
      }
    EXPECT_EQ(summoned, mode == 0 ? 1 : 0);
    EXPECT_EQ(wave->controlAmountEne, slots);  // a summon takes no slot, and its death frees none
    Frames(120);
    Kill(*e1);
    Frames(120);
  }
}

TEST_F(Enemy_e1Test, TheSummonPlacesTheCompanionAtAnEdgeOfTheView) {
  engine::Prefs::Global().SetInt("Mode", 1);
  for (double side : {0.9, 0.1}) {
    Spawn(1.2f);
    world.random().Script({side});
    e1->RecallEnemy15();
    game::Enemy_e2* e2 = nullptr;
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "EnemyE2" && ref->activeSelf()) e2 = ref->GetComponent<game::Enemy_e2>();
    ASSERT_NE(e2, nullptr);
    EXPECT_FLOAT_EQ(X(*e2), side > 0.5 ? -6 : 6);
    EXPECT_EQ(e2->typeAppear, 0);
    EXPECT_FLOAT_EQ(e2->heathEnemy->heathDefault, 300);
    e2->gameObject().SetActive(false);
    e1->gameObject().SetActive(false);
  }
}

TEST_F(Enemy_e1Test, StatisticsByMode) {
  struct Case {
    int mode;
    float hp, dmg, speed;
  };
  wave->survival_mod.Level[1].hp = 88;
  for (const Case& c : {Case{0, 300, 12, 2.5f}, Case{1, 88, 8, 2.5f}, Case{2, 88, 8, 2}}) {
    SCOPED_TRACE(c.mode);
    game::ManagerMenu::typeMode = c.mode;
    GameObject* obj = pool->GetPooledObject("EnemyE1");
    auto* e = obj->GetComponent<game::Enemy_e1>();
    e->SetData(c.mode == 0 ? 2 : 1);
    EXPECT_FLOAT_EQ(e->heathEnemy->heathDefault, c.hp);
    EXPECT_FLOAT_EQ(e->damage->dmg, c.dmg);
    EXPECT_FLOAT_EQ(e->speedMove, c.speed);
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(e->speedMove, 2);  // enabling sets the walking speed
    obj->SetActive(false);
  }
}

}  // namespace
}  // namespace enemytest
