// The death sequence: the campaign's counted kills and the slow finish of the last one, survival's
// coins, kills and stages, the blink and the return to the pool.
#include <cmath>
#include <filesystem>

#include "EnemyFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/enemies/common/DieEnemy.h"
#include "engine/storage/DataFolder.h"
#include "game/services/LoginMobilePlayfab.h"

namespace enemytest {
namespace {

class DeathTest : public EnemyTest {
 protected:
  DeathTest() {
    blur = world.CreateObject("obj_Blur_Skill");
    blur->SetActive(false);
    canvas->obj_Blur_Skill = blur;
  }
  /// Kills a fresh EnemyA1 with a blow of type 1; returns it.
  GameObject* KillOne(bool summoned = false) {
    GameObject* e = SpawnA1(4);
    e->GetComponent<game::DieEnemy>()->checkSlowDie = summoned;
    Frames(1);
    auto* heath = e->GetComponent<game::HeathEnemy>();
    heath->heathCurent = 1;
    heath->SetHeathEnemy(1, false, 0, 0, false);
    return e;
  }
  /// Game seconds from now until the object is hidden.
  float SecondsUntilHidden(GameObject* e) {
    float start = engine::Time::time();
    FramesUntil([&] { return !e->activeSelf(); }, 600);
    return engine::Time::time() - start;
  }
  GameObject* blur = nullptr;
};

/// The death's 1.34 s as 60 frames a second play it: each of its waits ends on the first frame that
/// reaches it (1 s, then the blink's 0.11, 0.08, 0.06, 0.03, 0.03 and 0.03 s).
float DeathSeconds() {
  int frames = 0;
  for (float wait : {1.f, 0.11f, 0.08f, 0.06f, 0.03f, 0.03f, 0.03f})
    frames += static_cast<int>(std::ceil(wait * 60 - 1e-3f));
  return frames * kFrame;
}

TEST_F(DeathTest, ACampaignKillCountsBlinksAndReturnsToThePool) {
  wave->amount_Enemy = 3;
  wave->controlAmountEne = 0;
  GameObject* e = KillOne();
  EXPECT_EQ(wave->controlAmountEne, 1);  // its slot is free at once
  EXPECT_EQ(wave->amount_Enemy, 2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  GameObject* body = &e->GetComponent<game::EnemyA1>()->anim->gameObject();
  // The death plays for 1 s, then the frozen body blinks.
  Frames(58);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_TRUE(e->GetComponent<game::EnemyA1>()->anim->enabled());
  int hiddenFrames = 0;
  FramesUntil([&] {
    hiddenFrames += !body->activeSelf();
    return !e->activeSelf();
  });
  EXPECT_GT(hiddenFrames, 10);      // off 0.11 s, 0.06 s and 0.03 s
  EXPECT_TRUE(body->activeSelf());  // the next life starts visible
  EXPECT_EQ(e->transform().position(), (Vec3{-20, 0, 0}));
}

TEST_F(DeathTest, FromTheKillingBlowToThePoolTakes134GameSeconds) {
  wave->amount_Enemy = 3;
  GameObject* e = KillOne();
  EXPECT_NEAR(SecondsUntilHidden(e), DeathSeconds(), 1e-3f);
}

TEST_F(DeathTest, TheLastCampaignKillSlowsTheGameAndStopsTheHero) {
  wave->amount_Enemy = 1;
  GameObject* e = KillOne();
  EXPECT_EQ(wave->amount_Enemy, 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
  EXPECT_TRUE(blur->activeSelf());
  EXPECT_TRUE(player->lockControl);
  EXPECT_EQ(player->rb->velocity(), (Vec2{0, 0}));
  float start = engine::Time::time();
  FramesUntil([] { return engine::Time::timeScale() == 1; });
  EXPECT_NEAR(engine::Time::time() - start, 0.3f, kFrame);
  EXPECT_FALSE(blur->activeSelf());
  EXPECT_TRUE(e->GetComponent<game::EnemyA1>()->anim->gameObject().activeSelf());  // before the blink
  EXPECT_NEAR(engine::Time::time() - start + SecondsUntilHidden(e), 0.3f + DeathSeconds(), kFrame);
}

TEST_F(DeathTest, ASummonedMinionNeverEndsTheLevelAndCountsAgainLater) {
  wave->amount_Enemy = 1;
  wave->controlAmountEne = 0;
  GameObject* e = KillOne(true);
  EXPECT_EQ(wave->amount_Enemy, 1);
  EXPECT_EQ(wave->controlAmountEne, 0);  // it held no slot
  EXPECT_EQ(engine::Time::timeScale(), 1);
  FramesUntil([&] { return !e->activeSelf(); });
  EXPECT_FALSE(e->GetComponent<game::DieEnemy>()->checkSlowDie);
  // Taken again as a regular enemy, its death counts.
  GameObject* again = KillOne();
  EXPECT_EQ(again, e);
  EXPECT_EQ(wave->amount_Enemy, 0);
  EXPECT_EQ(wave->controlAmountEne, 1);
}

class SurvivalDeathTest : public DeathTest {
 protected:
  SurvivalDeathTest() {
    game::ManagerMenu::typeMode = 1;
    world.RegisterTemplate("Pool/Coin", [](GameObject& root) { root.tag = "Coin"; });
    pool->itemsToPool.push_back({0, "Pool/Coin", "Coin", true});
    controller = world.CreateObject("GameController")->AddComponent<game::GameController>();
    controller->SetEnabled(false);
    // The board logs in with the backend stand-in, which keeps its accounts in the data folder.
    engine::DataFolder::Global().SetRoot(folder_.string());
    rank = world.CreateObject("LoginMobilePlayfab")->AddComponent<game::LoginMobilePlayfab>();
    rankKills = world.CreateObject("txtMyKill")->AddComponent<engine::Text>();
    rank->txtMyKill = rankKills;
    // The stage banner.
    GameObject* banner = world.CreateObject("ShowStage");
    banner->SetActive(false);
    wave->animShowStage = banner->AddComponent<engine::Animator>(engine::ParseAnimatorController(
        R"({"name": "Banner", "clips": [{"name": "b", "length": 1}], "states": [{"name": "ShowStageAnim", "clip": "b"}]})"));
    wave->txtStage = world.CreateObject("txtStage", banner)->AddComponent<engine::Text>();
  }
  int CoinsShown() const {
    int n = 0;
    for (auto& ref : pool->pooledObjects) n += ref && ref->tag == "Coin" && ref->activeSelf();
    return n;
  }
  ~SurvivalDeathTest() override {
    engine::DataFolder::Global().SetRoot(oldRoot_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  game::GameController* controller = nullptr;
  game::LoginMobilePlayfab* rank = nullptr;
  /// The rank widget's kill count of the player, which a survival death advances a second later.
  engine::Text* rankKills = nullptr;

 private:
  std::string oldRoot_ = engine::DataFolder::Global().root();
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("brawler-death-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(SurvivalDeathTest, EveryFifteenthKillRaisesTheStage) {
  const struct { int killsBefore, stageAfter; } cases[] = {{13, 0}, {14, 1}, {15, 0}, {29, 2}, {44, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.killsBefore);
    wave->numberKillEnemy = c.killsBefore;
    wave->numberStage = c.stageAfter ? c.stageAfter - 1 : 0;
    wave->processSliderSurvival = 10;
    wave->animShowStage->gameObject().SetActive(false);
    wave->txtStage->SetText("");
    GameObject* e = KillOne();
    EXPECT_EQ(wave->numberKillEnemy, c.killsBefore + 1);
    EXPECT_EQ(wave->numberStage, c.stageAfter);
    EXPECT_EQ(wave->processSliderSurvival, 9);
    // The banner shows the new stage at every 15th kill, and only then.
    const bool stageKill = (c.killsBefore + 1) % 15 == 0;
    EXPECT_EQ(wave->animShowStage->gameObject().activeSelf(), stageKill);
    EXPECT_EQ(wave->txtStage->text(), stageKill ? "STAGE " + std::to_string(c.stageAfter) : "");
    FramesUntil([&] { return !e->activeSelf(); });
    // The first death's rank-up has shown the kills (the later ones wait for it to end).
    if (c.killsBefore == 13) EXPECT_EQ(rankKills->text(), "14");
  }
}

TEST_F(SurvivalDeathTest, ThreeCoinsOrNone) {
  for (double draw : {0.505, 0.515}) {  // 50: none; 51: three
    SCOPED_TRACE(draw);
    GameObject* e = SpawnA1(4);
    Frames(1);
    int before = CoinsShown();
    engine::Random::Current().Script({draw});
    auto* heath = e->GetComponent<game::HeathEnemy>();
    heath->heathCurent = 1;
    heath->SetHeathEnemy(1, false, 0, 0, false);
    EXPECT_EQ(CoinsShown() - before, draw > 0.51 ? 3 : 0);
    for (auto& ref : pool->pooledObjects)
      if (ref && ref->tag == "Coin" && ref->activeSelf()) {
        EXPECT_NEAR(ref->transform().position().y, 2, 1e-4);
        EXPECT_NEAR(ref->transform().position().x, 4, 0.5f);
      }
    FramesUntil([&] { return !e->activeSelf(); });
  }
}

TEST_F(SurvivalDeathTest, PvPDeathsTouchNoCounter) {
  game::ManagerMenu::typeMode = 2;
  wave->amount_Enemy = 1;
  GameObject* e = KillOne();
  EXPECT_EQ(wave->amount_Enemy, 1);
  EXPECT_EQ(wave->numberKillEnemy, 0);
  EXPECT_NEAR(SecondsUntilHidden(e), DeathSeconds(), 1e-3f);
  EXPECT_EQ(rankKills->text(), "");  // no rank-up outside survival
}

}  // namespace
}  // namespace enemytest
