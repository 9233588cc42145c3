// Enemy_e9 on its real template and skeleton data: nothing but walking before it enters the arena,
// the dialogue on its first entry (not when seen), the triple swing that hurts three times, the
// first-match table of its swing and skills with the shared cooldown, the dash from the screen edge
// (the same at every window size) that always ends, the ambush, the rocket volley, and a second life
// that decides at once.
#include <set>

#include "Map3Fixture.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "game/enemies/map3/BulletEnemyE6.h"
#include "game/enemies/map3/Enemy_e9.h"

namespace enemytest {
namespace {

class Enemy_e9Test : public Map3Test {
 protected:
  /// A campaign entry `x` from the hero, level with it, already in the arena unless `entered` is
  /// false, with its draws scripted to `draws`.
  game::Enemy_e9* Enter(float x, std::initializer_list<double> draws = {}, bool entered = true) {
    Prewarm("EnemyE9");
    if (draws.size()) Draws(draws);
    Vec3 h = hero->transform().position();
    e9 = Map3Test::Spawn<game::Enemy_e9>("EnemyE9", h.x + x);
    e9->transform().SetPosition({h.x + x, h.y, 0});
    e9->EnemyAppear();
    e9->isTutorial = entered;
    e9->timeSkill = 0;  // a cooldown carries over from the last life
    e9->Face(x < 0);
    return e9;
  }
  /// The unit value that draws `r` of 0..99.
  static double R(int r) { return (r + 0.5) / 100; }
  game::Enemy_e9* e9 = nullptr;
};

TEST_F(Enemy_e9Test, BeforeItEntersTheArenaItOnlyWalksAndItsFirstEntryOpensTheDialogueUnlessSeen) {
  maths->pointBoundary_Right_A8->transform().SetPosition({10, 0, 0});
  for (int seen : {0, 1}) {
    SCOPED_TRACE(seen);
    engine::Prefs::Global().SetInt("Tutorial_MiniBoss3", seen);
    Enter(16, {}, false);
    e9->timeSkill = 0;
    int frames = FramesUntil([&] { return e9->isTutorial; }, 60 * 5);
    EXPECT_NEAR(frames, (16 - 10.3f) / 3 * 60, 3);  // strictly inside 0.3 beyond the bound
    EXPECT_EQ(Clip(*e9), "walk");                   // not a skill in all that time
    EXPECT_EQ(engine::Time::timeScale(), seen ? 1.f : 0.f);
    engine::Time::SetTimeScale(1);
    e9->gameObject().SetActive(false);
    Frames(1);
  }
}

TEST_F(Enemy_e9Test, ItsTripleSwingHurtsThreeTimes) {
  Enter(1.5f);
  e9->timeSkill = 100;  // only the swing
  FramesUntil([&] { return Clip(*e9) == "attack_normal"; }, 300);
  ASSERT_EQ(Clip(*e9), "attack_normal");
  float loss = HeroLoss();
  std::vector<float> hurts;
  FramesUntil([&] {
    if (HeroLoss() - loss > 10 * hurts.size()) hurts.push_back(HeroLoss() - loss);
    return Clip(*e9) != "attack_normal";
  });
  EXPECT_EQ(hurts.size(), 3u);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 3 * 10);
  EXPECT_FALSE(e9->backIdle);
}

TEST_F(Enemy_e9Test, TheFirstMatchingRowDecidesWithTheCooldownCountedFromTheSkillsStart) {
  struct Case {
    float x;  // from the hero: 1.5 is in reach
    int r;    // the draw
    float cooldown;
    const char* clip;  // the first clip of the decision, "" for none
  };
  const Case cases[] = {
      {1.5f, 59, 0, "attack_normal"}, {1.5f, 60, 0, "invisible"}, {6, 59, 0, "invisible"},
      {6, 75, 0, "invisible"},        {6, 99, 0, "invisible"},    {6, 10, 1, ""},
      {1.5f, 10, 1, "attack_normal"}, {1.5f, 80, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.r));
    Enter(c.x, {0.0, R(c.r)});
    e9->timeSkill = c.cooldown;
    e9->speedMove = 0;
    std::string first;
    for (int f = 0; f < 40 && first.empty(); ++f) {
      Frames(1);
      if (Clip(*e9) != "idle" && Clip(*e9) != "walk") first = Clip(*e9);
    }
    EXPECT_EQ(first, c.clip);
    if (first == "invisible") EXPECT_NEAR(e9->timeSkill, 5, 0.05f);  // from the skill's start
    e9->gameObject().SetActive(false);
    engine::Random::Current().ClearScript();
    Frames(1);
  }
}

TEST_F(Enemy_e9Test, TheDashComesBackFromTheScreenEdgeItFacedAtEveryWindowSizeAndStrikesWithinFourUnits) {
  for (int width : {1280, 2400}) {
    SCOPED_TRACE(width);
    engine::Device::Global().SetScreenSize(width, width * 9 / 16);
    Enter(-6, {0.0, R(10)});  // out of reach, facing right: the right edge
    FramesUntil([&] { return Clip(*e9) == "appear"; }, 120);
    ASSERT_EQ(Clip(*e9), "appear");
    EXPECT_NEAR(X(*e9), 12.8f, 1e-4f);
    EXPECT_FALSE(e9->FacesRight());  // turned back toward the screen
    FramesUntil([&] { return Clip(*e9) == "dash"; }, 120);
    float x = X(*e9);
    Frames(3);
    EXPECT_NEAR(x - X(*e9), 15 * 3 * kFrame, 1e-3f);
    float loss = HeroLoss();
    FramesUntil([&] { return Clip(*e9) == "attack_dash"; }, 120);
    EXPECT_NEAR(X(*e9) - hero->transform().position().x, 4, 0.3f);
    FramesUntil([&] { return Clip(*e9) != "attack_dash"; }, 120);
    EXPECT_FLOAT_EQ(HeroLoss() - loss, 20);
    EXPECT_EQ(Clip(*e9), "idle");
    EXPECT_FALSE(e9->backIdle);
    e9->gameObject().SetActive(false);
    engine::Random::Current().ClearScript();
    Frames(1);
  }
  engine::Device::Global().SetScreenSize(1280, 720);
}

TEST_F(Enemy_e9Test, ADashThatCannotReachTheHeroStillEndsInItsStrike) {
  Enter(-6, {0.0, R(10)});
  FramesUntil([&] { return Clip(*e9) == "dash"; }, 200);
  ASSERT_EQ(Clip(*e9), "dash");
  player->box2D->SetEnabled(false);  // out of sight: the dash does not move
  int frames = FramesUntil([&] { return Clip(*e9) == "attack_dash"; }, 400);
  EXPECT_LE(frames, game::Enemy_e9::kDashTimeout * 60 + 2);
  FramesUntil([&] { return Clip(*e9) == "idle"; }, 120);
  EXPECT_EQ(Clip(*e9), "idle");
  player->box2D->SetEnabled(true);
}

TEST_F(Enemy_e9Test, TheAmbushStrikesFromBesideTheHeroAndTheVolleyFiresFourRocketsFromFarther) {
  // The ambush: 2 units beside the hero on the side it faced, turned back to it.
  Enter(-6, {0.0, R(80)});
  FramesUntil([&] { return Clip(*e9) == "attack_appear"; }, 200);
  ASSERT_EQ(Clip(*e9), "attack_appear");
  EXPECT_NEAR(X(*e9) - hero->transform().position().x, 2, 1e-3f);
  EXPECT_FALSE(e9->FacesRight());
  float loss = HeroLoss();
  FramesUntil([&] { return Clip(*e9) != "attack_appear"; }, 200);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 30);
  EXPECT_TRUE(e9->boxEnemy->enabled());
  e9->gameObject().SetActive(false);
  // The volley: 16.64 units out on the side it faced, four rockets from alternate muzzles.
  Enter(6, {0.0, R(90)});  // facing left
  FramesUntil([&] { return Clip(*e9) == "appear"; }, 200);
  EXPECT_NEAR(X(*e9), -16.64f, 1e-3f);
  EXPECT_TRUE(e9->FacesRight());
  FramesUntil([&] { return Clip(*e9) == "idle"; }, 400);
  EXPECT_EQ(Made("BulletEneE6"), 4);
  std::set<float> heights;
  for (GameObject* r : Shown("BulletEneE6")) {
    heights.insert(r->transform().position().y - e9->transform().position().y);
    auto* rocket = r->GetComponent<game::BulletEnemyE6>();
    EXPECT_FLOAT_EQ(rocket->damage, 40);
    EXPECT_LT(r->transform().localScale().x, 0);  // flying right, at the hero
  }
  EXPECT_EQ(heights, (std::set<float>{e9->gunRight->transform().localPosition().y,
                                      e9->gunLeft->transform().localPosition().y}));
}

TEST_F(Enemy_e9Test, ItDiesThroughTheSharedDeathAndItsSecondLifeDecidesAtOnceAtItsOwnSpeed) {
  Enter(1.5f);
  int slots = wave->controlAmountEne;
  Kill(*e9);
  EXPECT_EQ(Clip(*e9), "die");
  EXPECT_EQ(wave->controlAmountEne, slots + 1);
  FramesUntil([&] { return !e9->gameObject().activeSelf(); });
  ASSERT_FALSE(e9->gameObject().activeSelf());
  auto* again = Map3Test::Spawn<game::Enemy_e9>("EnemyE9", 1.5f, 1);
  ASSERT_EQ(again, e9);
  again->EnemyAppear();
  EXPECT_TRUE(e9->isTutorial);
  EXPECT_FALSE(e9->checkDie || e9->backIdle);
  EXPECT_FLOAT_EQ(e9->speedMove, 3);
  EXPECT_FLOAT_EQ(e9->heathEnemy->heathCurent, 2000);
  FramesUntil([&] { return Clip(*e9) != "idle"; }, 60);
  EXPECT_NE(Clip(*e9), "idle");
}

}  // namespace
}  // namespace enemytest
