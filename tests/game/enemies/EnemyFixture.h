#pragma once
// A small battle for the enemy tests: the wave director, the battle canvas (not started: it would
// create the hero itself), the battle maths, the control hub, the tag pool with EnemyA1, a floor, the
// hero from its template at the origin, and frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/GamePlay.h"
#include "content/templates/EnemyA1.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/EnemyScript.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/map1/EnemyA1.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace enemytest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.f / 60;

/// An enemy script that writes down every call the dispatcher forwards.
class RecordingEnemy : public game::EnemyScript {
 public:
  std::vector<std::string> calls;
  /// Called with each call as it is written down.
  std::function<void(const std::string&)> onCall;
  using EnemyScript::Die;
  using EnemyScript::SetAnimAttack;
  using EnemyScript::SetAnimRun;
  void CompleteState() override { Note("CompleteState"); }
  void SetAnimIdle() override { Note("SetAnimIdle"); }
  void SetAnimRun() override { Note("SetAnimRun"); }
  void SetAnimRun(int type) override { Note("SetAnimRun " + std::to_string(type)); }
  void SetAnimAttack() override { Note("SetAnimAttack"); }
  void SetAnimAttack(bool enb) override { Note(std::string("SetAnimAttack ") + (enb ? "true" : "false")); }
  void SetAnimHit() override { Note("SetAnimHit"); }
  void SetMoveHit(float timeDelay) override { Note("SetMoveHit " + std::to_string(timeDelay).substr(0, 3)); }
  void HitAttack(int type) override { Note("HitAttack " + std::to_string(type)); }
  void Die(int type) override { Note("Die " + std::to_string(type)); }
  void Die() override { Note("Die"); }
  void Dodon() override { Note("Dodon"); }
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

 private:
  void Note(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class EnemyTest : public ::testing::Test {
 protected:
  EnemyTest() {
    engine::Prefs::Global().DeleteAll();
    game::ManagerMenu::typeMode = 0;

    GameObject* battle = world.CreateObject("Battle");
    maths = battle->AddComponent<game::ManagerMaths>();
    maths->speedMoveHit = 0.05f;
    maths->timerMoveHit = 0.15f;
    canvas = battle->AddComponent<game::ManagerCanvas>();
    canvas->SetEnabled(false);  // its start would create the hero of the real battle
    wave = battle->AddComponent<game::ManagerWave>();
    wave->SetEnabled(false);  // its start would look for a level
    park = world.CreateObject("point_Spawn_Enemy_Camera_Lerp");
    park->transform().SetPosition({-20, 0, 0});
    wave->point_Spawn_Enemy_Camera_Lerp = park;
    for (int r = 0; r < 4; ++r)
      canvas->dA1.Level.push_back({100.f + 100 * r, 10.f + r, 2.f + r, 1.f + r, 0.5f + r});
    wave->survival_mod.Level.push_back({"A1", 1, 77, 7});
    wave->survival_mod.Level.push_back({"A1", 1, 88, 8});

    GameObject* poolObject = world.CreateObject("ObjectPooler");
    pool = poolObject->AddComponent<game::ObjectPooler>();
    content::RegisterEnemyA1(world);
    pool->itemsToPool.push_back({0, content::PoolTemplate("EnemyA1"), "EnemyA1", true});

    // The floor, and the control hub whose ground marker the hero measures its height from.
    GameObject* floor = world.CreateObject("Floor");
    floor->layer = engine::Physics::NameToLayer("Ground");
    floor->tag = "Ground";
    floor->transform().SetPosition({0, -0.5f});
    floor->AddComponent<engine::BoxCollider2D>(Vec2{200, 1});
    controller = battle->AddComponent<game::GameController>();
    controller->box_Ground = world.CreateObject("box_Ground");

    // The hero from its own template, standing at the origin past its entrance, hit for exactly
    // what the enemies deal (no defence, absorb or reflection).
    content::RegisterHeroTemplate(world);
    hero = world.Instantiate("Prefab/Player", Vec3{0, 0.05f, 0});
    player = hero->GetComponent<game::Player>();
    heathPlayer = player->heathPlayer.get();
    Frames(70);
    player->defaultDame = 30;
    player->defaultCrit = 1;
    player->dPlayer.LevelPlayer.clear();
    for (int k = 0; k < 5; ++k) player->dPlayer.LevelPlayer.push_back({100, 40.f + k, 1, 1, 1, 1, 0});
    heathPlayer->heath = heathPlayer->valueMax = heathPlayer->heathDefault = 100000;
    heathPlayer->defPlayer = heathPlayer->hapThu_Nhan_Player = heathPlayer->giamSatThuong = 0;
    heathPlayer->phanHoi_VongCo_Player = 0;
  }
  ~EnemyTest() override { game::ManagerMenu::typeMode = 0; }

  GameObject* Point(const std::string& name, GameObject* parent, Vec3 local) {
    GameObject* o = world.CreateObject(name, parent);
    o->transform().SetLocalPosition(local);
    return o;
  }

  /// What the spawner does: takes an EnemyA1 from the pool, gives it row `row`, places and shows it.
  GameObject* SpawnA1(float x, int row = 0) {
    GameObject* e = pool->GetPooledObject("EnemyA1");
    e->GetComponent<game::EnemyA1>()->SetData(row);
    e->transform().SetPosition({x, 0, 0});
    e->SetActive(true);
    return e;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  /// Frames until `done` holds, at most `limit`; returns the frames run.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    int n = 0;
    while (!done() && n < limit) {
      world.Tick(kFrame);
      ++n;
    }
    return n;
  }

  engine::World world;
  game::ManagerMaths* maths = nullptr;
  game::ManagerCanvas* canvas = nullptr;
  game::ManagerWave* wave = nullptr;
  game::ObjectPooler* pool = nullptr;
  GameObject* park = nullptr;
  game::GameController* controller = nullptr;
  GameObject* hero = nullptr;
  game::Player* player = nullptr;
  game::HeathPlayer* heathPlayer = nullptr;
  /// The hero's anchors: where melee enemies stop.
  float AnchorX() const { return player->transAttackRight->transform().position().x; }
  /// Damage the hero has taken since the start.
  float HeroLoss() const { return 100000 - heathPlayer->heath; }
};

}  // namespace enemytest
