// What the map-2 enemies share and where they differ, as tables over the classes: the controllers
// play every state the code names and end the states it waits for with their events; the map-2 hit
// reactions (protected states, flinching states, the stagger poses, the sounds); the health bar of
// every template shows the health left.
#include <functional>
#include <map>

#include "Map2Fixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/map2/EnemyC1.h"
#include "game/enemies/map2/EnemyC2.h"

namespace enemytest {
namespace {

class Map2EnemiesTest : public Map2Test {
 protected:
  game::EnemyStateMachine* Machine(GameObject* e) { return e->GetComponent<game::EnemyStateMachine>(); }
  /// Spawns and waits until the enemy's entry is over and blows cause reactions.
  GameObject* SpawnReady(const std::string& tag, float x, int row) {
    GameObject* e = Spawn(tag, x, row);
    if (auto* c1 = e->GetComponent<game::EnemyC1>()) FramesUntil([&] { return !c1->xuatHien_1; }, 200);
    // The flashing fighter's first flash is over.
    if (auto* c2 = e->GetComponent<game::EnemyC2>()) {
      Frames(8);
      FramesUntil([&] { return !c2->isFlash; }, 200);
    }
    Frames(2);
    return e;
  }
  /// Spawns beside the hero and waits until the enemy attacks, its mover at rest.
  GameObject* SpawnAttacking(const std::string& tag, float x, int row) {
    GameObject* e = SpawnReady(tag, x, row);
    FramesUntil([&] { return Machine(e)->InAttackState(); }, 300);
    EXPECT_TRUE(Machine(e)->InAttackState());
    return e;
  }
};

struct ControllerCase {
  const char* tag;
  /// Every "Index" value the class sets, with the state it must play.
  std::map<int, std::string> states;
  /// The states the code waits on, with the event that must end their clip.
  std::map<std::string, std::string> endsWith;
};

TEST_F(Map2EnemiesTest, ControllersPlayEveryStateTheCodeNamesAndEndTheStatesItWaitsFor) {
  // clang-format off
  const ControllerCase cases[] = {
      {"EnemyC1",
       {{0, "idle"}, {1, "attack1"}, {2, "attack2"}, {3, "attack3"}, {4, "land"}, {5, "idle"}, {6, "run"},
        {7, "walk"}, {8, "hit2"}, {9, "hit"}, {10, "die1"}, {11, "die2"}, {-12, "die_punch"},
        {-14, "die_sword"}, {-13, "die_chuy"}, {-11, "die_gay"}, {-15, "die_hammer"}},
       {{"attack1", "CompleteState"}, {"attack2", "CompleteState"}, {"attack3", "CompleteState"}}},
      {"EnemyC6",
       {{0, "idle"}, {1, "atk1"}, {2, "atk2"}, {3, "atk3"}, {5, "run"}, {-5, "walk"}, {6, "idle"}, {7, "hit"},
        {8, "hit2"}, {9, "die1"}, {10, "die2"}, {11, "appear"}, {-12, "die_punch"}, {-14, "die_sword"},
        {-13, "die_chuy"}, {-11, "die_gay"}, {-15, "die_hammer"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}, {"atk3", "CompleteState"}, {"appear", "XuatHien"}}},
      {"EnemyC8",
       {{0, "hulk"}, {1, "atk1"}, {2, "atk2"}, {3, "atk3"}, {4, "idle"}, {5, "walk"}, {8, "run"}, {6, "hulk_end"},
        {9, "hit2"}, {10, "hit"}, {11, "die1"}, {12, "die2"}, {-12, "die_punch"}, {-14, "die_sword"},
        {-13, "die_chuy"}, {-11, "die_gay"}, {-15, "die_hammer"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}, {"atk3", "CompleteState"}, {"hulk_end", "End_Hulk"}}},
      {"EnemyC9",
       {{0, "idle"}, {8, "idle"}, {9, "walk"}, {1, "stomp"}, {2, "atk_tail"}, {5, "atk_fire"}, {4, "atk_walk"},
        {3, "jump"}, {-3, "land"}, {6, "hit"}, {7, "hit2"}, {-11, "die"}},
       {{"stomp", "CompleteState"}, {"atk_tail", "CompleteState"}, {"atk_fire", "CompleteState"},
        {"atk_walk", "CompleteState"}}},
      {"EnemyC10",
       {{0, "idle"}, {15, "idle"}, {14, "walk"}, {1, "strike1"}, {2, "strike2"}, {3, "strike2b"}, {4, "strike3"},
        {13, "flash"}, {5, "swing1"}, {16, "swing2"}, {17, "swing3"}, {9, "bigswing"}, {6, "jump"}, {7, "land"},
        {11, "hit"}, {-11, "die"}},
       {{"strike1", "CompleteState"}, {"strike2", "CompleteState"}, {"strike2b", "CompleteState"},
        {"strike3", "CompleteState"}, {"bigswing", "CompleteState"}}},
      {"EnemyC2",
       {{0, "idle"}, {1, "atk1"}, {2, "atk2"}, {3, "atk3"}, {4, "attack_run1"}, {5, "attack_run2"},
        {6, "run_start"}, {7, "idle"}, {8, "run"}, {9, "walk"}, {10, "hit"}, {11, "hit2"}, {12, "flash"},
        {13, "die1"}, {14, "die2"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}, {"atk3", "CompleteState"},
        {"attack_run1", "CompleteState"}, {"attack_run2", "CompleteState"}, {"run_start", "Anim_Run"}}},
      {"EnemyC3",
       {{0, "idle"}, {1, "atk1"}, {2, "atk2"}, {3, "atk3"}, {4, "atk_run"}, {5, "idle"}, {6, "run"},
        {7, "walk"}, {8, "turn_run"}, {9, "hit"}, {10, "hit2"}, {11, "block"}, {12, "die1"}, {13, "die2"},
        {-12, "die_punch"}, {-14, "die_sword"}, {-13, "die_chuy"}, {-11, "die_gay"}, {-15, "die_hammer"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}, {"atk3", "CompleteState"},
        {"atk_run", "CompleteState"}, {"block", "CompleteState"}}},
      {"EnemyC4", {{0, "idle_fly"}, {1, "shoot"}, {2, "fly_move"}, {3, "idle_fly"}, {4, "die"}},
       {{"shoot", "CompleteState"}}},
      {"EnemyC7", {{0, "idle_fly"}, {1, "shoot"}, {2, "fly_move"}, {3, "idle_fly"}, {4, "die"}},
       {{"shoot", "CompleteState"}}},
      {"EnemyC5",
       {{0, "idle"}, {1, "run_attack"}, {3, "run"}, {4, "stop"}, {5, "shot"}, {6, "run_cross"}, {7, "die"}},
       {}},
  };
  // clang-format on
  for (const ControllerCase& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* e = SpawnReady(c.tag, 8, 0);
    engine::Animator& anim = *e->GetComponentInChildren<engine::Animator>(true);
    EXPECT_NO_THROW(anim.CheckEvents());  // every event of every clip finds its receiver
    const engine::AnimatorController& ctrl = *anim.controller();
    for (const auto& [index, state] : c.states) {
      SCOPED_TRACE(index);
      anim.Play(ctrl.states[0].name, 0);
      anim.SetInteger("Index", index);
      anim.Advance(0.001f);
      EXPECT_EQ(anim.GetCurrentStateName(), state);
    }
    for (const auto& [state, method] : c.endsWith) {
      SCOPED_TRACE(state);
      int s = ctrl.FindState(state);
      ASSERT_GE(s, 0);
      const engine::AnimationClip& clip = ctrl.clips[ctrl.states[s].clip];
      ASSERT_FALSE(clip.events.empty());
      EXPECT_EQ(clip.events.back().method, method);
      EXPECT_FLOAT_EQ(clip.events.back().time, clip.length);
    }
    e->SetActive(false);
  }
}

struct ReactionCase {
  const char* tag;
  /// The states in which a blow only pushes the enemy back.
  std::vector<std::string> protectedStates;
  /// The light and the heavy stagger's "Index".
  int light, heavy;
  /// A stagger also stops the idle timer.
  bool stopsIdle;
  const char* dieSound;
};

TEST_F(Map2EnemiesTest, HitReactionsDifferByClass) {
  const ReactionCase cases[] = {
      {"EnemyC1", {"attack1", "attack2", "attack3"}, 9, 8, true, "C1_die"},
      {"EnemyC6", {"atk1", "atk2", "atk3"}, 7, 8, false, "C6_Die"},
      {"EnemyC8", {"atk1", "atk2", "atk3"}, 10, 9, false, "C8_die"},
      {"EnemyC2", {"atk1", "atk2", "atk3", "attack_run1", "attack_run2"}, 10, 11, false, "C2_die"},
      {"EnemyC3", {"atk1", "atk2", "atk3", "atk_run"}, 9, 10, false, "A1_die"},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* e = SpawnAttacking(c.tag, 1.5f, 3);
    auto* m = Machine(e);
    auto* heath = e->GetComponent<game::HeathEnemy>();
    heath->doDon = false;  // the blocker takes every blow here
    auto* dispatcher = e->GetComponent<game::ManagerStateEnemy>();
    for (const std::string& state : c.protectedStates) {
      SCOPED_TRACE(state);
      m->anim->Play(state, 0);
      float x = e->transform().position().x;
      dispatcher->HitAttack(0);
      EXPECT_FALSE(m->isHit);
      EXPECT_EQ(m->countAttack, 0);
      Frames(3);
      EXPECT_NE(e->transform().position().x, x);
      FramesUntil([&] { return !m->isMoveHit; });
    }
    // Light, light, heavy; the hit sound each time; a blow during a stagger does nothing.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      m->anim->Play("idle", 0);
      m->idleEnemy->SetEnabled(true);
      Sounds();
      dispatcher->HitAttack(0);
      EXPECT_EQ(Sounds(), std::vector<std::string>{"A1_hit"});
      EXPECT_TRUE(m->isHit);
      EXPECT_EQ(m->idleEnemy->enabled(), !c.stopsIdle);
      dispatcher->HitAttack(0);
      EXPECT_EQ(Sounds(), std::vector<std::string>{});
      EXPECT_EQ(Index(*m), k < 2 ? c.light : c.heavy);
      FramesUntil([&] { return !m->isHit; });
      EXPECT_EQ(m->indexState, 2);
    }
    for (const char* move : {"walk", "run"}) {
      m->anim->Play(move, 0);
      dispatcher->HitAttack(0);
      EXPECT_FALSE(m->isTimeHit) << move;
      EXPECT_TRUE(m->isMoveSpone) << move;
      FramesUntil([&] { return !m->isMoveSpone; });
      m->isHit = false;
    }
    Sounds();
    m->heathEnemy->heathCurent = 1;
    Hit(*m);
    EXPECT_EQ(Sounds(), std::vector<std::string>{c.dieSound});
    FramesUntil([&] { return !e->activeSelf(); }, 300);
  }
}

TEST_F(Map2EnemiesTest, EveryEnemyBarShowsTheHealthLeft) {
  for (const char* tag : kMap2Tags) {
    SCOPED_TRACE(tag);
    GameObject* e = Spawn(tag, 8, 1);
    auto* heath = e->GetComponent<game::HeathEnemy>();
    ASSERT_NE(heath->igHeath, nullptr);
    ASSERT_NE(heath->heathCanvas, nullptr);
    engine::GameObject* bar = heath->heathCanvas->objCanvasHeath.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    heath->doDon = false;  // the blocker takes this blow
    heath->SetHeathEnemy(1, false, 0, 0, false);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NEAR(heath->igHeath->fillAmount(), heath->heathCurent / heath->valueMax, 1e-5);
    EXPECT_LT(heath->igHeath->fillAmount(), 1);
    e->SetActive(false);
    EXPECT_FLOAT_EQ(heath->igHeath->fillAmount(), 1);
  }
}

}  // namespace
}  // namespace enemytest
