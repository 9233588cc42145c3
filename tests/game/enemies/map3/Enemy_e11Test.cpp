// Enemy_e11 on its real template and skeleton data, summoned as the boss summons it: the run, the
// repeated strike with its hit box, the one-shot idle between strikes, a death that leaves the
// wave's counters alone, and a second life.
#include "Map3Fixture.h"
#include "game/enemies/map3/Enemy_e11.h"

namespace enemytest {
namespace {

class Enemy_e11Test : public Map3Test {
 protected:
  /// What the summoner does.
  game::Enemy_e11* Summon(float x) {
    GameObject* obj = pool->GetPooledObject("EnemyE11");
    e11 = obj->GetComponent<game::Enemy_e11>();
    obj->GetComponent<game::DieEnemy>()->checkSlowDie = true;
    obj->transform().SetPosition({x, 0, 0});
    e11->SetData(engine::Prefs::Global().GetInt("Mode") + 1);
    obj->SetActive(true);
    e11->EnemyAppear();
    return e11;
  }
  game::Enemy_e11* e11 = nullptr;
};

TEST_F(Enemy_e11Test, RunsUpStrikesAgainAndAgainAndDiesWithoutTouchingTheWave) {
  engine::Prefs::Global().SetInt("Mode", 1);
  for (int life = 0; life < 2; ++life) {
    SCOPED_TRACE(life);
    Summon(6);
    EXPECT_TRUE(e11->boxEnemy->enabled());
    EXPECT_FLOAT_EQ(e11->heathEnemy->heathDefault, 300);  // row "Mode" + 1 = 2, whatever the mode
    Frames(2);
    EXPECT_EQ(Clip(*e11), "run");
    EXPECT_FLOAT_EQ(e11->allAnim->GetCurrent(0)->timeScale, 2);
    float x = X(*e11);
    Frames(6);
    EXPECT_NEAR(x - X(*e11), 5 * 6 * kFrame, 1e-3f);  // 5 units a second
    FramesUntil([&] { return e11->finishAnim; });
    EXPECT_EQ(Clip(*e11), "idle");
    // Three strikes: each hurts the hero once, from a third of the clip to its end.
    float loss = HeroLoss();
    for (int k = 0; k < 3; ++k) {
      FramesUntil([&] { return Clip(*e11) == "attack_normal"; });
      int live = 0;
      FramesUntil([&] {
        live += Live(e11->damageAt_normal1);
        return Clip(*e11) != "attack_normal";
      });
      EXPECT_NEAR(live, e11->Length("attack_normal") * 60 * 2 / 3, 2);
      // Between strikes a one-shot idle holds its last pose: the reach reaction leaves it.
      engine::TrackEntry* rest = e11->allAnim->GetCurrent(0);
      EXPECT_FALSE(rest->loop);
      Frames(5);
      EXPECT_EQ(e11->allAnim->GetCurrent(0), rest);
    }
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 12);
    int slots = wave->controlAmountEne, left = wave->amount_Enemy;
    Kill(*e11);
    FramesUntil([&] { return !e11->gameObject().activeSelf(); });
    EXPECT_EQ(wave->controlAmountEne, slots);
    EXPECT_EQ(wave->amount_Enemy, left);
    EXPECT_FALSE(e11->gameObject().GetComponent<game::DieEnemy>()->checkSlowDie);
  }
}

TEST_F(Enemy_e11Test, ARunStartedWithoutSightOfTheHeroStaysOnTheSpot) {
  player->box2D->SetEnabled(false);
  Summon(6);
  Frames(30);
  EXPECT_EQ(Clip(*e11), "run");
  EXPECT_FLOAT_EQ(X(*e11), 6);
  player->box2D->SetEnabled(true);
  Frames(30);
  EXPECT_FLOAT_EQ(X(*e11), 6);  // the sight line is not cast again while it runs
}

}  // namespace
}  // namespace enemytest
