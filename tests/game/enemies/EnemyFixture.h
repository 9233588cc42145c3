#pragma once
// A small battle for the enemy tests: the wave director, the battle canvas (not started: it would
// create the hero itself), the battle maths with the map-1 shot and explosion rings, the camera
// boundaries and appear points, the sound facade, the control hub, the tag pool with the map-1
// enemies, a floor, the hero from its template at the origin, and frames of exactly 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/scenes/GamePlay.h"
#include "content/templates/Enemies.h"
#include "content/templates/EnemyA1.h"
#include "content/templates/Map1Shots.h"
#include "content/templates/PlayerTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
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
#include "game/services/MusicManager.h"

namespace enemytest {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kFrame = 1.f / 60;
/// The pool tags of map 1.
constexpr const char* kMap1Tags[] = {"EnemyA1", "EnemyA2", "EnemyA3", "EnemyA4", "EnemyA5",
                                     "EnemyA6", "EnemyA7", "EnemyA8", "EnemyA9", "EnemyA10"};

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

    // Rows r = 0..3 of the other map-1 tables: health 100 (r + 1), damage 10 + r, speed 2 + r, attack
    // wait 1 + r, stagger wait 0.5 + r.
    for (int r = 0; r < 4; ++r) {
      game::EnemyInfo row{100.f + 100 * r, 10.f + r, 2.f + r, 1.f + r, 0.5f + r};
      for (auto* table : {&canvas->dA2.Level, &canvas->dA3.Level, &canvas->dA4.Level}) table->push_back(row);
      canvas->dA5.Level.push_back({100.f + 100 * r, 10.f + r, 2.f + r, 0, 0});
      canvas->dA6.Level.push_back({100.f + 100 * r, 10.f + r, 2.f + r});
      // The types still played by stand-ins read their health only.
      canvas->dA7.Level.emplace_back().hp = 100.f + 100 * r;
      canvas->dA8.Level.emplace_back().hp = 100.f + 100 * r;
      canvas->dA9.Level.emplace_back().hp = 100.f + 100 * r;
      canvas->dA10.Level.emplace_back().hp = 100.f + 100 * r;
    }
    // The camera's boundaries, the arena's bounds and the appear points, as the battle scene has them
    // around its first area.
    wave->PointBoundaryLerp_Camera = Point("PointBoundaryLerp_Camera", nullptr, {-11.5f, 0, 0});
    wave->PointBoundaryRight_Camera = Point("PointBoundaryRight_Camera", nullptr, {11.5f, 0, 0});
    maths->pointBoundary_Lerp_A8 = Point("pointBoundary_Lerp_A8", nullptr, {-20, 0, 0});
    maths->pointBoundary_Right_A8 = Point("pointBoundary_Right_A8", nullptr, {20, 0, 0});
    game::ObjRef* appear[] = {&maths->tras_XH_C6_1, &maths->tras_XH_C6_2, &maths->tras_XH_C6_3,
                              &maths->tras_XH_C6_4, &maths->tras_XH_C6_5};
    for (int i = 0; i < 5; ++i) *appear[i] = Point("tras_XH_C6", nullptr, {-6.f + 3 * i, 0, 0});
    content::RegisterMap1ShotTemplates(world);
    for (auto [ring, name] :
         {std::pair{&maths->A5_Shot, "A5_Shot"}, std::pair{&maths->Ex_Bullet_A5, "Ex_Bullet_A5"},
          std::pair{&maths->EX_Boom_A6, "EX_Boom_A6"}}) {
      ring->obj = std::string("Ring/") + name;
      ring->t = world.CreateObject(std::string("t_") + name, battle);
    }

    // The sound facade, with one clip per enemy sound named after its operation.
    engine::Prefs::Global().SetInt("Sfx", 1);
    GameObject* musicObject = world.CreateObject("MusicManager");
    music = musicObject->AddComponent<game::MusicManager>();
    music->sound = world.CreateObject("sound", musicObject)
                       ->AddComponent<engine::AudioSource>("", engine::AudioKind::Effect, false);
    for (int i = 0; i < game::MusicManager::kSoundCount; ++i) {
      auto s = static_cast<game::MusicManager::Snd>(i);
      if (game::MusicManager::IsRoundRobin(s)) music->SetClips(s, {game::MusicManager::OperationName(s)});
    }

    GameObject* poolObject = world.CreateObject("ObjectPooler");
    pool = poolObject->AddComponent<game::ObjectPooler>();
    content::RegisterEnemyTemplates(world);
    for (const char* tag : kMap1Tags) pool->itemsToPool.push_back({0, content::PoolTemplate(tag), tag, true});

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

  /// What the spawner does for any tag: takes the enemy from the pool, gives it row `row`, places and
  /// shows it; `beforeShow` runs just before it is shown.
  GameObject* Spawn(const std::string& tag, float x, int row = 0,
                    const std::function<void()>& beforeShow = {}) {
    GameObject* e = pool->GetPooledObject(tag);
    for (auto& c : e->components())
      if (auto* script = dynamic_cast<game::EnemyScript*>(c.get())) script->SetData(row);
    e->transform().SetPosition({x, 0, 0});
    if (beforeShow) beforeShow();
    e->SetActive(true);
    return e;
  }

  /// The sounds played since the last call.
  std::vector<std::string> Sounds() {
    auto* rec = world.Get<engine::Audio>().recording();
    if (!rec) return {};
    auto clips = rec->clipsPlayed();
    rec->Clear();
    return clips;
  }

  /// One box's live window in an attack clip, in clip seconds.
  struct LiveWindow {
    game::TriggerAttackEnemy* box;
    float on, off;
  };
  /// Called on the frame the attack state was entered: runs frames while `anim` stays in it, and
  /// checks that each box was live from the frame that reaches its switch-on time to the frame before
  /// the one that reaches its switch-off time (the state's first evaluation, on the frame it was
  /// entered, plays its first frame, so the clip time after its n-th frame is n/60), and no other box
  /// of `all` was. Returns the frames run.
  int ExpectLiveFrames(engine::Animator& anim, const std::vector<LiveWindow>& windows,
                       const std::vector<game::TriggerAttackEnemy*>& all, int limit = 600) {
    const std::string state = anim.GetCurrentStateName();
    std::vector<int> first(windows.size(), -1), last(windows.size(), -1);
    int n = 1;  // the frame that entered the state
    while (anim.GetCurrentStateName() == state && n < limit) {
      world.Tick(kFrame);
      ++n;
      for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i].box->gameObject().activeSelf()) {
          if (first[i] < 0) first[i] = n;
          last[i] = n;
        }
      for (auto* box : all) {
        bool listed = false;
        for (const auto& w : windows) listed = listed || w.box == box;
        if (!listed) {
          EXPECT_FALSE(box->gameObject().activeSelf()) << state << ": " << box->gameObject().name;
        }
      }
    }
    auto reaching = [](float t) { return static_cast<int>(std::ceil(t * 60 - 1e-3f)); };
    for (size_t i = 0; i < windows.size(); ++i) {
      SCOPED_TRACE(state + ": " + windows[i].box->gameObject().name);
      EXPECT_EQ(first[i], reaching(windows[i].on));
      EXPECT_EQ(last[i], reaching(windows[i].off) - 1);
    }
    return n;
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
  game::MusicManager* music = nullptr;
  /// The hero's anchors: where melee enemies stop.
  float AnchorX() const { return player->transAttackRight->transform().position().x; }
  /// Damage the hero has taken since the start.
  float HeroLoss() const { return 100000 - heathPlayer->heath; }
};

}  // namespace enemytest
