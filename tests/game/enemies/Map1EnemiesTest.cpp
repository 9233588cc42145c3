// What the map-1 enemies share and where they differ, as tables over the classes: the controllers
// play every state the code names and end the states it waits for with their events; the hit
// reactions (protected states, the state a stagger resumes with, whether blows during a stagger
// count, the hit and death sounds); the health bar of every enemy template shows the health left;
// a hero above the enemies' blocking bodies never comes to rest on them.
#include <algorithm>
#include <map>

#include "EnemyFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/UIImage.h"
#include "game/battle/results/HeathCanvas.h"
#include "game/enemies/common/MoveTargetPlayer.h"
#include "game/enemies/map1/EnemyA2.h"
#include "game/enemies/map1/EnemyA3.h"
#include "game/enemies/map1/EnemyA4.h"
#include "game/enemies/map1/EnemyA5.h"
#include "game/enemies/map1/EnemyA6.h"
#include "game/enemies/map1/EnemyA7.h"

namespace enemytest {
namespace {

class Map1EnemiesTest : public EnemyTest {
 protected:
  game::EnemyStateMachine* Machine(GameObject* e) { return e->GetComponent<game::EnemyStateMachine>(); }
};

struct ControllerCase {
  const char* tag;
  /// Every "Index" value the class sets, with the state it must play.
  std::map<int, std::string> states;
  /// The states the code waits on, with the event that must end their clip.
  std::map<std::string, std::string> endsWith;
};

TEST_F(Map1EnemiesTest, ControllersPlayEveryStateTheCodeNamesAndEndTheStatesItWaitsFor) {
  // clang-format off
  const ControllerCase cases[] = {
      {"EnemyA1",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {-11, "kich2"}, {3, "punch"}, {-4, "kich"}, {4, "hit"},
        {-10, "hit2"}, {5, "die1"}, {-1, "die2"}, {-2, "die3"}, {-5, "die_punch"}, {-8, "die_sword"},
        {-6, "die_chuy"}, {-7, "die_gay"}, {-9, "die_hammer"}},
       {{"kich2", "CompleteState"}, {"punch", "CompleteState"}, {"kich", "CompleteState"}}},
      {"EnemyA2",
       {{0, "idle"}, {1, "idle"}, {2, "fast_walk"}, {-2, "hulk"}, {-1, "hulk_end"}, {3, "attack1"},
        {6, "attack2"}, {-6, "attack3"}, {4, "hit"}, {-10, "hit2"}, {5, "die"}, {-5, "die_punch"},
        {-7, "die_sword"}, {-11, "die_chuy"}, {-8, "die_gay"}, {-9, "die_hammer"}},
       {{"attack1", "CompleteState"}, {"attack2", "CompleteState"}, {"attack3", "CompleteState"}}},
      {"EnemyA3",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {3, "attack"}, {-2, "attack2"}, {-1, "pose1"}, {4, "hit"},
        {-10, "hit2"}, {5, "die1"}, {-4, "die2"}, {-5, "die3"}, {-6, "die_punch"}, {-8, "die_sword"},
        {-11, "die_chuy"}, {-9, "die_gay"}, {-7, "die_hammer"}},
       {{"attack", "CompleteState"}, {"attack2", "CompleteState"}, {"pose1", "CompleteState"}}},
      {"EnemyA4",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {3, "atk1"}, {-3, "atk2"}, {-1, "bien_mat"}, {-2, "xuat_hien"},
        {4, "hit"}, {-10, "hit2"}, {5, "die"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}}},
      {"EnemyA5",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {3, "shot"}, {7, "reload"}, {-16, "appear"}, {4, "hit"},
        {-10, "hit2"}, {5, "die1"}, {6, "die2"}, {-6, "die3"}, {-11, "die_punch"}, {-13, "die_sword"},
        {-15, "die_chuy"}, {-14, "die_gay"}, {-12, "die_hammer"}},
       {{"reload", "ThayDan_Xong"}, {"appear", "End_Xuat_Hien"}}},
      {"EnemyA6",
       {{0, "idle"}, {1, "idle"}, {2, "run2"}, {3, "attack"}, {4, "hit"}, {-10, "hit2"}, {5, "die"}},
       {}},
      {"EnemyA7",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {3, "atk1"}, {7, "atk2"}, {-7, "atk3"}, {6, "atk4"}, {4, "hit"},
        {-10, "hit2"}, {5, "die"}, {-11, "die_punch"}, {-13, "die_sword"}, {-15, "die_chuy"}, {-14, "die_gay"},
        {-12, "die_hammer"}},
       {{"atk1", "CompleteState"}, {"atk2", "CompleteState"}, {"atk3", "CompleteState"}, {"atk4", "CompleteState"}}},
      {"EnemyA8",
       {{0, "idle"}, {1, "idle"}, {2, "run"}, {3, "throw"}, {6, "attack"}, {4, "hit"}, {-10, "hit2"}, {5, "die1"},
        {-1, "die2"}, {-2, "die3"}},
       {{"throw", "CompleteState"}, {"attack", "CompleteState"}}},
      {"EnemyA9",
       {{3, "idle"}, {1, "Walk"}, {4, "atk_1_dao_normal"}, {-4, "atk1_moc_normal"}, {-5, "atk1_crazy_1"},
        {-6, "atk1_crazy_2"}, {-7, "atk1_crazy_3"}, {5, "hook"}, {2, "Run_atk3_normal2"}, {-2, "Run_atk3_crazy"},
        {6, "roar1"}, {7, "roar2"}, {9, "hit"}, {8, "die"}, {-11, "die_punch"}, {-13, "die_sword"},
        {-15, "die_chuy"}, {-14, "die_gay"}, {-12, "die_hammer"}},
       {{"atk_1_dao_normal", "CompleteState"}, {"atk1_moc_normal", "CompleteState"},
        {"atk1_crazy_1", "CompleteState"}, {"atk1_crazy_2", "CompleteState"}, {"atk1_crazy_3", "CompleteState"}}},
      {"EnemyA10",
       {{2, "idle"}, {3, "run"}, {1, "atk1"}, {9, "atk2"}, {10, "atk3"}, {6, "atk4"}, {7, "lunge"}, {8, "atk5"},
        {11, "vanish"}, {12, "appear"}, {4, "hit"}, {5, "die"}},
       {}},
  };
  // clang-format on
  for (const ControllerCase& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* e = Spawn(c.tag, 8);
    engine::Animator& anim = *Machine(e)->anim;
    EXPECT_NO_THROW(anim.CheckEvents());  // every event of every clip finds its receiver
    const engine::AnimatorController& ctrl = *anim.controller();
    for (const auto& [index, state] : c.states) {
      SCOPED_TRACE(index);
      anim.Play("idle", 0);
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
  // The gunner's shot clip fires as it starts: the reload that follows the window may cut it.
  GameObject* gunner = Spawn("EnemyA5", 8);
  const auto& ctrl = *Machine(gunner)->anim->controller();
  const auto& shot = ctrl.clips[ctrl.states[ctrl.FindState("shot")].clip];
  ASSERT_EQ(shot.events.size(), 1u);
  EXPECT_EQ(shot.events[0].method, "SetKnife");
  EXPECT_FLOAT_EQ(shot.events[0].time, 0);
}

struct ReactionCase {
  const char* tag;
  /// The states in which a blow only pushes the enemy back.
  std::vector<std::string> protectedStates;
  /// The running state, in which a blow only flinches it.
  const char* runState;
  /// The state a stagger resumes with; 0 for the state it had.
  int resumeState;
  /// Blows during a stagger count towards the heavy one.
  bool countDuringStagger;
  const char* hitSound;  // "" for none
  const char* dieSound;
};

TEST_F(Map1EnemiesTest, HitReactionsDifferByClass) {
  const ReactionCase cases[] = {
      {"EnemyA1", {"kich2", "punch", "kich"}, "run", 2, false, "A1_hit", "A1_die"},
      {"EnemyA2", {"attack1", "attack2", "attack3"}, "fast_walk", 1, true, "", "A2_die"},
      {"EnemyA3", {"attack", "attack2", "pose1"}, "run", 2, true, "", ""},
      {"EnemyA4", {"atk1", "atk2", "xuat_hien"}, "run", 2, true, "", "A4_Die"},
      {"EnemyA5", {}, "run", 0, true, "", "A5_Die"},
      {"EnemyA6", {}, "run2", 0, true, "", "A6_Die"},
      {"EnemyA7", {"atk1", "atk2", "atk3", "atk4"}, "run", 2, true, "", "A7_Die"},
      {"EnemyA8", {}, "run", 2, true, "", "A8_Die"},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.tag);
    GameObject* e = Spawn(c.tag, 1.5f, 3);
    auto* m = Machine(e);
    auto* dispatcher = e->GetComponent<game::ManagerStateEnemy>();
    Frames(2);
    // Out of the phases in which blows cause nothing: the charge, the entry.
    if (auto* a2 = e->GetComponent<game::EnemyA2>()) a2->SetDisHulk();
    if (auto* a5 = e->GetComponent<game::EnemyA5>()) a5->Delay_X();
    Frames(40);
    FramesUntil([&] {
      auto* a5 = e->GetComponent<game::EnemyA5>();
      auto* thrower = e->GetComponent<game::ThrowerStateMachine>();
      return (!a5 || !a5->isMove_First) && (!thrower || !thrower->isMove_First);
    });
    m->indexState = 3;  // a state none resumes with by itself

    for (const std::string& state : c.protectedStates) {
      SCOPED_TRACE(state);
      m->anim->Play(state, 0);
      float x = e->transform().position().x;
      dispatcher->HitAttack(0);
      EXPECT_FALSE(m->isHit);
      EXPECT_EQ(m->countAttack, 0);
      EXPECT_TRUE(m->isMoveHit);
      Frames(3);
      EXPECT_NE(e->transform().position().x, x);
      FramesUntil([&] { return !m->isMoveHit; });
    }

    m->anim->Play("idle", 0);
    Sounds();
    dispatcher->HitAttack(0);
    EXPECT_TRUE(m->isHit);
    EXPECT_EQ(m->countAttack, 1);
    std::vector<std::string> heard = Sounds();
    EXPECT_EQ(heard, *c.hitSound ? std::vector<std::string>{c.hitSound} : std::vector<std::string>{});
    dispatcher->HitAttack(0);  // during the stagger
    EXPECT_EQ(m->countAttack, c.countDuringStagger ? 2 : 1);
    Frames(1);
    EXPECT_EQ(m->anim->GetInteger("Index"), 4);
    FramesUntil([&] { return !m->isHit; });
    EXPECT_EQ(m->indexState, c.resumeState ? c.resumeState : 3);

    m->anim->Play(c.runState, 0);
    dispatcher->HitAttack(1);
    EXPECT_FALSE(m->isHit);
    EXPECT_TRUE(m->isMoveSpone);

    Sounds();
    auto* heath = e->GetComponent<game::HeathEnemy>();
    heath->isLock_BienMat = true;  // the vanishing fighter takes the blow
    heath->heathCurent = 1;
    heath->SetHeathEnemy(1, false, 0, 0, false);
    EXPECT_TRUE(m->isDie);
    heard = Sounds();
    EXPECT_EQ(heard, *c.dieSound ? std::vector<std::string>{c.dieSound} : std::vector<std::string>{});
    FramesUntil([&] { return !e->activeSelf(); }, 200);
  }
}

TEST_F(Map1EnemiesTest, EveryEnemyBarShowsTheHealthLeft) {
  for (const char* tag : kMap1Tags) {
    SCOPED_TRACE(tag);
    GameObject* e = Spawn(tag, 8, 1);  // 200 health for the built types
    auto* heath = e->GetComponent<game::HeathEnemy>();
    ASSERT_NE(heath->igHeath, nullptr);
    ASSERT_NE(heath->heathCanvas, nullptr);
    // The fill is drawn inside the bar that a hit shows.
    engine::GameObject* bar = heath->heathCanvas->objCanvasHeath.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(&heath->igHeath->gameObject() == bar || heath->igHeath->transform().IsChildOf(bar->transform()));
    EXPECT_NE(heath->igHeath->GetComponent<engine::Renderer>(), nullptr);
    EXPECT_EQ(heath->igHeath->type, engine::UIImage::Type::Filled);
    EXPECT_FALSE(bar->activeSelf());
    heath->isLock_BienMat = true;  // the vanishing fighter takes this blow
    heath->SetHeathEnemy(1, false, 0, 0, false);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_NEAR(heath->igHeath->fillAmount(), heath->heathCurent / heath->valueMax, 1e-5);
    EXPECT_LT(heath->igHeath->fillAmount(), 1);
    // Back in the pool, the bar is full again for the next life.
    e->SetActive(false);
    EXPECT_FLOAT_EQ(heath->igHeath->fillAmount(), 1);
  }
}

TEST_F(Map1EnemiesTest, AHeroAboveTheEnemiesNeverComesToRestOnTheirBlockingBodies) {
  // The hero's highest rise (a jump, then an air attack's kick) takes its feet about ten units up.
  // Coming down there over one enemy, or over two standing side by side (which would hold it up
  // between them), it ends on the floor beside them.
  struct Case {
    std::vector<float> enemyX;
    float heroX;
  };
  for (const Case& c : {Case{{3}, 3}, Case{{3, 3.95f}, 3.475f}}) {
    SCOPED_TRACE(::testing::Message() << c.enemyX.size() << " enemies");
    std::vector<GameObject*> enemies;
    for (float x : c.enemyX) {
      enemies.push_back(SpawnA1(x));
      Machine(enemies.back())->SetEnabled(false);  // they stand where they are
    }
    hero->transform().SetPosition({c.heroX, 10, 0});
    player->rb->SetVelocity({0, 0});
    Frames(180);
    EXPECT_LT(hero->transform().position().y, 0.5f);
    EXPECT_TRUE(player->isGrounded);
    for (GameObject* e : enemies) {
      Machine(e)->SetEnabled(true);
      e->SetActive(false);
    }
    hero->transform().SetPosition({0, 0.05f, 0});
    Frames(2);
  }
}

}  // namespace
}  // namespace enemytest
