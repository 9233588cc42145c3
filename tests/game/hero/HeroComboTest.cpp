// The hero's combat through the real controller and clips: the chains of the five families, the
// combo window, the hit boxes, the finisher, the slow motion, the air attacks and the grab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "game/battle/ManagerMaths.h"
#include "game/hero/SetKeyPlayer.h"
#include "tests/game/hero/HeroFixture.h"

namespace {

using engine::Time;
using herotest::HeroTest;

// Indexed by family number, 1 to 5; entry 0 is only there so that no subtraction is needed. Both
// the idle and the swing state names are built from it.
const char* const kFamily[] = {"", "taykhong", "kiem", "chuy", "gay", "hammer"};

// Steps count from 1, as in the controller: family 2, step 3 is "atk_kiem_3". The family must be 1
// to 5, since the array is read without a check.
std::string AttackState(int family, int step) {
  return "atk_" + std::string(kFamily[family]) + "_" + std::to_string(step);
}

/// A controller without events, for stand-in enemy bodies.
std::shared_ptr<const engine::AnimatorController> PlainController() {
  // Parsed on the first call only; animators built from it later share the one controller. Its
  // single clip loops and has no events, so a body using it needs no receivers.
  static auto c = engine::ParseAnimatorController(
      R"({"name": "PlainBody", "clips": [{"name": "a", "length": 1, "loop": true}], "states": [{"name": "a", "clip": "a"}]})");
  return c;
}

// Sets the hero up so that hits can be counted from lost health: Ready fixes the damage at 10 with
// no crits, and Hits divides the loss by 10.
class ComboTest : public HeroTest {
 protected:
  /// The hero in family `family`, standing, with a known damage and no crits.
  void Ready(int family) {
    // The order matters: the hero must exist before its family can change, two frames let the
    // animator reach the idle pose, and the log is cleared last so that it holds only states
    // entered by the test's own actions.
    Spawn();
    hero->ChangerWeapon(family);
    hero->defaultDame = 10;
    hero->defaultCrit = 0;
    Frames(2);
    ASSERT_EQ(State(), "idle_" + std::string(kFamily[family]));
    log.states.clear();
  }
  /// Hits an enemy took (each ordinary hit takes the hero's damage of 10).
  static int Hits(const game::HeathEnemy* e) { return static_cast<int>((1e6f - e->heathCurent) / 10 + 0.5f); }
  // Press and release with no frame between them, so the button is already up when the swing ends
  // and the chain cannot go on by itself.
  void Tap() {
    hero->AttackPlayerDown();
    hero->AttackPlayerUp();
  }
};

// ---------------- chains ----------------

struct ChainCase {
  int family;
  // Seconds per frame. Tests copy it into the fixture's frame length before the hero is spawned,
  // so the preparation runs at the same rate as the fight.
  float frame;
};

class ChainTest : public ComboTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(ChainTest, HoldingTheButtonChainsEveryStepAndWraps) {
  frame = GetParam().frame;
  int family = GetParam().family;
  Ready(family);
  int n = game::Player::ComboLength(family);
  std::string prefix = "atk_" + std::string(kFamily[family]) + "_";
  hero->AttackPlayerDown();  // held from now on
  // Sampled whenever the condition below is evaluated. Since it is combined with &=, a single
  // reading other than 1 stays recorded to the end.
  bool alwaysOne = true;
  ASSERT_TRUE(RunUntil(
      [&] {
        alwaysOne &= Time::timeScale() == 1;
        // Waits for two full chains and the first swing of a third. With six steps that is 13
        // swings, so the wrap from the last step to step 1 is seen twice.
        return static_cast<int>(log.With(prefix).size()) > 2 * n;
      },
      12));
  std::vector<std::string> expected;
  // The remainder wraps the step: with n = 6, k = 5 gives step 6 and k = 6 gives step 1 again.
  for (int k = 0; k <= 2 * n; ++k) expected.push_back(AttackState(family, k % n + 1));
  EXPECT_EQ(log.With(prefix), expected);
  // Back to back: once the chain started, no idle pose until the button is let go.
  EXPECT_EQ(log.states.size(), expected.size()) << "no other state between the swings";
  EXPECT_TRUE(alwaysOne) << "an ordinary swing of the finisher step never freezes";
  hero->AttackPlayerUp();
  // Letting go does not cut the current swing; it only stops the next one. The idle pose follows,
  // and the counter goes back to -1, which means no chain is under way.
  ASSERT_TRUE(RunUntil([&] { return State() == "idle_" + std::string(kFamily[family]); }, 2));
  EXPECT_EQ(hero->indexAttack, -1);
}

// Each family runs at 60 and at 20 frames a second. At 20 a frame lasts 0.05 s, half of the 0.1 s
// chain window, so an event handled a frame late would show here.
INSTANTIATE_TEST_SUITE_P(Families, ChainTest,
                         ::testing::Values(ChainCase{1, 1.f / 60}, ChainCase{2, 1.f / 60},
                                           ChainCase{3, 1.f / 60}, ChainCase{4, 1.f / 60},
                                           ChainCase{5, 1.f / 60}, ChainCase{1, 1.f / 20},
                                           ChainCase{2, 1.f / 20}, ChainCase{3, 1.f / 20},
                                           ChainCase{4, 1.f / 20}, ChainCase{5, 1.f / 20}));

TEST_F(ComboTest, APressWithinTheWindowContinuesAndALaterOneStartsAgain) {
  Ready(1);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  // Half of the 0.1 s chain window, so the next press still continues the chain.
  Run(0.05f);
  Tap();
  // The press sets the parameter at once, but the state changes only when the animator runs, hence
  // the frames before State() is read.
  EXPECT_EQ(anim().GetInteger("IndexAttack"), 2);
  Frames(2);
  EXPECT_EQ(State(), AttackState(1, 2));
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  // Longer than the 0.1 s window, so the chain is dropped and the next press starts at step 1.
  Run(0.15f);
  EXPECT_EQ(hero->indexAttack, -1) << "the window broke";
  Tap();
  EXPECT_EQ(anim().GetInteger("IndexAttack"), 1);
  Frames(3);
  EXPECT_EQ(State(), AttackState(1, 1));
}

TEST_F(ComboTest, ATapReleasedDuringTheSwingIsNotRepeated) {
  Ready(2);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  // Long enough for an unwanted second swing to start and reach the log.
  Run(0.5f);
  EXPECT_EQ(log.With("atk_").size(), 1u);
  EXPECT_EQ(State(), "idle_kiem");
}

// ---------------- hit boxes ----------------

class HitTest : public ComboTest, public ::testing::WithParamInterface<float> {};

TEST_P(HitTest, EachSwingHitsEachEnemyInFrontOnceAndTheLastPunchTwice) {
  frame = GetParam();
  Ready(1);
  // The enemies are placed relative to the hero's spawn position: two within reach in front, one
  // as close as the nearest but behind.
  float x = hero->transform().position().x;
  game::HeathEnemy* near = Enemy(x + 0.9f, false, "Near");
  game::HeathEnemy* far = Enemy(x + 1.3f, false, "Far");
  game::HeathEnemy* behind = Enemy(x - 0.9f, false, "Behind");
  Frames(1);
  hero->AttackPlayerDown();
  // The seventh swing only marks that the sixth has ended. By then all the boxes of steps 1 to 6
  // have been on and off, and the button is let go before the seventh can add a hit.
  ASSERT_TRUE(RunUntil([&] { return log.With("atk_").size() == 7; }, 6))
      << "the six steps, and the next begins";
  hero->AttackPlayerUp();
  // Steps 1-5 one box each, step 6 two boxes (a box switched on starts a fresh list).
  EXPECT_EQ(Hits(near), 7);
  EXPECT_EQ(Hits(far), 7);
  EXPECT_EQ(Hits(behind), 0) << "combo boxes only hit in front";
}

// At 20 frames a second a box may be on for very few frames, and each swing must still hit exactly
// as often as at 60.
INSTANTIATE_TEST_SUITE_P(FrameRates, HitTest, ::testing::Values(1.f / 60, 1.f / 20));

TEST_F(ComboTest, TheBoxesGoWhereTheHeroWalksAndFaces) {
  Ready(2);
  float x = hero->transform().position().x;
  game::HeathEnemy* left = Enemy(x - 5, false, "Left");
  hero->LerpControlDown();
  Run(0.8f);
  hero->LerpControlUp();
  Run(0.1f);
  // The enemy stands 5 units to the left, so the hero must have covered more than 3 of them for
  // the swing to say anything about reach.
  ASSERT_LT(hero->transform().position().x, x - 3);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  EXPECT_EQ(Hits(left), 1) << "walked left, facing left, the sword reaches it";
}

TEST_F(ComboTest, AnEnemyAtTheBodysOwnXCountsAsInFront) {
  Ready(1);
  // Switched on by hand with no swing playing, so the only hits come from this one box.
  hero->objBox1->SetActive(true);  // reaches from 0.3 to 1.3 in front
  auto* box = hero->objBox1->GetComponent<engine::BoxCollider2D>();
  // Widened so that it overlaps both enemies. Whether one is hit then depends only on the
  // comparison of its x with the body's.
  box->SetSize({3, 1});  // now from -1.2 to 1.8
  // Taken from the body's transform and not the hero's own, because the body's x is the dividing
  // line between in front and behind.
  float x = hero->transBodyPlayer->position().x;
  game::HeathEnemy* same = Enemy(x, false, "Same");
  game::HeathEnemy* justBehind = Enemy(x - 0.01f, false, "JustBehind");
  Frames(3);
  EXPECT_EQ(Hits(same), 1);
  EXPECT_EQ(Hits(justBehind), 0);
}

TEST_F(ComboTest, HitKindFollowsTheStepPlaying) {
  Spawn();
  // The counter already names the step after the one playing: a press at counter 3 plays step 3
  // and leaves it at 4. The rows 4 and 5 therefore describe steps 3 and 4, and -1 is the value
  // outside a chain.
  const std::pair<int, int> table[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 3},
                                       {4, 2},  {5, 2}, {6, 1}, {7, 1}, {8, 1}};
  for (auto [counter, kind] : table) {
    hero->indexAttack = counter;
    EXPECT_EQ(hero->HitKind(), kind) << counter;
  }
}

TEST_F(ComboTest, BoxSettersTakeASignedNumberAndIgnoreTheRest) {
  Spawn();
  // Pairs one setter with its boxes in number order: box k is at index k - 1, k switches it on and
  // -k switches it off.
  struct Setter {
    void (game::Player::*set)(int);
    std::vector<game::ObjRef*> boxes;
  };
  game::Player& p = *hero;
  const Setter setters[] = {
      {&game::Player::SetBoxAttack,
       {&p.objBox1, &p.objBox2, &p.objBox3, &p.objBox4, &p.objBox5, &p.objBox6, &p.objBox7}},
      {&game::Player::SetSwordAttack,
       {&p.objSwordBox1, &p.objSwordBox2, &p.objSwordBox3, &p.objSwordBox4, &p.objSwordBox5}},
      {&game::Player::SetBoxChuy, {&p.objChuy1, &p.objChuy2, &p.objChuy3, &p.objChuy4}},
      {&game::Player::SetBoxGay,
       {&p.objGay1, &p.objGay2, &p.objGay3, &p.objGay4, &p.objGay5, &p.objGay6, &p.objGay7}},
      {&game::Player::SetHammerAttack, {&p.objHammer1, &p.objHammer2, &p.objHammer3, &p.objHammer4}}};
  for (const Setter& s : setters) {
    int n = static_cast<int>(s.boxes.size());
    for (int k = 1; k <= n; ++k) {
      (p.*s.set)(k);
      EXPECT_TRUE((*s.boxes[k - 1])->activeSelf());
      (p.*s.set)(-k);
      EXPECT_FALSE((*s.boxes[k - 1])->activeSelf());
    }
    // With five boxes this tries 0, 6 and -6. All boxes are off after the loop above, so one
    // switched on by a wrong number would show.
    for (int bad : {0, n + 1, -(n + 1)}) {
      (p.*s.set)(bad);
      for (auto* b : s.boxes) EXPECT_FALSE((*b)->activeSelf()) << bad;
    }
  }
  // One combo box and one air box are on together, to show that DisObjAttack clears both groups.
  hero->SetBoxAttack(3);
  hero->SetFlyAttack(5);
  hero->DisObjAttack();
  EXPECT_FALSE(hero->objBox3->activeSelf());
  EXPECT_FALSE(hero->objFlyHammer->activeSelf());
  // The relay's odd pair: Enb4 switches box 6 on, Dis4 switches box 7 on and nothing off.
  auto* relay = hero->GetComponent<game::SetKeyPlayer>();
  relay->Enb4();
  relay->Dis4();
  EXPECT_TRUE(hero->objBox6->activeSelf());
  EXPECT_TRUE(hero->objBox7->activeSelf());
}

// ---------------- finisher ----------------

class FinisherTest : public ComboTest, public ::testing::WithParamInterface<float> {};

TEST_P(FinisherTest, KillsEveryMarkedEnemyInViewFreezesTheWorldAndEndsInRealTime) {
  frame = GetParam();
  Ready(2);
  // Four enemies tell the conditions apart: marked in front, marked behind, in view but not
  // marked, and marked but too far away.
  float x = hero->transform().position().x;
  game::HeathEnemy* front = Enemy(x + 2, true, "MarkedFront");
  game::HeathEnemy* behind = Enemy(x - 2, true, "MarkedBehind");
  game::HeathEnemy* plain = Enemy(x + 3, false, "Plain");
  game::HeathEnemy* far = Enemy(x + 9, true, "MarkedFar");
  Frames(2);
  // Only the two marked enemies in range are listed; the unmarked one and the one 9 units away are
  // not. The frames before this give the view time to find them.
  ASSERT_EQ(hero->fieldOfView->visibelTarget.size(), 2u);
  Tap();
  EXPECT_TRUE(hero->isKetLieu);
  EXPECT_TRUE(hero->lockControl);
  EXPECT_EQ(anim().GetInteger("IndexAttack"), 3) << "the sword's finisher is its third step";
  // The lead-in runs at time scale 1; the swing's box may already take the marked enemy in front,
  // and at its end every marked enemy in view dies, the one behind too.
  float t = 0;
  // Waits on the enemy behind, because the swing's own box only reaches forward: its death can
  // only come from the end of the lead-in. The limit of 0.5 s stops the loop if it never dies.
  while (!behind->isOne && t < 0.5f) {
    EXPECT_EQ(Time::timeScale(), 1);
    Frame();
    t += frame;
  }
  // The kill can only be seen at a frame's end, so one frame of error is allowed: 0.25 to 0.35 s
  // at 20 frames a second.
  EXPECT_NEAR(t, 0.3f, frame + 1e-4);
  EXPECT_TRUE(front->isOne);
  EXPECT_TRUE(behind->isOne);
  EXPECT_FALSE(plain->isOne);
  EXPECT_FALSE(far->isOne);
  // Frozen within the chain window: the world stops, the hero animates in real time at 0.3.
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() == 0; }, 0.1f));
  EXPECT_EQ(State(), AttackState(2, 3));
  // At time scale 0 an animator on game time would stand still, and the clip event that ends the
  // freeze would never come. Unscaled time keeps it moving, at 0.3 of normal speed.
  EXPECT_EQ(anim().updateMode, engine::AnimatorUpdateMode::UnscaledTime);
  EXPECT_FLOAT_EQ(anim().speed, 0.3f);
  float frozen = 0;
  // Counts real time from the frame length, as game time does not advance here. The 3 s limit
  // turns a freeze that never ends into a failed check and not an endless loop.
  while (hero->isKetLieu && frozen < 3) {
    Frame();
    frozen += frame;
  }
  EXPECT_FALSE(hero->isKetLieu);
  EXPECT_GT(frozen, 0.5f);
  EXPECT_LT(frozen, 1.6f) << "the clip ends the freeze before the frame-count guarantee";
  // All four changes of the freeze must be undone together: time scale, control lock, update mode
  // and animator speed. One left behind would outlast the finisher.
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hero->lockControl);
  EXPECT_EQ(anim().updateMode, engine::AnimatorUpdateMode::Normal);
  EXPECT_FLOAT_EQ(anim().speed, 1);
  // The pending restore of the slow motion changes nothing more; the chain window closes.
  Run(0.6f);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_EQ(hero->indexAttack, -1);
  EXPECT_EQ(State(), "idle_kiem");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FinisherTest, ::testing::Values(1.f / 60, 1.f / 20));

class FamilyFinisherTest : public ComboTest, public ::testing::WithParamInterface<ChainCase> {};

// Covers the way into the finisher for each family; the finer timing and the choice of targets are
// checked with the sword above.
TEST_P(FamilyFinisherTest, EveryFamilyReachesItsFinisherFromMidChain) {
  int family = GetParam().family;
  frame = GetParam().frame;
  Ready(family);
  float x = hero->transform().position().x;
  game::HeathEnemy* target = Enemy(x + 2, true);
  // For the punch (finisher step 1) the chain must be under way: the step about to play may not be
  // the finisher step itself.
  if (family == 1) {
    // The mark is taken away for the first tap so that it plays an ordinary step 1. The counter
    // then stands at 2, and with the mark back the next tap can jump to finisher step 1.
    target->managerStateEnemy->isKetLieu = false;
    Tap();
    ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
    target->managerStateEnemy->isKetLieu = true;
  }
  Frames(2);
  Tap();
  ASSERT_TRUE(hero->isKetLieu);
  // The finisher replaces the step that was due: the families start from no chain, or from step 2
  // for the punch, and still land on their finisher step.
  EXPECT_EQ(anim().GetInteger("IndexAttack"), game::Player::FinisherStep(family));
  ASSERT_TRUE(RunUntil([&] { return target->isOne; }, 1));
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() == 0; }, 0.7f)) << "the freeze";
  EXPECT_EQ(State(), AttackState(family, game::Player::FinisherStep(family)));
  ASSERT_TRUE(RunUntil([&] { return !hero->isKetLieu; }, 3));
  EXPECT_EQ(Time::timeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyFinisherTest,
                         ::testing::Values(ChainCase{1, 1.f / 60}, ChainCase{2, 1.f / 60},
                                           ChainCase{3, 1.f / 60}, ChainCase{4, 1.f / 60},
                                           ChainCase{5, 1.f / 60}, ChainCase{1, 1.f / 20},
                                           ChainCase{2, 1.f / 20}, ChainCase{3, 1.f / 20},
                                           ChainCase{4, 1.f / 20}, ChainCase{5, 1.f / 20}));

TEST_F(ComboTest, AButtonHeldThroughTheFinisherDoesNotChainPastItsFreeze) {
  Ready(3);
  game::HeathEnemy* target = Enemy(hero->transform().position().x + 2, true);
  Frames(2);
  // Not released until the end of the test. If the held button were to start another swing, the
  // finisher clip would be left before its Set_Finish event and no freeze would come.
  hero->AttackPlayerDown();  // held
  ASSERT_TRUE(hero->isKetLieu);
  ASSERT_TRUE(RunUntil([&] { return Time::timeScale() == 0; }, 1))
      << "the freeze comes although the button is held";
  EXPECT_TRUE(target->isOne);
  EXPECT_EQ(log.With("atk_").size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return !hero->isKetLieu; }, 3));
  // The hero's own flag is cleared although the button has not been released yet; the release
  // below comes after the check.
  EXPECT_FALSE(hero->isDownBtn) << "the finisher's end lets go of the chain";
  hero->AttackPlayerUp();
}

TEST_F(ComboTest, TheFinisherStepAboutToPlayIsAnOrdinarySwing) {
  Ready(2);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  // Well inside the 0.1 s window, so the second tap plays step 2 and leaves the counter at 3, the
  // sword's finisher step.
  Run(0.02f);
  Tap();
  ASSERT_TRUE(RunUntil([&] { return !hero->isAttacking; }, 1));
  ASSERT_EQ(hero->indexAttack, 3);
  // Added only now, so the first two taps had no marked enemy and were ordinary swings. One frame
  // lets the view notice it.
  game::HeathEnemy* marked = Enemy(hero->transform().position().x + 2, true);
  Frames(1);
  Tap();
  EXPECT_FALSE(hero->isKetLieu);
  // The counter moved on from 3 to 4, so the press did play step 3, only as an ordinary swing.
  EXPECT_EQ(hero->indexAttack, 4);
  bool alwaysOne = true;
  RunUntil([&] {
    alwaysOne &= Time::timeScale() == 1;
    return State() == "idle_kiem";
  });
  EXPECT_TRUE(alwaysOne);
  // An ordinary swing takes 10 of a large health, so a dead enemy here would mean that the
  // finisher's kill had run.
  EXPECT_FALSE(marked->isOne);
}

TEST_F(ComboTest, TheFrozenPhaseEndsEvenWithoutItsClipEvent) {
  Ready(1);
  // Set by hand because no press started this finisher; Set_Finish then begins the frozen phase
  // directly.
  hero->isKetLieu = true;
  hero->Set_Finish();  // no finisher clip plays: only the per-frame count can end it
  ASSERT_EQ(Time::timeScale(), 0);
  int frames = 0;
  while (hero->isKetLieu && frames < 200) {
    Frame();
    ++frames;
  }
  // The guarantee counts about 100 frames and not seconds: roughly 1.67 s at 60 frames a second,
  // but 5 s at 20. The range leaves a little room for the frames at which counting starts and
  // stops.
  EXPECT_GE(frames, 99);
  EXPECT_LE(frames, 102);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_FALSE(hero->is_Count_End);
  // A second ending later does nothing (the count stopped with the first).
  hero->Count_End_KetLieu();
  // The late call must leave the counter at 0; a count left over would shorten the next frozen
  // phase.
  EXPECT_EQ(hero->count_End, 0);
}

TEST_F(ComboTest, EveryEndingRestoresTheSlowedEnemyBodies) {
  Ready(1);
  // Builds a body as the freeze leaves it, on unscaled time at speed 0.3, and enters it in list_F,
  // the list the ending goes through to restore them.
  auto body = [&](const std::string& name, engine::GameObject* parent) {
    engine::GameObject* o = world.CreateObject(name, parent);
    auto* a = o->AddComponent<engine::Animator>(PlainController());
    a->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    a->speed = 0.3f;
    hero->list_F.push_back(o);
    return a;
  };
  engine::GameObject* live = world.CreateObject("LiveEnemy");
  engine::GameObject* pooled = world.CreateObject("PooledEnemy");
  engine::Animator* a = body("Body", live);
  engine::Animator* b = body("Body", pooled);
  // The returned animator is dropped on purpose, as its enemy is destroyed below and the pointer
  // must not be used afterwards. What stays in list_F is an entry whose object is gone.
  body("Body", world.CreateObject("GoneEnemy"));
  // Inactive, not destroyed: its animator must be restored as well, or the enemy would come back
  // slowed when it is next switched on.
  pooled->SetActive(false);
  world.DestroyImmediate(world.Find("GoneEnemy"));
  hero->isKetLieu = true;
  hero->Delay_Normal_Finish();
  for (engine::Animator* anim : {a, b}) {
    EXPECT_EQ(anim->updateMode, engine::AnimatorUpdateMode::Normal);
    EXPECT_FLOAT_EQ(anim->speed, 1);
  }
  // An emptied list keeps the next finisher from touching bodies that belonged to this one.
  EXPECT_TRUE(hero->list_F.empty());
}

// ---------------- slow motion ----------------

TEST_F(ComboTest, ALaterSlowMotionIsNotEndedByAnEarlierOnesRestore) {
  Spawn();
  // Its restore is due after 0.3 s of game time. At time scale 0.2 that is 1.5 s of real time.
  hero->Before_Skill(0.3f, false);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  Run(0.5f);  // 0.1 s of game time
  // Starts at 0.1 s of game time, so its own restore is due at 1.1 s, while the first one is still
  // pending for 0.3 s.
  hero->Before_Skill(1.0f, false);
  Run(2.5f);  // 0.5 s of game time: past the first restore's time
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
  // Another 0.52 s of game time brings the total to 1.12 s, just past the second restore at 1.1 s.
  Run(2.6f);
  EXPECT_EQ(Time::timeScale(), 1);
}

// ---------------- air attacks ----------------

TEST_F(ComboTest, AirAttackNeedsHeightAndThePunchAndSwordKickByHeight) {
  Spawn();
  // The ground flag and the height are set by hand and no frame runs in this test, so nothing
  // measures them again between the checks.
  hero->isGrounded = false;
  hero->distanceJumpAt = 1.9f;
  // A height of 1.9 is still refused and 1.95 is accepted. A refused press leaves the animator's
  // flag unset, so the same jump can try again higher up.
  hero->AttackPlayerDown();
  EXPECT_FALSE(anim().GetBool("JumpAttackAir"));
  hero->distanceJumpAt = 1.95f;
  hero->AttackPlayerDown();
  EXPECT_TRUE(anim().GetBool("JumpAttackAir"));
  EXPECT_TRUE(anim().GetBool("JumpAttack"));
  // An air attack does not touch the combo counter, so no ground chain is started by it.
  EXPECT_EQ(hero->indexAttack, -1);
  // The limit of 3 belongs to the lower side: at 3 the kick is 24, just above it 18.
  for (auto [height, kick] : {std::pair{3.f, 24.f}, std::pair{3.01f, 18.f}}) {
    hero->distanceJumpAt = height;
    hero->SetFlyAttack(1);
    EXPECT_FLOAT_EQ(hero->rb->velocity().y, kick);
    // Cleared so that the next reading shows the sword's own kick and not what the punch left
    // behind.
    hero->rb->SetVelocity({0, 0});
    hero->SetFlyAttack(2);
    EXPECT_FLOAT_EQ(hero->rb->velocity().y, kick);
  }
  hero->rb->SetVelocity({0, 0});
  for (int box : {3, 4, 5}) hero->SetFlyAttack(box);
  EXPECT_EQ(hero->rb->velocity().y, 0) << "mace, stick and hammer never kick";
}

TEST_F(ComboTest, PunchAirAttackFiresOncePerJumpAndHoldsTheLanding) {
  Spawn();
  hero->JumpPlayer();
  hero->JumpUp();
  // High enough above the limit near 1.9 that the tap is certain to be accepted as an air attack.
  ASSERT_TRUE(RunUntil([&] { return hero->distanceJumpAt > 2.5f; }, 1));
  Tap();
  ASSERT_TRUE(RunUntil([&] { return hero->objFlyPunch->activeSelf(); }, 0.3f));
  EXPECT_EQ(State(), "jump_atk_TayKhongXoay(135%)");
  // Counts the switch of this jump. While it is 1 a further EnbFlyPunch does nothing, which is
  // checked next.
  EXPECT_EQ(game::SetKeyPlayer::indexJump, 1);
  float kicked = hero->rb->velocity().y;
  // Either kick is right, because the height at which the clip event arrives depends on the jump's
  // course.
  EXPECT_TRUE(kicked == 18 || kicked == 24) << kicked;
  // A second switch in the same jump neither switches, kicks nor starts a second wait.
  hero->objFlyPunch->SetActive(false);
  // A value that no kick produces, so an unwanted one would be visible.
  hero->rb->SetVelocity({0, -1});
  hero->GetComponent<game::SetKeyPlayer>()->EnbFlyPunch();
  EXPECT_FALSE(hero->objFlyPunch->activeSelf());
  EXPECT_EQ(hero->rb->velocity().y, -1);
  // Puts back what the check above switched off, so that the landing part has an active box to
  // switch off.
  hero->objFlyPunch->SetActive(true);
  // The landing part starts once the hero is lower than 1.6, never within 0.1 s of the box.
  ASSERT_TRUE(
      RunUntil([&] { return anim().GetBool("AtkJump2") || State() == "jump_atk_TayKhongTiepDat"; }, 3));
  EXPECT_LT(hero->distanceJumpAt, 1.7f);
  ASSERT_TRUE(RunUntil([&] { return hero->checkJumpAtk2; }, 0.5f)) << "the landing hold";
  EXPECT_FALSE(hero->objFlyPunch->activeSelf());
  // Back at 0, so the next jump may fire its air attack again.
  EXPECT_EQ(game::SetKeyPlayer::indexJump, 0);
  // A jump during the hold is refused.
  ASSERT_TRUE(RunUntil([&] { return hero->isGrounded; }, 1));
  hero->isJump02 = false;
  // The hold may already have ended by the time the hero touches the ground; the refusal can only
  // be tried while it lasts.
  if (hero->checkJumpAtk2) {
    hero->JumpPlayer();
    hero->JumpUp();
    Frames(2);
    EXPECT_TRUE(hero->isGrounded);
  }
  ASSERT_TRUE(RunUntil([&] { return State() == "idle_taykhong"; }, 1));
  // The landing clip's SetKeyMove event releases the hold, and the idle pose is reached only after
  // that clip has ended.
  EXPECT_FALSE(hero->checkJumpAtk2) << "the relay's move event ended the hold";
  EXPECT_FALSE(anim().GetBool("JumpAttack"));
}

TEST_F(ComboTest, MaceAirAttackSwitchesItsBoxAndEndsInTheAir) {
  Spawn();
  hero->ChangerWeapon(3);
  Frames(2);
  hero->JumpPlayer();
  hero->JumpUp();
  ASSERT_TRUE(RunUntil([&] { return hero->distanceJumpAt > 2.5f; }, 1));
  Tap();
  ASSERT_TRUE(RunUntil([&] { return hero->objFlyChuy->activeSelf(); }, 0.3f));
  EXPECT_EQ(State(), "jump_atk_Chuy");
  // The mace's clip switches its box both on and off, so unlike the punch it does not wait for a
  // second, landing clip.
  ASSERT_TRUE(RunUntil([&] { return !hero->objFlyChuy->activeSelf(); }, 0.5f));
  ASSERT_TRUE(RunUntil([&] { return State() == "idle_chuy"; }, 2));
  EXPECT_FALSE(anim().GetBool("JumpAttack"));
}

// ---------------- grab ----------------

TEST_F(ComboTest, AGrabWithTheButtonHeldResumesTheChainAfterTheFall) {
  Ready(1);
  hero->AttackPlayerDown();  // held
  Frames(3);
  // Interrupts the swing after three frames, before its EndAttack event. The parameter drops to -1
  // at once so that the animator does not return to the swing.
  hero->EnbHulk();
  EXPECT_TRUE(hero->lockControl);
  EXPECT_EQ(anim().GetInteger("IndexAttack"), -1);
  ASSERT_TRUE(RunUntil([&] { return State() == "nga"; }, 0.2f)) << "the fall starts 0.05 s later";
  ASSERT_TRUE(RunUntil([&] { return !hero->isHulk; }, 2));
  EXPECT_FALSE(hero->lockControl);
  // No new press is made: the button held since the start is enough, and the chain begins again at
  // step 1 instead of where it was cut.
  ASSERT_TRUE(RunUntil([&] { return State() == AttackState(1, 1); }, 0.5f)) << "the chain resumes at step 1";
  hero->AttackPlayerUp();
}

TEST_F(ComboTest, AGrabDuringAJumpAttacksLandingLeavesTheHeroAbleToAttack) {
  Spawn();
  hero->JumpPlayer();
  hero->JumpUp();
  ASSERT_TRUE(RunUntil([&] { return hero->distanceJumpAt > 2.5f; }, 1));
  Tap();
  ASSERT_TRUE(RunUntil([&] { return hero->checkJumpAtk2; }, 3)) << "the landing hold";
  hero->EnbHulk();  // a charge knocks the hero over: the landing clip never ends
  ASSERT_TRUE(RunUntil([&] { return State() == "nga"; }, 0.2f));
  ASSERT_TRUE(RunUntil([&] { return !hero->isHulk; }, 2));
  // The landing clip would release the hold with its SetKeyMove event, but the fall cut it short.
  // The grab itself has to clear the flag, or the hero could not jump or attack again.
  EXPECT_FALSE(hero->checkJumpAtk2);
  ASSERT_TRUE(RunUntil([&] { return hero->isGrounded; }, 1));
  hero->AttackPlayerDown();
  EXPECT_TRUE(hero->isAttacking);
  ASSERT_TRUE(RunUntil([&] { return State() == AttackState(1, 1); }, 0.5f));
  hero->AttackPlayerUp();
}

TEST_F(ComboTest, AGrabAfterTheButtonWasLetGoReturnsToTheIdlePose) {
  Ready(1);
  hero->EnbHulk();
  ASSERT_TRUE(RunUntil([&] { return !hero->isHulk; }, 2));
  ASSERT_TRUE(RunUntil([&] { return State() == "idle_taykhong"; }, 0.5f));
  // Extra time in which a chain wrongly resumed after the fall would show as a swing.
  Run(0.3f);
  EXPECT_EQ(State(), "idle_taykhong");
  EXPECT_FALSE(hero->isAttacking);
}

// ---------------- family change ----------------

TEST_F(ComboTest, FamilyChangeOutsideTheRangeOnlySetsTheIdleTriggerAndTierThreeKeepsTheSkin) {
  Spawn();
  hero->ChangerWeapon(2);
  Frames(2);
  EXPECT_EQ(hero->skeletonAnimator->skinName(), "kiem1");
  for (int bad : {0, 6}) {
    hero->ChangerWeapon(bad);
    // Family 0 or 6 leaves both the field and the animator parameter at 2, so the trigger leads
    // back to the sword's idle pose.
    EXPECT_EQ(hero->typePlayer, 2);
    EXPECT_EQ(anim().GetInteger("TypePlayer"), 2);
    // Read before a frame runs, because the animator uses the trigger up when it takes the
    // transition.
    EXPECT_TRUE(anim().GetBool("Idle2"));
    Frames(2);
    EXPECT_EQ(State(), "idle_kiem");
  }
  // With tier 3 the family still changes, as the hammer's idle pose shows, but the skin stays at
  // the sword's "kiem1".
  hero->indexTypeSmallWeapon = 3;
  hero->ChangerWeapon(5);
  EXPECT_EQ(hero->skeletonAnimator->skinName(), "kiem1");
  Frames(2);
  EXPECT_EQ(State(), "idle_hammer");
  // With tier 2 the skin follows the family again, and the tier is the number at the end of its
  // name.
  hero->indexTypeSmallWeapon = 2;
  hero->ChangerWeapon(4);
  EXPECT_EQ(hero->skeletonAnimator->skinName(), "Gay_Thuong2");
}

// ---------------- attack points for enemies ----------------

TEST_F(ComboTest, AttackPointsBesideTheHeroUnlessTheArenaEndsThere) {
  Spawn(0);
  auto* mathsObj = world.CreateObject("ManagerMaths");
  auto* maths = mathsObj->AddComponent<game::ManagerMaths>();
  maths->pointBoundary_Lerp_A8 = world.CreateObject("BoundLeft");
  maths->pointBoundary_Right_A8 = world.CreateObject("BoundRight");
  // Far from the hero on both sides, so at first neither bound has a say in the choice.
  maths->pointBoundary_Lerp_A8->transform().SetPosition({-30, 0});
  maths->pointBoundary_Right_A8->transform().SetPosition({30, 0});
  float hx = hero->transform().position().x;
  float lerpFar = hero->transAttackLerpFar->transform().position().x;
  float rightFar = hero->transAttackRightFar->transform().position().x;
  // Read once and used in all the expectations below. indexStt is set to 0 before each call so
  // that each one works with this same distance.
  float r = maths->DistanceRandom();
  maths->indexStt = 0;
  engine::Vec2 left = hero->GetCheckDisTarget(hx - 3, 1.5f);
  // The point lies beyond the far attack point by r + 2: with that point at -1 and r at 0.5 it
  // would be -3.5. The y passed in comes back unchanged.
  EXPECT_FLOAT_EQ(left.x, lerpFar - r - 2);
  EXPECT_FLOAT_EQ(left.y, 1.5f);
  maths->indexStt = 0;
  EXPECT_FLOAT_EQ(hero->GetCheckDisTarget(hx + 3, 0).x, rightFar + r + 2);
  // Within 2 units of the left bound, an enemy from the left is sent to the right side.
  maths->pointBoundary_Lerp_A8->transform().SetPosition({lerpFar - 2, 0});
  maths->indexStt = 0;
  EXPECT_FLOAT_EQ(hero->GetCheckDisTarget(hx - 3, 0).x, rightFar + r + 2);
  // Now both sides are tight, with 2 units on the left and 1.5 on the right. An enemy from the
  // right is still sent left, so only the bound on its own side is looked at and the other side is
  // not checked again.
  maths->pointBoundary_Right_A8->transform().SetPosition({rightFar + 1.5f, 0});
  maths->indexStt = 0;
  EXPECT_FLOAT_EQ(hero->GetCheckDisTarget(hx + 3, 0).x, lerpFar - r - 2);
  // The chosen point is also kept on the hero, not only returned.
  EXPECT_EQ(hero->pointTargetChoose.x, lerpFar - r - 2);
}

}  // namespace
