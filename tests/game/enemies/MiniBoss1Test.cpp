// MiniBoss1 on its real template and controller: the entrance and the melee step (also when a blow
// skips its attack); the chain hook
// thrown at a distant hero inside the arena that catches, drags and lets go with the chain's damage,
// and a mini-boss killed while holding the hero that lets it go; the charge offered after 15 s and
// stopped by the hero; the two rage stages and the saws' heal; the dialogue of the first campaign
// meeting; and a second life that starts at the entrance, calm.
#include "EnemyFixture.h"
#include "engine/core/Time.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/MiniBoss1.h"
#include "game/enemies/map1/MoveHulk.h"
#include "game/enemies/map1/MoxXich.h"

namespace enemytest {
namespace {

class MiniBoss1Test : public EnemyTest {
 protected:
  MiniBoss1Test() {
    canvas->dA9.Level.clear();
    // hp, dmgDaoMoc, dmgQuangXich, dmgCua, speedMove, timeDelayAttack, timeDelayHit
    for (int r = 0; r < 4; ++r) canvas->dA9.Level.push_back({450, 20, 52.f + r, 30, 2.4f, 1, 0.5f});
    engine::Prefs::Global().SetInt("Tutorial_MiniBoss", 1);  // no dialogue unless a test asks for it
  }
  game::MiniBoss1* SpawnBoss(float x, int row = 0) {
    enemy = Spawn("EnemyA9", x, row);
    boss = enemy->GetComponent<game::MiniBoss1>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return boss;
  }
  std::string State() const { return boss->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  game::MoxXich& Hook() const { return *boss->objMocXich->GetComponent<game::MoxXich>(); }
  void Kill() {
    wave->amount_Enemy = 5;
    heath->heathCurent = 1;
    heath->SetHeathEnemy(1, false, 0, 0, false);
  }
  /// Frames until the step machine stands at (step, state), started.
  int UntilStep(int step, int state, int limit = 900) {
    return FramesUntil([&] { return boss->indexStep == step && boss->indexState == state && boss->isState; },
                       limit);
  }

  GameObject* enemy = nullptr;
  game::MiniBoss1* boss = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(MiniBoss1Test, WalksInFightsThenHooksADistantHeroDragsItAndLetsGoWithTheChainDamage) {
  SpawnBoss(13);
  Frames(2);
  EXPECT_EQ(State(), "Walk");
  EXPECT_FLOAT_EQ(boss->moveTargetPlayer->speed, 2) << "the approach walks at 2 whatever the row says";
  UntilStep(1, 2);
  EXPECT_NEAR(X(), AnchorX(), 0.8f);
  // The melee step: one approach, one calm attack that hurts the hero.
  float loss = HeroLoss();
  UntilStep(2, 1);
  Frames(2);
  EXPECT_TRUE(State() == "atk_1_dao_normal" || State() == "atk1_moc_normal") << State();
  UntilStep(3, 1);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 20);

  // The hero stands 8 units off, inside the arena: after the pause the hook goes out and catches it.
  float bossX = X();
  hero->transform().SetPosition({bossX - 8, 0.05f, 0});
  Frames(2);
  UntilStep(3, 2);
  Frames(2);
  EXPECT_EQ(State(), "hook");
  FramesUntil([&] { return player->isMoc; }, 120);
  ASSERT_TRUE(player->isMoc);
  EXPECT_TRUE(Hook().Holding());
  float caughtAt = hero->transform().position().x;
  loss = HeroLoss();
  FramesUntil([&] { return !Hook().Holding(); }, 200);
  EXPECT_FALSE(Hook().Holding());
  EXPECT_GT(hero->transform().position().x, caughtAt + 4) << "dragged in";
  EXPECT_EQ(hero->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 52) << "the chain's damage of the row \"Mode\" (0 here)";
  EXPECT_FALSE(boss->objMocXich->activeSelf());
  Frames(1);
  EXPECT_EQ(boss->indexStep, 2) << "on to the melee step";
}

TEST_F(MiniBoss1Test, TheHookIsThrownOnlyAtADistantHeroWhileInsideTheArenaAndABlockSendsItBackEmpty) {
  struct Case {
    float heroOffset;  // hero x minus the boss's x
    float rightBound;  // the arena's right bound
    bool thrown;
  };
  for (Case c : {Case{-5.9f, 20, false}, Case{-6.5f, 20, true}, Case{-6.5f, 3, false}}) {
    SCOPED_TRACE(::testing::Message() << c.heroOffset << " " << c.rightBound);
    SpawnBoss(3);
    boss->indexStep = 3;
    boss->indexState = 2;
    boss->isState = true;
    maths->pointBoundary_Right_A8->transform().SetPosition({c.rightBound, 0, 0});
    hero->transform().SetPosition({X() + c.heroOffset, 0.05f, 0});
    boss->isState = false;
    Frames(3);
    EXPECT_EQ(State() == "hook", c.thrown) << State();
    enemy->SetActive(false);
    maths->pointBoundary_Right_A8->transform().SetPosition({20, 0, 0});
    hero->transform().SetPosition({0, 0.05f, 0});
  }
  // A hero using a skill blocks the tip: the hook comes back without it.
  SpawnBoss(6);
  Frames(1);
  player->isSkilling = true;
  boss->EnbMocXich();
  FramesUntil([&] { return !boss->objMocXich->activeSelf(); }, 200);
  EXPECT_FALSE(player->isMoc);
  player->isSkilling = false;
}

TEST_F(MiniBoss1Test, AMiniBossKilledWhileHoldingTheHeroLetsItGo) {
  SpawnBoss(6);
  Frames(1);
  boss->EnbMocXich();
  FramesUntil([&] { return player->isMoc; }, 120);
  ASSERT_TRUE(player->isMoc);
  ASSERT_NE(hero->transform().parent(), nullptr);
  float loss = HeroLoss();
  Kill();
  EXPECT_FALSE(Hook().Holding());
  EXPECT_EQ(hero->transform().parent(), nullptr);
  EXPECT_FLOAT_EQ(HeroLoss() - loss, 52) << "let go as at the end of a drag";
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_TRUE(hero->activeInHierarchy()) << "the hero does not go to the pool with the mini-boss";
  FramesUntil([&] { return !player->isMoc; }, 200);
  EXPECT_FALSE(player->isMoc) << "it gets up";
}

TEST_F(MiniBoss1Test, AStaggerBeforeTheMeleeAttackStartedLeavesTheStepGoingOn) {
  SpawnBoss(13);
  UntilStep(3, 1);
  // The hero steps back (too near for the hook): the next melee step walks up to it.
  hero->transform().SetPosition({X() - 4, 0.05f, 0});
  ASSERT_GT(UntilStep(2, 0), 0);
  ASSERT_EQ(State(), "Walk");
  // The approach completes, and in the same frame, before the attack has started, a blow staggers.
  boss->CompleteState();
  ASSERT_EQ(boss->indexState, 1);
  ASSERT_FALSE(boss->isState);
  boss->HitAttack(1);
  ASSERT_TRUE(boss->isHit);
  // The skipped attack is made after all, and the machine goes on to its next step.
  FramesUntil([&] { return boss->countAttack2 == 1; }, 600);
  EXPECT_EQ(boss->countAttack2, 1) << "step " << boss->indexStep << " state " << boss->indexState;
  UntilStep(3, 1, 600);
  EXPECT_EQ(boss->indexStep, 3);
}

TEST_F(MiniBoss1Test, TheChargeComesAfterFifteenSecondsAndTheHeroStopsIt) {
  SpawnBoss(13);
  FramesUntil([&] { return boss->isStep4; }, 15 * 60 + 10);
  EXPECT_NEAR(boss->timeCountStep4, 0, 1e-4);
  UntilStep(4, 1, 900);
  ASSERT_TRUE(boss->moveHulk->enabled());
  Frames(2);
  EXPECT_EQ(State(), "Run_atk3_normal2");
  EXPECT_TRUE(boss->boxHulk1->activeSelf());
  // Beyond the hero: the bound on the far side.
  EXPECT_EQ(boss->moveHulk->transCurrent.get(),
            (X() > 0 ? maths->pointBoundary_Lerp_A8 : maths->pointBoundary_Right_A8).get());
  enemy->SendMessage("SetDisHulk", {}, false);
  Frames(17);
  EXPECT_TRUE(boss->boxHulk1->activeSelf());
  Frames(2);
  EXPECT_FALSE(boss->boxHulk1->activeSelf());
  EXPECT_FALSE(boss->moveHulk->enabled());
  EXPECT_EQ(boss->indexState, 2);
  FramesUntil([&] { return boss->indexStep == 2; }, 60);
  EXPECT_FALSE(boss->isStep4);
}

TEST_F(MiniBoss1Test, OneBlowFromFullToUnderFortyPercentStartsBothRoarsAndRagingSawsHeal) {
  SpawnBoss(13);
  Frames(2);
  heath->heathCurent = 150;  // from 450, under 40 % at once
  boss->CompleteState();
  Frames(2);
  EXPECT_EQ(State(), "roar1");
  EXPECT_EQ(boss->indexCuongNo, 1);
  EXPECT_FLOAT_EQ(boss->triggerAttackEnemy1->dmg, 23);
  Frames(72);
  EXPECT_EQ(State(), "roar2");
  EXPECT_EQ(boss->indexCuongNo, 2);
  EXPECT_FLOAT_EQ(boss->triggerAttackEnemy1->dmg, 30);

  // The heal, capped at 40 % of 450 = 180.
  struct Case {
    float health;
    float after;
  };
  for (Case c : {Case{157.5f, 180}, Case{140, 170}, Case{175, 175}}) {
    heath->heathCurent = c.health;
    boss->Set_HoiMau_MiniBoss();
    EXPECT_FLOAT_EQ(heath->heathCurent, c.after) << c.health;
  }
  // At stage 0 a saw's hit never asks for it.
  boss->indexCuongNo = 0;
  heath->heathCurent = 100;
  boss->triggerAttackEnemy_LC1->gameObject().transform().SetPosition(hero->transform().position());
  boss->triggerAttackEnemy_LC1->gameObject().SetActive(true);
  Frames(3);
  EXPECT_FLOAT_EQ(heath->heathCurent, 100);
}

TEST_F(MiniBoss1Test, TheFirstCampaignMeetingOpensTheDialogueOnce) {
  struct Case {
    int mode;
    int key;
    bool opens;
  };
  for (Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " key " << c.key);
    game::ManagerMenu::typeMode = c.mode;
    engine::Prefs::Global().SetInt("Tutorial_MiniBoss", c.key);
    engine::Time::SetTimeScale(1);
    GameObject* e = pool->GetPooledObject("EnemyA9");
    e->GetComponent<game::MiniBoss1>()->isTutorial = false;
    SpawnBoss(13);
    Frames(2);
    EXPECT_EQ(boss->isTutorial, c.mode == 0);
    EXPECT_EQ(engine::Time::timeScale() == 0, c.opens);
    engine::Time::SetTimeScale(1);
    enemy->SetActive(false);
  }
}

TEST_F(MiniBoss1Test, AReusedMiniBossStartsAtTheEntranceCalm) {
  SpawnBoss(13);
  Frames(2);
  heath->heathCurent = 100;
  boss->CompleteState();
  FramesUntil([&] { return boss->indexCuongNo == 2 && !boss->isDangCuongNo; }, 300);
  boss->isStep4 = true;
  Kill();
  FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  GameObject* first = enemy;
  SpawnBoss(-13, 1);
  EXPECT_EQ(enemy, first);
  EXPECT_EQ(boss->indexStep, 1);
  EXPECT_EQ(boss->indexCuongNo, 0);
  EXPECT_FALSE(boss->isStep4);
  EXPECT_FLOAT_EQ(boss->triggerAttackEnemy1->dmg, 20);
  Frames(2);
  EXPECT_EQ(State(), "Walk");
  UntilStep(2, 1);
  EXPECT_EQ(boss->indexCuongNo, 0) << "full health: no rage";
}

}  // namespace
}  // namespace enemytest
