// The hero's skills through the real controller, clips and effect objects: each skill of the five
// families with its slow motion, its clip, its hits and its end; the gates of a request; the
// cooldown overlays; the second sword skill's free phase; the combo held through a skill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/PlayerTemplate.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "game/battle/results/DisObj.h"
#include "engine/storage/Prefs.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/ResetSkill_Chuy2.h"
#include "game/hero/TimeLockSkill.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using herotest::HeroTest;

const char* const kFamily[] = {"", "taykhong", "kiem", "chuy", "gay", "hammer"};

class SkillTest : public HeroTest {
 protected:
  game::TimeLockSkill* timers[2] = {};
  engine::Text* labels[2] = {};

  void SetUp() override {
    HeroTest::SetUp();
    Time::ReleaseAll();
    Time::SetTimeScale(1);
    // The cooldown overlays and the second skill's lock, as the battle scene has them.
    for (int i = 0; i < 2; ++i) {
      GameObject* lock = world.CreateObject(i == 0 ? "objLockTime1" : "objLockTime2");
      timers[i] = lock->AddComponent<game::TimeLockSkill>();
      GameObject* text = world.CreateObject("textTime", lock);
      labels[i] = text->AddComponent<engine::Text>();
      timers[i]->textTime = labels[i];
      lock->SetActive(false);
      (i == 0 ? controller->objLockTime1 : controller->objLockTime2) = lock;
    }
    GameObject* mask = world.CreateObject("obj_Mask_Control");
    mask->SetActive(false);
    controller->obj_Mask_Control = mask;
    GameObject* lock2 = world.CreateObject("objLock_Skill_2");
    lock2->SetActive(false);
    controller->objLock_Skill_2 = lock2;
    content::BuildSkillWorldEffects(world, *controller);
  }
  void TearDown() override {
    Time::ReleaseAll();
    Time::SetTimeScale(1);
  }

  /// The hero in family `family`, standing, with a known damage and no crits.
  void Ready(int family) {
    Spawn();
    hero->indexTypeWeapon = family;
    hero->ChangerWeapon(family);
    hero->defaultDame = 10;
    hero->defaultCrit = 0;
    Frames(2);
    ASSERT_EQ(State(), "idle_" + std::string(kFamily[family]));
    ASSERT_TRUE(hero->isGrounded);
  }
  static int Hits(const game::HeathEnemy* e) { return static_cast<int>((1e6f - e->heathCurent) / 10 + 0.5f); }
  bool Cooling(int slot) {
    return (slot == 1 ? controller->objLockTime1 : controller->objLockTime2)->activeSelf();
  }
  /// Whether the request left nothing taken.
  void ExpectNothingTaken() {
    EXPECT_FALSE(hero->isSkilling);
    EXPECT_FALSE(Cooling(1));
    EXPECT_FALSE(Cooling(2));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(anim().GetInteger("Skill"), 0);
  }
};

// ---------------- each skill ----------------

struct SkillCase {
  int family, slot;
  const char* state;  ///< the clip state it plays ("" for none)
  bool slowMotion;
  float enemyAhead;  ///< where an enemy stands to be struck
  int minHits, maxHits;
  bool holdsInPlace;  ///< the body is locked (kinematic) while it runs
};

void PrintTo(const SkillCase& c, std::ostream* os) { *os << kFamily[c.family] << "_" << c.slot; }

class EachSkillTest : public SkillTest, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(EachSkillTest, RunsItsClipStrikesAndEndsWithTheHeroFree) {
  const SkillCase& c = GetParam();
  Ready(c.family);
  float x = hero->transform().position().x;
  game::HeathEnemy* target = Enemy(x + c.enemyAhead, false, "Target");
  game::HeathEnemy* far = Enemy(x + 30, false, "Far");
  Frames(1);
  log.states.clear();

  hero->Call_Skill(c.family, c.slot);
  EXPECT_TRUE(hero->isSkilling);
  EXPECT_TRUE(Cooling(c.slot));
  EXPECT_FALSE(Cooling(3 - c.slot));
  EXPECT_FLOAT_EQ(Time::timeScale(), c.slowMotion ? 0.2f : 1.f);
  Frames(2);
  if (*c.state) EXPECT_EQ(State(), c.state);
  EXPECT_EQ(hero->rb->bodyType() == engine::RigidbodyType2D::Kinematic, c.holdsInPlace);

  // A running skill blocks the other slot too.
  hero->Call_Skill(c.family, 3 - c.slot);
  EXPECT_FALSE(Cooling(3 - c.slot));

  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 12));
  EXPECT_GE(Hits(target), c.minHits);
  EXPECT_LE(Hits(target), c.maxHits);
  EXPECT_EQ(Hits(far), 0);
  Frames(3);
  EXPECT_EQ(State(), "idle_" + std::string(kFamily[c.family]));
  EXPECT_FALSE(hero->lockControl);
  EXPECT_EQ(anim().GetInteger("Skill"), 0);
  EXPECT_EQ(hero->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(Time::timeScale(), 1);
  if (*c.state) EXPECT_EQ(log.With("skill_"), std::vector<std::string>{c.state});
}

// Enemies stand where each effect reaches: the beams and thrusts far ahead, the blasts close by.
// Effects that strike once hit once; the lingering ones strike again every 0.3 s of game time for as
// long as they last (the punch beam 1.2 s, the sword whirl 5 s, the mace quake 1.5 s, the stick
// whirlwind 1 s, the hammer quake 1.2 s).
INSTANTIATE_TEST_SUITE_P(TenSkills, EachSkillTest,
                         ::testing::Values(SkillCase{1, 1, "skill_taykhong_1", false, 6, 4, 4, true},
                                           SkillCase{1, 2, "skill_taykhong_2", true, 2, 1, 1, true},
                                           SkillCase{2, 1, "skill_kiem_1", false, 7, 1, 1, false},
                                           SkillCase{2, 2, "skill_kiem_2", false, 1.2f, 16, 17, false},
                                           SkillCase{3, 1, "skill_chuy_1", true, 2.5f, 1, 1, true},
                                           SkillCase{3, 2, "", true, 2, 5, 5, false},
                                           SkillCase{4, 1, "skill_gay_1", true, 4, 1, 1, false},
                                           SkillCase{4, 2, "skill_gay_2", true, 3, 3, 4, false},
                                           SkillCase{5, 1, "skill_hammer_1", true, 3, 1, 1, true},
                                           SkillCase{5, 2, "skill_hammer_2", true, 2, 4, 4, true}));

TEST_F(SkillTest, TheFacingPicksTheSideOfTheStrike) {
  // Facing left, the punch beam, the stick's strikes, the hammer's blow and the sword's slash go left.
  const std::pair<int, int> skills[] = {{1, 1}, {4, 1}, {4, 2}, {5, 1}, {2, 1}};
  Ready(1);
  for (auto [family, slot] : skills) {
    SCOPED_TRACE(std::string(kFamily[family]) + " " + std::to_string(slot));
    hero->ChangerWeapon(family);
    hero->LerpControlDown();
    Frames(2);
    hero->LerpControlUp();
    Run(0.3f);
    ASSERT_FALSE(hero->FacesRight());
    float x = hero->transform().position().x;
    game::HeathEnemy* left = Enemy(x - 3.5f, false, "Left");
    game::HeathEnemy* right = Enemy(x + 3.5f, false, "Right");
    hero->Call_Skill(family, slot);
    ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 8));
    EXPECT_GE(Hits(left), 1);
    EXPECT_EQ(Hits(right), 0);
    left->gameObject().SetActive(false);
    right->gameObject().SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !Cooling(slot); }, 8));
  }
}

// ---------------- the gates ----------------

TEST_F(SkillTest, ARefusedRequestTakesNothing) {
  struct Gate {
    const char* name;
    void (*set)(game::Player&);
    int family, slot;
  };
  const Gate gates[] = {
      {"in the air", [](game::Player& p) { p.isGrounded = false; }, 3, 1},
      {"grabbed", [](game::Player& p) { p.isHulk = true; }, 4, 1},
      {"hooked", [](game::Player& p) { p.isMoc = true; }, 5, 2},
      {"dead", [](game::Player& p) { p.isDie = true; }, 1, 1},
      // Control locked (a finisher, a grab's fall): the skills that hold the hero in place do not
      // start, and take no cooldown, skill state or slow motion for it.
      {"control locked", [](game::Player& p) { p.lockControl = true; }, 1, 1},
      {"control locked", [](game::Player& p) { p.lockControl = true; }, 3, 1},
      {"control locked", [](game::Player& p) { p.lockControl = true; }, 4, 2},
      {"control locked", [](game::Player& p) { p.lockControl = true; }, 5, 2},
  };
  Ready(1);
  for (const Gate& g : gates) {
    SCOPED_TRACE(std::string(g.name) + " " + kFamily[g.family] + " " + std::to_string(g.slot));
    bool grounded = hero->isGrounded, hulk = hero->isHulk, moc = hero->isMoc, die = hero->isDie,
         lock = hero->lockControl;
    g.set(*hero);
    hero->Call_Skill(g.family, g.slot);
    ExpectNothingTaken();
    hero->isGrounded = grounded;
    hero->isHulk = hulk;
    hero->isMoc = moc;
    hero->isDie = die;
    hero->lockControl = lock;
  }
  // Nothing is stuck: the next request runs.
  hero->Call_Skill(1, 1);
  EXPECT_TRUE(hero->isSkilling);
}

TEST_F(SkillTest, TheSwordSkillsAndTheSecondMaceSkillStartUnderLockedControl) {
  Ready(2);
  for (auto [family, slot] : {std::pair{2, 1}, std::pair{2, 2}, std::pair{3, 2}}) {
    SCOPED_TRACE(std::to_string(family) + " " + std::to_string(slot));
    hero->lockControl = true;
    hero->Call_Skill(family, slot);
    EXPECT_TRUE(hero->isSkilling);
    ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 10));
    ASSERT_TRUE(RunUntil([&] { return !Cooling(slot); }, 8));
  }
}

TEST_F(SkillTest, ASkillDuringAJumpAttacksLandingLeavesTheHeroAbleToAttack) {
  Ready(2);
  hero->JumpPlayer();
  hero->JumpUp();
  ASSERT_TRUE(RunUntil([&] { return hero->distanceJumpAt > 2.5f; }, 1));
  hero->AttackPlayerDown();
  hero->AttackPlayerUp();
  ASSERT_TRUE(RunUntil([&] { return hero->checkJumpAtk2 && hero->isGrounded; }, 3)) << "the landing hold";
  hero->Call_Skill(2, 1);  // cuts the landing clip short
  ASSERT_TRUE(hero->isSkilling);
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 10));
  EXPECT_FALSE(hero->checkJumpAtk2);
  ASSERT_TRUE(RunUntil([&] { return hero->isGrounded && !hero->lockControl; }, 2));
  hero->AttackPlayerDown();
  EXPECT_TRUE(hero->isAttacking);
  hero->AttackPlayerUp();
}

class SecondSkillLockTest : public SkillTest, public ::testing::WithParamInterface<int> {};

TEST_P(SecondSkillLockTest, TheSecondSkillOpensAtShownLevelTen) {
  const int levelHero = GetParam();  // shown level: one more
  engine::Prefs::Global().SetInt("LevelHero", levelHero);
  Ready(1);
  EXPECT_EQ(controller->objLock_Skill_2->activeSelf(), levelHero + 1 <= 9);
  hero->Call_Skill(1, 2);
  EXPECT_EQ(hero->isSkilling, levelHero + 1 >= 10);
  if (hero->isSkilling) return;
  ExpectNothingTaken();
  hero->Call_Skill(1, 1);
  EXPECT_TRUE(hero->isSkilling) << "the first skill is open at every level";
}

INSTANTIATE_TEST_SUITE_P(ShownLevels, SecondSkillLockTest, ::testing::Values(8, 9));

TEST_F(SkillTest, EachSlotCoolsOnItsOwn) {
  Ready(1);
  hero->Call_Skill(1, 1);
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 5));
  ASSERT_TRUE(Cooling(1));
  hero->Call_Skill(1, 1);
  EXPECT_FALSE(hero->isSkilling) << "slot 1 is still cooling";
  hero->Call_Skill(1, 2);
  EXPECT_TRUE(hero->isSkilling) << "slot 2 is free";
  EXPECT_TRUE(Cooling(2));
}

TEST_F(SkillTest, TheKeypadAndTheFirstFightTutorialSeeTheRequest) {
  Ready(5);
  GameObject* tutorialObj = world.CreateObject("Tutorial");
  auto* tutorial = tutorialObj->AddComponent<game::Tutorial_GamePlay>();
  GameObject* canvasObj = world.CreateObject("Canvas");
  canvasObj->SetActive(false);  // only its reference to the tutorial is wanted, not its battle set-up
  auto* canvas = canvasObj->AddComponent<game::ManagerCanvas>();
  canvas->tutorial_GamePlay = tutorial;
  // A request that passes the ground gate ends the tutorial's skill step (and records the
  // tutorial as done), even when refused later.
  engine::Prefs& store = engine::Prefs::Global();
  store.SetInt("Tutorial2", 0);
  hero->isSkilling = true;
  hero->Call_Skill(5, 1);
  EXPECT_EQ(store.GetInt("Tutorial2"), 1);
  store.SetInt("Tutorial2", 0);
  hero->isSkilling = false;
  hero->isGrounded = false;
  hero->Call_Skill(5, 1);
  EXPECT_EQ(store.GetInt("Tutorial2"), 0) << "refused before the ground gate";
  Frames(2);
  Key(engine::KeyCode::Keypad2, true);
  Frames(1);
  Key(engine::KeyCode::Keypad2, false);
  EXPECT_TRUE(hero->isSkilling) << "keypad 2: the hammer's second skill";
  EXPECT_TRUE(Cooling(2));
  EXPECT_EQ(store.GetInt("Tutorial2"), 1);
}

// ---------------- the cooldown overlay ----------------

class CooldownTest : public SkillTest, public ::testing::WithParamInterface<float> {};

TEST_P(CooldownTest, TheLabelStepsOneTenthAFrameAndTheOverlayGoesWithZero) {
  frame = GetParam();
  Ready(1);
  hero->Call_Skill(1, 1);
  ASSERT_EQ(labels[0]->text(), "5");
  std::vector<std::string> shown{"5"};
  int frames = 0;
  while (Cooling(1) && frames < 2000) {
    std::string before = labels[0]->text();
    Frame();
    ++frames;
    if (labels[0]->text() != before) shown.push_back(labels[0]->text());
    if (labels[0]->text() == "0") EXPECT_FALSE(Cooling(1)) << "gone in the frame that shows 0";
  }
  std::vector<std::string> expected{"5"};
  for (int tenths = 49; tenths >= 0; --tenths)
    expected.push_back(tenths % 10 == 0 ? std::to_string(tenths / 10)
                                        : std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(Cooling(1));
  if (frame < 0.1f) {
    EXPECT_NEAR(static_cast<float>(frames) * frame, 5, 0.05f) << "the slot is free 5 s after the request";
  } else {
    EXPECT_EQ(frames, 50) << "one step a frame at most";
  }
  hero->Call_Skill(1, 1);
  EXPECT_TRUE(hero->isSkilling) << "the slot is free again";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, CooldownTest, ::testing::Values(1.f / 60, 0.25f));

// ---------------- the second sword skill ----------------

TEST_F(SkillTest, TheSecondSwordSkillLetsTheHeroFightForFiveSeconds) {
  Ready(2);
  engine::Renderer* drawn = hero->SkeletonAnimator->GetComponent<engine::Renderer>();
  hero->Call_Skill(2, 2);
  ASSERT_TRUE(RunUntil([&] { return hero->obj_Sword_Skill_2->activeSelf(); }, 1));
  EXPECT_TRUE(controller->obj_Mask_Control->activeSelf());
  EXPECT_EQ(drawn->sortingLayerName, "Default");
  EXPECT_EQ(drawn->sortingOrder, -20);
  EXPECT_FALSE(hero->lockControl);
  float x = hero->transform().position().x;
  hero->RightControlDown();
  Run(0.5f);
  hero->RightControlUp();
  EXPECT_GT(hero->transform().position().x, x + 1) << "the hero walks";
  hero->AttackPlayerDown();
  hero->AttackPlayerUp();
  Frames(2);
  EXPECT_EQ(State(), "atk_kiem_1") << "and attacks";
  EXPECT_TRUE(hero->isSkilling) << "and takes no damage meanwhile";
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 6));
  EXPECT_FALSE(hero->obj_Sword_Skill_2->activeSelf());
  EXPECT_FALSE(controller->obj_Mask_Control->activeSelf());
  EXPECT_EQ(drawn->sortingLayerName, "Player");
  EXPECT_EQ(drawn->sortingOrder, 0);
}

// ---------------- endings ----------------

TEST_F(SkillTest, AnAttackHeldThroughASkillResumesTheCombo) {
  Ready(5);
  hero->Call_Skill(5, 1);
  hero->AttackPlayerDown();  // held; refused while the skill holds the hero
  EXPECT_NE(State(), "atk_hammer_1");
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 5));
  ASSERT_TRUE(RunUntil([&] { return State() == "atk_hammer_1"; }, 0.2f));
  hero->AttackPlayerUp();
}

TEST_F(SkillTest, ASwingTheSkillsEndCutsLeavesNoHitBoxOn) {
  Ready(2);
  hero->Call_Skill(2, 2);
  ASSERT_TRUE(RunUntil([&] { return hero->obj_Sword_Skill_2->activeSelf(); }, 1));
  hero->objSwordBox5->SetActive(true);  // a swing of the free phase, between its switch-on and -off
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 6));
  EXPECT_FALSE(hero->objSwordBox5->activeSelf());
}

TEST_F(SkillTest, TheSecondMaceSkillEndsWithItsEffect) {
  Ready(3);
  // Its effect going for any reason ends the skill state, so the hero never stays immune.
  hero->Call_Skill(3, 2);
  ASSERT_TRUE(hero->isSkilling);
  Frames(2);
  ASSERT_TRUE(controller->obj_Ex_Chuy_Skill_2->activeSelf());
  controller->obj_Ex_Chuy_Skill_2->SetActive(false);
  EXPECT_FALSE(hero->isSkilling);
  ASSERT_TRUE(RunUntil([&] { return !Cooling(2); }, 8));
  // Its own timed end does it too, and its spent rings are reset at each showing.
  hero->Call_Skill(3, 2);
  Frames(1);
  auto* rings = controller->obj_Ex_Chuy_Skill_2->GetComponent<game::ResetSkill_Chuy2>();
  EXPECT_FALSE(rings->dis1->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return rings->dis3->activeSelf(); }, 3)) << "the rings rise in turn";
  ASSERT_TRUE(RunUntil([&] { return !hero->isSkilling; }, 5));
  EXPECT_FALSE(controller->obj_Ex_Chuy_Skill_2->activeSelf());
}

}  // namespace
