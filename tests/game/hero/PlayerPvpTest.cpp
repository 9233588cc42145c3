// The PvP opponent from its real template and animation sets, against the real hero on a small
// arena: the hold before the fight, the combo of each family, the plan loop's and the reaction's
// tables on a scripted generator, the hits, the death, the hero's fall, the retreat, the safety end
// of a release a clip owns, and the pulsed skill box of PvP.
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "content/templates/PlayerPvpTemplate.h"
#include "engine/core/Random.h"
#include "engine/ui/UIImage.h"
#include "game/hero/ControlBoxSkill_PvP.h"
#include "game/hero/Player_PVP.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vec2;
using engine::Vec3;
using game::Player_PVP;

class PvpTest : public herotest::HeroTest {
 protected:
  Player_PVP* p = nullptr;

  void SetUp() override {
    HeroTest::SetUp();
    game::ManagerMenu::typeMode = 2;
    content::RegisterOpponentTemplate(world);
    GameObject* bar = world.CreateObject("igHealth_PvP");
    controller->igHealth_PvP = bar->AddComponent<engine::UIImage>();
    controller->igHealth_PvP->SetFillAmount(1);
    controller->damage_PvP = 50;
  }
  void TearDown() override {
    engine::Random::Current().ClearScript();
    Time::ReleaseAll();
    Time::SetTimeScale(1);
    game::ManagerMenu::typeMode = 0;
  }

  /// The hero at 0 and the opponent at `x`, past its appearance; `family` (0..4) is drawn for it.
  void Duel(float x, int family = 3) {
    Spawn(0);
    engine::Random::Current().Script({(family + 0.5) / 5, 0.0, 0.99});
    GameObject* obj = world.Instantiate("Prefab/Player2", Vec3{x, 0.05f, 0});
    p = obj->GetComponent<Player_PVP>();
    Run(1.3f);
    ASSERT_EQ(p->typeEnemy_AI, family);
    // After the hero's start, which gives the opponent its statistics.
    controller->maxHealth_PvP = controller->currentHealth_PvP = 1000;
  }
  /// The fight starts with the opponent rooted to its place.
  void Release() {
    p->speedMove = 0;
    p->targetAtk = &hero->gameObject();
  }
  int Skill() { return p->allAnim->GetInteger("IndexSkill"); }
  bool Jumped() { return !p->objLock->activeSelf(); }
  /// A blow of the hero reaching the opponent.
  void Blow() {
    GameObject* box = world.CreateObject("Blow");
    box->tag = "BoxPlayerAttack";
    auto* c = box->AddComponent<engine::BoxCollider2D>(Vec2{1, 1}, Vec2{}, true);
    p->OnTriggerEnter(*c);
  }
};

TEST_F(PvpTest, BeforeTheFightItShowsItselfAndIdles) {
  Duel(4);
  EXPECT_TRUE(p->mesh->enabled());
  Run(6);
  EXPECT_FLOAT_EQ(p->transform().position().x, 4);
  EXPECT_EQ(p->indexAttack, 0);
  EXPECT_FALSE(p->checkSkill) << "the plan loop starts nothing without a target";
  EXPECT_EQ(Skill(), 0);
  EXPECT_TRUE(p->arrow->activeSelf()) << "the appearance clip ended";
}

TEST_F(PvpTest, EachFamilysComboRunsToItsLengthAndWraps) {
  const int lengths[] = {6, 5, 6, 4, 4};
  for (int family = 0; family < 5; ++family) {
    SCOPED_TRACE(family);
    if (p) world.Destroy(&p->gameObject());
    if (hero) world.Destroy(&hero->gameObject());
    p = nullptr;  // both are freed at the end of the next frame
    hero = nullptr;
    Frame();
    Duel(1.2f, family);
    EXPECT_EQ(p->maxCbAttack, lengths[family]);
    Release();
    p->StopPlanLoop();  // no jump or skill in between
    std::vector<int> steps;
    for (int i = 0; i < 60 * 12 && steps.size() < static_cast<size_t>(lengths[family] + 2); ++i) {
      Frame();
      if (steps.empty() || steps.back() != p->indexAttack) steps.push_back(p->indexAttack);
    }
    std::vector<int> expected;
    for (int k = 1; k <= lengths[family]; ++k) expected.push_back(k);
    expected.push_back(1);
    steps.erase(std::remove(steps.begin(), steps.end(), 0), steps.end());
    steps.resize(std::min(steps.size(), expected.size()));
    EXPECT_EQ(steps, expected);
  }
}

TEST_F(PvpTest, AChaseResetsTheCombo) {
  Duel(1.2f, 0);
  Release();
  p->StopPlanLoop();
  ASSERT_TRUE(RunUntil([&] { return p->indexAttack == 2; }, 3));
  p->transform().SetPosition({8, 0.05f, 0});
  Frame();
  EXPECT_EQ(p->indexAttack, 0);
  EXPECT_TRUE(p->checkMovement);
  EXPECT_FALSE(p->boxAtk1_hr1->activeSelf());
}

struct PlanCase {
  const char* what;
  float distance;
  float cooldown1, cooldown2;
  std::vector<double> draws;  ///< after the wait's
  int skill;                  ///< the skill started (0 none)
  bool jumps;
  bool retreats;
};

TEST_F(PvpTest, ThePlanLoopsTable) {
  const PlanCase cases[] = {
      {"both ready: skill 1", 3, 0, 0, {0.34}, 1, false, false},
      {"both ready: skill 2 near", 3, 0, 0, {0.67}, 2, false, false},
      {"never skill 2 at 4.5 or more", 5, 0, 0, {0.67}, 0, false, false},
      {"both cooling: 8 in 10 skill picks become jumps", 3, 100, 100, {0.34, 0.75, 0.9, 0.0}, 0, true, false},
      {"both cooling: the other 2 in 10 do nothing", 3, 100, 100, {0.34, 0.85}, 0, false, false},
      {"skill 1 cooling: nothing", 3, 100, 0, {0.34}, 0, false, false},
      {"a jump with a retreat", 3, 0, 0, {0.0, 0.0, 0.0, 0.0}, 0, true, true},
      {"a jump without", 3, 0, 0, {0.0, 0.9, 0.0}, 0, true, false},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (p) world.Destroy(&p->gameObject());
    if (hero) world.Destroy(&hero->gameObject());
    p = nullptr;  // both are freed at the end of the next frame
    hero = nullptr;
    Frame();
    Duel(c.distance);
    Release();
    p->timeCooldownSkill1 = c.cooldown1;
    p->timeCooldownSkill2 = c.cooldown2;
    std::vector<double> draws{0.0};  // the shortest wait, 1.5 s
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    engine::Random::Current().ClearScript();
    for (double u : draws) engine::Random::Current().Script({u});
    p->StartPlanLoop();
    Run(1.45f);
    EXPECT_EQ(Skill(), 0) << "nothing before the wait ends";
    Run(0.1f);
    EXPECT_EQ(Skill(), c.skill);
    EXPECT_EQ(Jumped(), c.jumps);
    EXPECT_EQ(p->jumpAI, c.retreats);
    if (c.retreats) EXPECT_GE(p->timeMoveAI, 4.5f);
    if (c.skill) EXPECT_GT(c.skill == 1 ? p->timeCooldownSkill1 : p->timeCooldownSkill2, 9.5f);
    EXPECT_EQ(p->checkSkill, c.skill != 0 || c.jumps);
    engine::Random::Current().ClearScript();
  }
}

struct ReactionCase {
  const char* what;
  float distance;
  bool ready1, ready2;
  std::vector<double> draws;
  int skill;
  float jumpAfter;  ///< seconds after the hero's skill until the jump (-1 none)
};

TEST_F(PvpTest, TheReactionsTable) {
  const ReactionCase cases[] = {
      {"far: a jump at once", 8, true, true, {0.45, 0.0}, 0, 0},
      {"far: nothing, the chase resumes", 8, true, true, {0.5}, 0, -1},
      {"skill 1 ready: skill 1", 3, true, false, {0.0}, 1, -1},
      {"skill 1 ready: a jump after a pause", 3, true, false, {0.9, 0.0}, 0, 0.5f},
      {"skill 2 ready: skill 2 even at 5", 5, false, true, {0.0}, 2, -1},
      {"skill 2 ready: a jump at once", 5, false, true, {0.9, 0.0}, 0, 0},
      {"neither ready: a jump after a pause", 3, false, false, {0.0}, 0, 0.5f},
      {"both ready: a jump at once", 3, true, true, {0.0, 0.0}, 0, 0},
      {"both ready: skill 1", 3, true, true, {0.5}, 1, -1},
      {"both ready: skill 2 near", 3, true, true, {0.9}, 2, -1},
      {"both ready: nothing at 4.5 or more", 5, true, true, {0.9}, 0, -1},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (p) world.Destroy(&p->gameObject());
    if (hero) world.Destroy(&hero->gameObject());
    p = nullptr;  // both are freed at the end of the next frame
    hero = nullptr;
    Frame();
    Duel(c.distance);
    Release();
    p->StopPlanLoop();
    p->timeCooldownSkill1 = c.ready1 ? 0 : 100;
    p->timeCooldownSkill2 = c.ready2 ? 0 : 100;
    engine::Random::Current().ClearScript();
    for (double u : c.draws) engine::Random::Current().Script({u});
    hero->isSkilling = true;
    Frames(3);
    EXPECT_EQ(Skill(), c.skill);
    if (c.jumpAfter == 0) EXPECT_TRUE(Jumped());
    if (c.jumpAfter > 0) {
      EXPECT_FALSE(Jumped());
      Run(c.jumpAfter);
      EXPECT_TRUE(Jumped());
    }
    if (c.skill == 0 && c.jumpAfter < 0) {
      EXPECT_FALSE(p->checkSkill) << "released at once";
      EXPECT_TRUE(p->PlanLoopRunning());
    }
    hero->isSkilling = false;
    Run(3);
    EXPECT_TRUE(p->PlanLoopRunning()) << "every reaction ends by starting the plan loop";
    engine::Random::Current().ClearScript();
  }
}

TEST_F(PvpTest, NoReactionDuringAPlanActionOrToTheSameSkillTwice) {
  Duel(3);
  Release();
  p->StopPlanLoop();
  p->checkSkill = true;  // a plan action runs
  hero->isSkilling = true;
  Frames(3);
  EXPECT_TRUE(p->aiCheck);
  EXPECT_EQ(Skill(), 0);
  EXPECT_FALSE(Jumped());
  p->checkSkill = false;
  Frames(3);
  EXPECT_EQ(Skill(), 0) << "the skill was answered (by nothing) already";
  EXPECT_FALSE(Jumped());
}

TEST_F(PvpTest, AHitTakesATenthOfTheHerosDamageOrATwelfthInAPlanAction) {
  Duel(3);
  hero->defaultDame = 120;
  Blow();
  EXPECT_FLOAT_EQ(controller->currentHealth_PvP, 988);
  EXPECT_FLOAT_EQ(controller->igHealth_PvP->fillAmount(), 0.988f);
  Frame();
  p->checkSkill = true;
  Blow();
  EXPECT_FLOAT_EQ(controller->currentHealth_PvP, 978);
}

TEST_F(PvpTest, TheEmptyBarKillsOnceInSlowMotion) {
  Duel(3, 1);
  Release();
  hero->defaultDame = 10000;
  p->boxAtk1_hr2->SetActive(true);
  Blow();
  EXPECT_TRUE(p->dead());
  EXPECT_EQ(Time::timeScale(), 0.2f);
  EXPECT_FALSE(p->boxAtk1_hr2->activeSelf()) << "nothing of the fallen opponent strikes";
  EXPECT_FALSE(p->PlanLoopRunning());
  float health = controller->currentHealth_PvP;
  Frame();
  Blow();
  EXPECT_EQ(controller->currentHealth_PvP, health) << "later hits are ignored";
  Run(2.4f);
  EXPECT_EQ(Time::timeScale(), 0.2f);
  Run(0.2f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(p->allAnim->GetCurrentStateName(), "die");
  // The hero takes nothing from a fallen opponent.
  health = hero->heathPlayer->heath;
  hero->heathPlayer->SetHeath(1e6f, nullptr, false, false);
  EXPECT_EQ(hero->heathPlayer->heath, health);
}

TEST_F(PvpTest, TheHerosFallStopsTheOpponentInIdleForGood) {
  Duel(1.2f, 4);
  Release();
  ASSERT_TRUE(RunUntil([&] { return p->indexAttack >= 1; }, 3));
  hero->heathPlayer->SetHeath(1e7f, nullptr, false, false);
  EXPECT_TRUE(p->allAnim->GetBool("LockControl"));
  EXPECT_FALSE(p->PlanLoopRunning());
  Run(3);
  EXPECT_EQ(p->allAnim->GetCurrentStateName(), "idle");
  EXPECT_EQ(p->indexAttack, 0);
  Blow();
  EXPECT_EQ(controller->currentHealth_PvP, 1000) << "its bar no longer moves";
}

TEST_F(PvpTest, ARetreatEndsAtTheEdgeOrWhenItsTimeRunsOut) {
  Duel(3);
  Release();
  p->StopPlanLoop();
  p->speedMove = 5;
  p->jumpAI = true;
  p->timeMoveAI = 9;
  ASSERT_TRUE(RunUntil([&] { return !p->jumpAI; }, 3));
  // It reached 6, the retreat ended, and the chase took its first step back.
  EXPECT_NEAR(p->transform().position().x, 6, 0.1f);
  EXPECT_EQ(p->timeMoveAI, 0) << "the edge ends it, not its time";
  p->jumpAI = true;
  p->timeMoveAI = 0.3f;
  p->transform().SetPosition({2, 0.05f, 0});
  Run(0.4f);
  EXPECT_FALSE(p->jumpAI);
  EXPECT_LT(p->transform().position().x, 6);
}

TEST_F(PvpTest, ATypePlayerOtherThanZeroNeverChases) {
  Duel(8);
  Release();
  p->StopPlanLoop();
  p->speedMove = 5;
  p->typePlayer = 1;
  Run(1);
  EXPECT_FLOAT_EQ(p->transform().position().x, 8);
  EXPECT_EQ(p->indexAttack, 0);
}

TEST_F(PvpTest, ASkillReleasedByItsClipIsReleasedAnywayWhenTheEventIsLost) {
  Duel(5, 1);  // out of the sword's reach: no blow draws from the generator meanwhile
  Release();
  p->timeCooldownSkill2 = 100;
  engine::Random::Current().ClearScript();
  engine::Random::Current().Script({0.0, 0.34});  // skill 1 at the end of the wait
  p->StartPlanLoop();
  Run(1.55f);
  ASSERT_EQ(Skill(), 1);
  p->allAnim->SetEnabled(false);  // the clip never reaches its release
  Run(1.6f);
  EXPECT_TRUE(p->checkSkill);
  Run(0.3f);
  EXPECT_FALSE(p->checkSkill);
  EXPECT_EQ(Skill(), 0);
}

// A body that counts the contacts it gets.
class Counter : public engine::Behaviour {
 public:
  int enters = 0;
  void OnTriggerEnter(engine::Collider&) override { ++enters; }
};

TEST_F(PvpTest, APulsedSkillBoxStrikesAgainEveryFifthOfASecondOnlyInPvp) {
  for (int mode : {2, 0}) {
    SCOPED_TRACE(mode);
    game::ManagerMenu::typeMode = mode;
    GameObject* target = world.CreateObject("Target");
    target->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    target->AddComponent<engine::BoxCollider2D>(Vec2{1, 1});
    auto* counter = target->AddComponent<Counter>();
    GameObject* holder = world.CreateObject("Holder");
    GameObject* box = world.CreateObject("Box", holder);
    box->SetActive(false);
    box->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    auto* c = box->AddComponent<engine::BoxCollider2D>(Vec2{2, 2}, Vec2{}, true);
    auto* pulse = box->AddComponent<game::ControlBoxSkill_PvP>();
    pulse->parent = holder;
    pulse->boxCollision = c;
    box->SetActive(true);
    Run(1.01f);
    EXPECT_EQ(counter->enters, mode == 2 ? 5 : 1);
    world.Destroy(target);
    world.Destroy(holder);
    Frame();
  }
}

}  // namespace

namespace {

// Three minutes of each family against a hero that stands and takes it: the opponent's clips raise
// every release its plans wait for, so no plan action lasts longer than the longest skill (the
// sword's whirl, 5.5 s), and the plans do start skills and jumps.
TEST_F(PvpTest, ThreeMinutesOfEachFamilyNeverStickInAPlanAction) {
  for (int family = 0; family < 5; ++family) {
    SCOPED_TRACE(family);
    if (p) world.Destroy(&p->gameObject());
    if (hero) world.Destroy(&hero->gameObject());
    p = nullptr;  // both are freed at the end of the next frame
    hero = nullptr;
    Frame();
    Duel(3, family);
    engine::Random::Current().ClearScript();
    hero->heathPlayer->heath = 1e12f;
    p->targetAtk = &hero->gameObject();
    float stretch = 0, longest = 0;
    bool skilled = false, jumped = false;
    for (int i = 0; i < 180 * 60; ++i) {
      Frame();
      stretch = p->checkSkill ? stretch + frame : 0;
      longest = std::max(longest, stretch);
      skilled = skilled || Skill() != 0;
      jumped = jumped || Jumped();
    }
    EXPECT_LE(longest, 6.f);
    EXPECT_TRUE(skilled);
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(p->PlanLoopRunning());
  }
}

}  // namespace
