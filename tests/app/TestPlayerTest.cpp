// The test player of the headless driver, in whole campaign fights launched from the menu as the
// soak launches them: it wins the first level, loses with one point of health, takes the revive
// offer once, never presses what it cannot see, strikes an enemy standing at the edge of the view,
// and a fight that cannot end is reported, not hung.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "tests/app/GameRun.h"

namespace {

using apptest::GameRun;

bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

/// Runs frames until the hero stands in the fight with its health set from its statistics.
void UntilHeroFights(GameRun& run) {
  for (int i = 0; i < 600; ++i) {
    game::Player* hero = game::Player::Instance.get();
    if (hero && hero->heathPlayer && hero->heathPlayer->heathDefault > 0) return;
    run.ctx->Run(1);
  }
  FAIL() << "the hero never entered the fight";
}

void SetHeroHealth(float hp) { game::Player::Instance->heathPlayer->heath = hp; }

class TestPlayerWins : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TestPlayerWins, EasyOneWithTheExpectedHero) {
  GameRun run(GetParam());
  run.Launch(0, 1);
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "win") << r.battle;
  EXPECT_EQ(r.kills, 10);
  EXPECT_GE(r.stars, 1);
  EXPECT_GT(r.hpPercent, 0);
  EXPECT_TRUE(Shown(game::ManagerCanvas::Instance->objWin));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TestPlayerWins, ::testing::Values(1u, 2u, 3u, 5u, 8u));

TEST(TestPlayer, WithOnePointOfHealthItLosesAndTheLossPanelShows) {
  GameRun run(1);
  run.Launch(0, 1);
  UntilHeroFights(run);
  SetHeroHealth(1);
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "loss");
  EXPECT_EQ(r.hpPercent, 0);
  EXPECT_EQ(r.revives, 0);  // the offer was declined
  EXPECT_TRUE(Shown(game::ManagerCanvas::Instance->objLosePanel));
  EXPECT_FALSE(Shown(game::ManagerCanvas::Instance->objPanelRevival));
}

TEST(TestPlayer, TakesTheReviveOfferOnceWithGems) {
  GameRun run(1);
  run.Launch(0, 1);
  run.Script("autoplay revive yes\n");
  const int gems = engine::Prefs::Global().GetInt("DoLa");
  ASSERT_GE(gems, 20);
  UntilHeroFights(run);
  SetHeroHealth(1);
  game::Player* hero = game::Player::Instance.get();
  for (int i = 0; i < 3000 && (run.player().revives() == 0 || hero->isDie); ++i) run.ctx->Run(1);
  ASSERT_EQ(run.player().revives(), 1);
  EXPECT_FALSE(hero->isDie);
  EXPECT_EQ(engine::Prefs::Global().GetInt("DoLa"), gems - 10);
  // A second fall gets no second offer: the loss follows.
  SetHeroHealth(1);
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "loss");
  EXPECT_EQ(r.revives, 1);
  EXPECT_EQ(engine::Prefs::Global().GetInt("DoLa"), gems - 10);
}

struct Blocked {
  const char* name;
  std::function<void(GameRun&)> block, unblock;
};

class TestPlayerBlocked : public ::testing::TestWithParam<Blocked> {};

// In the middle of the fight the controls are covered or hidden: the test player must not press
// them (a press that does not fire would stop the run) and goes on once they are back.
TEST_P(TestPlayerBlocked, PressesNothingItCannotReachAndGoesOnAfter) {
  GameRun run(2);
  run.Launch(0, 1);
  for (int i = 0; i < 3000 && !run.player().holdsAttack(); ++i) run.ctx->Run(1);
  ASSERT_TRUE(run.player().holdsAttack());  // in the middle of a combo
  GetParam().block(run);
  EXPECT_NO_THROW(run.ctx->Run(240));
  EXPECT_FALSE(run.player().holdsAttack());
  GetParam().unblock(run);
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "win") << r.battle;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestPlayerBlocked,
    ::testing::Values(
        Blocked{"ThePauseHidesTheControls",
                [](GameRun& run) { ASSERT_TRUE(engine::UI::Press(*run.world, "btnPause").fired); },
                [](GameRun& run) { ASSERT_TRUE(engine::UI::Press(*run.world, "Btn_Continue").fired); }},
        Blocked{"AShadeCoversThem",
                [](GameRun&) { game::ManagerCanvas::Instance->obj_Lock_Panel->SetActive(true); },
                [](GameRun&) { game::ManagerCanvas::Instance->obj_Lock_Panel->SetActive(false); }}),
    [](const ::testing::TestParamInfo<Blocked>& info) { return std::string(info.param.name); });

TEST(TestPlayer, APressThatDoesNotFireStopsTheRun) {
  GameRun run(1);
  run.Launch(0, 1);
  UntilHeroFights(run);
  // A button of its own laid over the middle of the attack button takes every press meant for it.
  engine::GameObject* attack = engine::UI::FindByNameOrPath(*run.world, "Btn_Attack");
  ASSERT_NE(attack, nullptr);
  engine::GameObject* decoy = run.world->CreateObject("Decoy", attack);
  decoy->AddComponent<engine::RectTransform>()->SetSize({130, 130});
  decoy->AddComponent<engine::Button>();
  try {
    app::PlayUntilEnd(*run.ctx);
    FAIL() << "the run went on";
  } catch (const app::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("Btn_Attack"), std::string::npos) << e.what();
  }
}

// A shot flies at the hero at chest height: the test player jumps over it.
TEST(TestPlayer, JumpsOverAShotItSeesComing) {
  GameRun run(1);
  run.Launch(0, 1);
  UntilHeroFights(run);
  run.ctx->Run(120);  // the entrance is over
  game::Player* hero = game::Player::Instance.get();
  ASSERT_TRUE(hero->isGrounded);
  // The battle's shots fly from the holders of its effect rings.
  engine::GameObject* shot = run.world->CreateObject("Shot", game::ManagerMaths::Instance->A5_Shot.t.get());
  engine::Vec3 start = hero->transform().position() + engine::Vec3{6, 1, 0};
  shot->transform().SetPosition(start);
  run.beforeTick = [shot, hero] {
    engine::Vec3 p = shot->transform().position();
    if (p.x > hero->transform().position().x - 3) shot->transform().SetPosition({p.x - 10.f / 60, p.y, p.z});
  };
  float highest = hero->transform().position().y;
  for (int i = 0; i < 60; ++i) {
    run.ctx->Run(1);
    highest = std::max(highest, hero->transform().position().y);
  }
  EXPECT_GT(highest, 1.0f) << "the hero stayed on the ground";
}

// The last enemy of the level is kept far beyond the area's wall: no kill can come any more.
TEST(TestPlayer, AnUnreachableLastEnemyIsReportedAsASoftLock) {
  GameRun run(1);
  run.Launch(0, 1);
  run.beforeTick = [] {
    game::ManagerWave* wave = game::ManagerWave::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    if (!wave || !cam || wave->amount_Enemy != 1 || !game::ObjectPooler::sharedInstance) return;
    for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects) {
      if (!ref || !ref->activeInHierarchy() || ref->tag != "EnemyA1") continue;
      auto* health = ref->GetComponent<game::HeathEnemy>();
      if (!health || health->heathCurent <= 0) continue;
      engine::Vec3 p = ref->transform().position();
      ref->transform().SetPosition({cam->transform().position().x + 40, p.y, p.z});
    }
  };
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "no-end");
  EXPECT_EQ(r.why, "soft-lock");
  EXPECT_EQ(r.kills, 9);
  EXPECT_LT(r.frames, app::kMaxFrames);
  EXPECT_NE(r.battle.find("pooled\tEnemyA1"), std::string::npos) << r.battle;
}

// The last enemy of the level is held standing at the edge of the view, just inside it: past the
// point where enemies still walking in are waited for, but within reach of a hero at the wall.
TEST(TestPlayer, WalksToAnEnemyStandingAtTheEdgeOfTheViewAndStrikesItFromTheWall) {
  GameRun run(1);
  run.Launch(0, 1);
  run.beforeTick = [] {
    game::ManagerWave* wave = game::ManagerWave::Instance.get();
    engine::Camera* cam = engine::Camera::main();
    if (!wave || !cam || wave->amount_Enemy != 1 || !game::ObjectPooler::sharedInstance) return;
    for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects) {
      if (!ref || !ref->activeInHierarchy() || ref->tag != "EnemyA1") continue;
      auto* health = ref->GetComponent<game::HeathEnemy>();
      if (!health || health->heathCurent <= 0) continue;
      engine::Vec3 p = ref->transform().position();
      ref->transform().SetPosition({cam->transform().position().x + cam->halfWidth() - 0.8f, p.y, p.z});
    }
  };
  app::FightReport r = app::PlayUntilEnd(*run.ctx);
  EXPECT_EQ(r.result, "win") << r.why << "\n" << r.battle;
  EXPECT_EQ(r.kills, 10);
}

TEST(TestPlayer, IsOffUntilAskedAndUntilEndNeedsIt) {
  GameRun run(1);
  EXPECT_THROW(app::PlayUntilEnd(*run.ctx), app::ScriptError);
  std::istringstream bad("autoplay until end -3\n");
  EXPECT_EQ(app::RunScript(*run.ctx, bad, "test"), 2);
  std::istringstream unknown("autoplay sideways\n");
  EXPECT_EQ(app::RunScript(*run.ctx, unknown, "test"), 2);
}

}  // namespace
