// Every enemy type of the pool, however it is built (the pool tags of its maps, EnemyA1 .. EnemyA10,
// EnemyC1 .. EnemyC10 and EnemyE1 .. EnemyE11, that content/templates/Enemies.cpp registers), lives
// twice: sent by the wave director from its pool (the boss's minion summoned as its boss does), shown
// for a moment, killed through the damage intake, back in the pool, and sent again. The same pooled
// object comes back, starts its second life exactly as its first (every object shown or hidden,
// every component on or off, its health, its clips, with the same draws of the random generator), and
// its death frees its slot and counts once in each life.
#include <sstream>

#include "EnemyFixture.h"
#include "content/scenes/GamePlay.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Camera.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/map3/Enemy_e11.h"

namespace enemytest {
namespace {

class EveryEnemyLifeTest : public EnemyTest {
 protected:
  EveryEnemyLifeTest() {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 6, -10});
    cam->AddComponent<engine::Camera>()->orthographicSize = 7;
    content::SetEnemyTables(*canvas, content::BattleGameData());
    wave->point_Spawn_Enemy_Camera_Right = Point("point_Spawn_Enemy_Camera_Right", nullptr, {13, 0, 0});
    wave->spawn = world.CreateObject("Spawn");
    wave->amount_Enemy = 1000;  // no kill here is the level's last
    wave->controlAmountEne = 5;
    engine::Prefs::Global().SetInt("Mode", 1);
    // The dialogues have been seen: none holds the fight.
    for (const char* key : {"Tutorial_MiniBoss", "Tutorial_MiniBoss2", "Tutorial_MiniBoss3", "Tutorial_Boss1",
                            "Tutorial_Boss2", "Tutorial_Boss3"})
      engine::Prefs::Global().SetInt(key, 1);
    // Nothing reaches the hero, so that both lives meet the same hero.
    player->box2D->SetEnabled(false);
  }

  /// The pool tags of every type the templates registered, by the maps' naming.
  std::vector<std::string> RegisteredTags() const {
    std::vector<std::string> tags;
    for (auto [group, count] : {std::pair{'A', 10}, std::pair{'C', 10}, std::pair{'E', 11}})
      for (int t = 1; t <= count; ++t) {
        std::string tag = std::string("Enemy") + group + std::to_string(t);
        if (world.HasTemplate(content::PoolTemplate(tag))) tags.push_back(tag);
      }
    return tags;
  }

  /// Sends `tag` as the game does: the wave director from its pool, or the boss's summoning.
  GameObject* Send(const std::string& tag) {
    char group = tag[5];
    int type = std::stoi(tag.substr(6));
    if (tag == "EnemyE11") {
      GameObject* obj = pool->GetPooledObject(tag);
      obj->GetComponent<game::DieEnemy>()->checkSlowDie = true;
      obj->transform().SetPosition({6, 0, 0});
      auto* minion = obj->GetComponent<game::Enemy_e11>();
      minion->SetData(engine::Prefs::Global().GetInt("Mode") + 1);
      obj->SetActive(true);
      minion->EnemyAppear();
      return obj;
    }
    wave->indexMap = group == 'A' ? 1 : group == 'C' ? 2 : 3;
    if (!wave->SpawnEnemy(type, wave->spawn.get(), 1, 1)) return nullptr;
    return wave->objInstance.get();
  }

  /// What a life shows of the object: every object shown or hidden, every component on or off,
  /// its health and its clips (not its place: entry points and steps follow cycles that all enemies
  /// share).
  static std::string Snapshot(const GameObject& root) {
    std::ostringstream out;
    std::function<void(const GameObject&, int)> walk = [&](const GameObject& o, int depth) {
      out << std::string(depth * 2, ' ') << o.name << (o.activeSelf() ? " shown" : " hidden");
      for (const auto& c : o.components()) {
        out << " " << c->TypeName() << (c->enabled() ? "" : "(off)");
        if (auto* s = dynamic_cast<const engine::SkeletonAnimation*>(c.get()))
          for (int track : {0, 1})
            if (engine::TrackEntry* e = s->GetCurrent(track))
              out << "[" << track << ":" << e->animationName() << "]";
        if (auto* a = dynamic_cast<const engine::Animator*>(c.get()); a && a->controller())
          out << "[" << a->GetCurrentStateName() << "]";
      }
      out << "\n";
      for (const auto& child : o.children()) walk(*child, depth + 1);
    };
    walk(root, 0);
    auto* heath = root.GetComponent<game::HeathEnemy>();
    out << "health " << heath->heathCurent << "/" << heath->valueMax << (heath->isOne ? " dead" : "") << "\n";
    return out.str();
  }

  /// Blows through the damage intake until the enemy dies; false if it never does.
  bool Kill(GameObject& obj) {
    auto* heath = obj.GetComponent<game::HeathEnemy>();
    for (int i = 0; i < 50 && !heath->isOne; ++i) {
      heath->isLock_BienMat = true;  // a vanishing fighter takes the blow
      heath->heathCurent = 1;
      heath->SetHeathEnemy(1, false, 0, 0, false);
      if (!heath->isOne) Frames(6);
    }
    return heath->isOne;
  }
};

TEST_F(EveryEnemyLifeTest, EveryTypeStartsItsSecondLifeAsItsFirstFromTheSamePooledObject) {
  std::vector<std::string> tags = RegisteredTags();
  EXPECT_EQ(tags.size(), 31u);
  for (const char* shot : {"BulletEne15", "BulletEnemyE5", "BulletEneE6", "BulletEneE10", "ToxicbeachEne10"})
    if (world.HasTemplate(content::PoolTemplate(shot))) tags.push_back(shot);
  for (const std::string& tag : tags)
    if (tag.rfind("EnemyA", 0) != 0) pool->itemsToPool.push_back({0, content::PoolTemplate(tag), tag, true});
  tags.resize(31);
  for (const std::string& tag : tags) {
    SCOPED_TRACE(tag);
    const bool summoned = tag == "EnemyE11";
    GameObject* first = nullptr;
    std::string atStart[2], later[2];
    for (int life = 0; life < 2; ++life) {
      SCOPED_TRACE(life);
      // Made before the first life: making an object runs its enabling, which may draw.
      if (life == 0) ASSERT_NE(pool->GetPooledObject(tag), nullptr);
      engine::Random::Current().Seed(20 + tag.size() * 7 + tag.back());
      int slots = wave->controlAmountEne, left = wave->amount_Enemy;
      GameObject* obj = Send(tag);
      ASSERT_NE(obj, nullptr);
      if (life == 0) first = obj;
      EXPECT_EQ(obj, first) << "the pool hands back the object of the first life";
      atStart[life] = Snapshot(*obj);
      Frames(20);
      later[life] = Snapshot(*obj);
      ASSERT_TRUE(Kill(*obj));
      FramesUntil([&] { return !obj->activeSelf(); }, 60 * 10);
      ASSERT_FALSE(obj->activeSelf()) << "back in the pool after its death";
      EXPECT_EQ(wave->controlAmountEne, slots + (summoned ? 0 : 1));
      EXPECT_EQ(wave->amount_Enemy, left - (summoned ? 0 : 1));
      EXPECT_FALSE(obj->GetComponent<game::DieEnemy>()->checkSlowDie);
    }
    EXPECT_EQ(atStart[1], atStart[0]);
    EXPECT_EQ(later[1], later[0]);
    Frames(30);  // what its deaths left (coins, effects) settles
  }
}

}  // namespace
}  // namespace enemytest
