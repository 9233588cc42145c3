// EnemyC9 on its real template and controller: its cycle through every state with and without the
// stomp shortcut, the phases by the health left, its ranged attacks (tail bullets only inside the
// arena, the bullet walk, the guns), the blocking box after a landing, the dialogue, the death, and a
// second life from the pool that starts as the first.
#include "BossFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/map2/BodyC9.h"
#include "game/enemies/map2/Bullet_C9_10_Map2.h"
#include "game/enemies/map2/Bullet_Control_C9.h"
#include "game/enemies/map2/EnemyC9.h"

namespace enemytest {
namespace {

class EnemyC9Test : public BossTest {
 protected:
  game::EnemyC9* SpawnC9(float x, int row = 0) {
    enemy = Spawn("EnemyC9", x, row);
    c9 = enemy->GetComponent<game::EnemyC9>();
    heath = enemy->GetComponent<game::HeathEnemy>();
    return c9;
  }
  std::string State() const { return c9->anim->GetCurrentStateName(); }
  float X() const { return enemy->transform().position().x; }
  /// Shown objects of a ring holder.
  int Shown(const game::EffectRing& ring) const {
    int n = 0;
    for (auto& o : ring.objects) n += o && o->activeSelf();
    return n;
  }

  GameObject* enemy = nullptr;
  game::EnemyC9* c9 = nullptr;
  game::HeathEnemy* heath = nullptr;
};

TEST_F(EnemyC9Test, RunsItsWholeCycleEndingWithTheJumpOntoTheHero) {
  struct Case {
    bool shortcut;
    std::vector<std::string> states;
  };
  // A stomp that hurts the hero in the first stomp state skips the rest of the series.
  // (The approaches after the first end at once, at the hero: their end shows idle for a frame.)
  const Case cases[] = {
      {true, {"idle", "walk", "idle", "atk_fire", "idle", "stomp", "atk_walk", "jump", "land", "idle"}},
      {false,
       {"idle", "walk", "idle", "atk_fire", "idle", "stomp", "idle", "stomp", "idle", "stomp", "atk_walk", "jump",
        "land", "idle"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcut);
    SpawnC9(6);
    c9->triggerAttackEnemy2->isC9 = c.shortcut;
    auto seen = StatesDuring(*c9->anim, 40 * 60, EndsWith({"land", "idle"}));
    EXPECT_EQ(seen, c.states);
    EXPECT_FALSE(c9->isJump);
    EXPECT_NEAR(X(), 0, 1.3f);  // on the hero
    EXPECT_GT(HeroLoss(), 0);
    EXPECT_EQ(c9->rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    enemy->SetActive(false);
    hero->transform().SetPosition({0, 0.05f, 0});
    heathPlayer->heath = 100000;
  }
}


TEST_F(EnemyC9Test, ItsPhaseFollowsTheHealthLeftOnHitsAndPicksTheFirstAttack) {
  SpawnC9(6, 1);  // 2000 health
  EXPECT_EQ(c9->indexStep, 3);
  // Health left before the blow (the blow takes 30) -> phase after it.
  const struct { float before; int phase; } hits[] = {{1500, 3}, {1420, 2}, {850, 2}, {829, 3}, {1900, 3}};
  for (const auto& h : hits) {
    SCOPED_TRACE(h.before);
    heath->heathCurent = h.before;
    heath->SetHeathEnemy(1, false, 0, 0, false);
    EXPECT_EQ(c9->indexStep, h.phase);
  }
  // A killing blow does not change it.
  heath->heathCurent = 1000;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  heath->heathCurent = 10;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_TRUE(c9->isDie);
  EXPECT_EQ(c9->indexStep, 2);
  Frames(2);
  EXPECT_EQ(State(), "die");

  // In phase 2 the first attack is the tail bullets, and each stomp plays its sound twice.
  SpawnC9(6, 1);
  c9->indexStep = 2;
  c9->triggerAttackEnemy2->isC9 = false;
  Sounds();
  auto seen = StatesDuring(*c9->anim, 20 * 60, EndsWith({"stomp"}));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "atk_tail"), seen.end());
  Frames(1);
  auto sounds = Sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "C9_DamChan"), 2);
}

TEST_F(EnemyC9Test, RangedAttacks) {
  SpawnC9(6);
  c9->isState = true;  // the cycle holds
  c9->CheckRotate();
  Frames(2);
  // The tail bullets: four inside the arena, none on or beyond a bound.
  maths->pointBoundary_Right_A8->transform().SetPosition({6, 0, 0});
  c9->Set_Bullet_Tail();
  EXPECT_EQ(maths->C5_Bullet_Tail.objects.size(), 0u);
  maths->pointBoundary_Right_A8->transform().SetPosition({20, 0, 0});

  // The bullet walk: every strike in turn, 0.1 s apart, a step of 2 or 3 from the start point.
  for (int walk = 0; walk < 4; ++walk) {
    c9->Set_Bullet();
    const auto& strikes = c9->Trans_Bullet;
    ASSERT_EQ(strikes.size(), static_cast<size_t>(content::kC9StrikeCount));
    game::ObjRef* starts[] = {&maths->C9_Trans1, &maths->C9_Trans2, &maths->C9_Trans3, &maths->C9_Trans4};
    float start = starts[c9->r1 - 1]->get()->transform().position().x;
    float step = c9->r1 <= 2 ? c9->r3 : -c9->r3;
    EXPECT_TRUE(c9->r3 == 2 || c9->r3 == 3);
    for (size_t i = 0; i < strikes.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(strikes[i]->activeSelf());
      EXPECT_NEAR(strikes[i]->transform().position().x, start + step * (i + 1), 1e-4f);
      if (i + 1 < strikes.size()) {
        EXPECT_FALSE(strikes[i + 1]->activeSelf() &&
                     std::fabs(strikes[i + 1]->transform().position().x - (start + step * (i + 2))) < 1e-4f);
        Frames(6);
      }
    }
    Frames(30);
  }
  // SetData again (a second life) does not lengthen the walk.
  c9->SetData(0);
  EXPECT_EQ(c9->Trans_Bullet.size(), static_cast<size_t>(content::kC9StrikeCount));

  // The guns: a bullet at once when shown, then one every timeDelay, each hurting the hero by the
  // fire's damage and bursting on it.
  auto* gun = c9->bodyC9->obj_Bullet1->GetComponent<game::Bullet_Control_C9>();
  c9->bodyC9->Enb_Bullet_1();
  Frames(1);
  EXPECT_EQ(maths->C9_Bullet.objects.size(), 2u);  // one from each gun
  int frames = FramesUntil([&] { return maths->C9_Bullet.objects.size() == 4; }, 120);
  EXPECT_NEAR(frames, gun->timeDelay * 60, 2);
  c9->bodyC9->Dis_Bullet_1();
  size_t fired = maths->C9_Bullet.objects.size();
  float before = HeroLoss();
  Frames(120);
  EXPECT_EQ(maths->C9_Bullet.objects.size(), fired);
  // The low gun's bullets reach the hero in front: 30 each (the row's fire damage), and burst.
  EXPECT_GE(HeroLoss() - before, 30);
  EXPECT_EQ(std::fmod(HeroLoss() - before, 30.f), 0);
  EXPECT_GT(maths->Ex_Bullet_BossMap1.objects.size(), 0u);
}

TEST_F(EnemyC9Test, AfterALandingOnTheHeroItsBoxStaysOffUntilTheyAreTwoUnitsApart) {
  SpawnC9(3);
  Frames(2);
  c9->isState = true;  // hold the cycle
  c9->Jump();
  FramesUntil([&] { return c9->check_Step_Box_Block3; }, 300);
  EXPECT_FALSE(c9->obj_Box_LockPlayer->activeSelf());
  Frames(10);
  EXPECT_FALSE(c9->obj_Box_LockPlayer->activeSelf());
  hero->transform().SetPosition({X() + 2.5f, 0.05f, 0});
  Frames(2);
  EXPECT_TRUE(c9->obj_Box_LockPlayer->activeSelf());
  EXPECT_FALSE(c9->check_Step_Box_Block3);
}

TEST_F(EnemyC9Test, TheDialogueHoldsTheGameOnceInTheCampaignWhileItsKeyIsZero) {
  canvas->pannel_Tutorial_Panel = world.CreateObject("pannel_Tutorial_Panel");
  canvas->panel_Tutorial_MiniBoss2 = world.CreateObject("panel_Tutorial_MiniBoss2", canvas->pannel_Tutorial_Panel.get());
  const struct { int mode, key; bool opens; } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.key);
    game::ManagerMenu::typeMode = c.mode;
    engine::Prefs::Global().SetInt("Tutorial_MiniBoss2", c.key);
    engine::Time::SetTimeScale(1);
    game::SetShown(canvas->panel_Tutorial_MiniBoss2, false);
    SpawnC9(25);  // outside the arena
    c9->isTutorial = false;
    Frames(5);
    EXPECT_FALSE(c9->isTutorial);
    enemy->transform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_EQ(c9->isTutorial, c.mode == 0);
    EXPECT_EQ(engine::Time::timeScale() == 0, c.opens);
    EXPECT_EQ(canvas->panel_Tutorial_MiniBoss2->activeSelf(), c.opens);
    engine::Time::SetTimeScale(1);
    // Once per object: back in the arena later, nothing opens again.
    enemy->transform().SetPosition({25, 0, 0});
    Frames(1);
    enemy->transform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    enemy->SetActive(false);
  }
}

TEST_F(EnemyC9Test, DiesAndASecondLifeFromThePoolStartsAsTheFirstAndRunsEveryPhase) {
  SpawnC9(6);
  GameObject* first = enemy;
  c9->indexStep = 2;
  c9->bodyC9->Enb_Bullet_1();
  c9->Jump();
  Frames(25);  // in the air
  heath->heathCurent = 1;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  EXPECT_FALSE(c9->bodyC9->obj_Bullet1->activeSelf());  // the fire stops with the death
  int frames = FramesUntil([&] { return !enemy->activeSelf(); }, 200);
  EXPECT_LT(frames, 200);
  EXPECT_EQ(c9->rb->bodyType(), engine::RigidbodyType2D::Kinematic);

  SpawnC9(-6);
  ASSERT_EQ(enemy, first);
  EXPECT_EQ(c9->indexStep, 3);
  EXPECT_FALSE(c9->isJump);
  EXPECT_FALSE(c9->isDie);
  EXPECT_EQ(c9->Trans_Bullet.size(), static_cast<size_t>(content::kC9StrikeCount));
  c9->triggerAttackEnemy2->isC9 = false;
  // Phase 3's cycle, then phase 2's after a blow below 70 %.
  auto seen = StatesDuring(*c9->anim, 40 * 60, EndsWith({"land", "idle"}));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "atk_fire"), seen.end());
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "stomp"), 3);
  heath->heathCurent = 0.6f * heath->heathDefault;
  heath->SetHeathEnemy(1, false, 0, 0, false);
  seen = StatesDuring(*c9->anim, 40 * 60, EndsWith({"land", "idle"}));
  EXPECT_NE(std::find(seen.begin(), seen.end(), "atk_tail"), seen.end());
  EXPECT_EQ(std::find(seen.begin(), seen.end(), "atk_fire"), seen.end());
}

}  // namespace
}  // namespace enemytest
