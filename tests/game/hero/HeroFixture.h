#pragma once
// A small arena for the hero: a floor on the layer "Ground" with its top at y = 0, the battle's
// control hub (its ground marker at the floor's top), optionally the battle canvas, and the hero
// made from the real template "Prefab/Player" with its real animation controller and clips. Frames
// are fixed (60 a second unless a test says otherwise) and the random generator is seeded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/PlayerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/hero/FieldOfView.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/hero/SetKeyPlayer.h"
#include "game/menu/ManagerMenu.h"

namespace herotest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

/// Records the states the hero's animator passes through (one entry per change, read each frame).
struct StateLog {
  std::vector<std::string> states;
  void Note(const std::string& s) {
    if (states.empty() || states.back() != s) states.push_back(s);
  }
  /// Only the states whose name starts with `prefix`.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& s : states)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }
};

class HeroTest : public ::testing::Test {
 protected:
  engine::World world{11};
  float frame = 1.f / 60;
  GameObject* floor = nullptr;
  game::GameController* controller = nullptr;
  game::Player* hero = nullptr;
  StateLog log;

  void SetUp() override {
    engine::Prefs::Global().DeleteAll();
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("HpUpgrade", 1);
    prefs.SetInt("AtkUpgrade", 1);
    prefs.SetInt("DefUpgrade", 1);
    prefs.SetInt("SpeedUpgrade", 1);
    prefs.SetInt("LevelHero", 9);  // the second skill is open
    game::ManagerMenu::typeMode = 0;
    game::ManagerMenu::itemDef = game::ManagerMenu::itemHp = game::ManagerMenu::itemAtk = 0;
    game::SetKeyPlayer::indexJump = 0;
    content::RegisterHeroTemplate(world);
    floor = world.CreateObject("Floor");
    floor->layer = engine::Physics::NameToLayer("Ground");
    floor->tag = "Ground";
    floor->transform().SetPosition({0, -0.5f});
    floor->AddComponent<engine::BoxCollider2D>(Vec2{200, 1});
    GameObject* hub = world.CreateObject("GameController");
    controller = hub->AddComponent<game::GameController>();
    controller->box_Ground = world.CreateObject("box_Ground");
  }

  /// The hero from its template, standing at `x` on the floor, past its entrance.
  game::Player* Spawn(float x = 0, bool skipEntrance = true) {
    GameObject* obj = world.Instantiate("Prefab/Player", Vec3{x, 0.05f, 0});
    hero = obj->GetComponent<game::Player>();
    if (skipEntrance) Run(1.2f);
    return hero;
  }

  engine::Animator& anim() { return *hero->animPlayer; }
  std::string State() { return anim().GetCurrentStateName(); }

  /// One frame of `frame` seconds of real time; the animator's state is logged.
  void Frame() {
    world.Tick(frame);
    if (hero && hero->animPlayer) log.Note(State());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Frames for `seconds` of real time.
  void Run(float seconds) { Frames(static_cast<int>(seconds / frame + 0.5f)); }
  /// Frames until `done` holds (at most `limit` seconds of real time); false when it never did.
  template <class F>
  bool RunUntil(F done, float limit = 5) {
    for (int i = 0; i < static_cast<int>(limit / frame); ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  void Key(engine::KeyCode key, bool down) { engine::Input::Inject(key, down); }

  /// A finishable or plain enemy: a root with its health and dispatcher, and a hurt box child on the
  /// layer "Enemy" (with a body of its own so that it stays where it is put).
  game::HeathEnemy* Enemy(float x, bool finishable = false, const std::string& name = "Enemy") {
    GameObject* root = world.CreateObject(name);
    root->transform().SetPosition({x, 0});
    auto* state = root->AddComponent<game::ManagerStateEnemy>();
    state->isKetLieu = finishable;
    auto* health = root->AddComponent<game::HeathEnemy>();
    health->managerStateEnemy = state;
    health->parrentEnemy = root;
    health->heathCurent = 1e6f;
    GameObject* hurt = world.CreateObject("HurtBox", root);
    hurt->transform().SetLocalPosition({0, 1});
    hurt->layer = engine::Physics::NameToLayer("Enemy");
    hurt->AddComponent<engine::Rigidbody2D>(engine::RigidbodyType2D::Kinematic);
    hurt->AddComponent<engine::BoxCollider2D>(Vec2{0.8f, 1.8f}, Vec2{}, true);
    hurt->AddComponent<game::ReciveAttack>()->heathEnemy = health;
    return health;
  }
};

}  // namespace herotest
