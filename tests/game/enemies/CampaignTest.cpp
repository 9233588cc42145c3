// Campaign levels of map 1 in the real battle scene against the real hero: the hero walks from area
// to area and fights with its own combo; the enemies come from the pool, enter, approach, attack,
// stagger, die (or, the bomber, blow up), pay their kill bookkeeping and come back for the next
// sends, until the level is won.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/EnemyStateMachine.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/EnemyA4.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace enemytest {
namespace {

struct LevelCase {
  int mode, level;
  /// The hero's level, about what a player has there.
  int heroLevel;
  /// The types the level sends besides EnemyA1.
  std::vector<std::string> tags;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "difficulty " << c.mode << " level " << c.level; }

class CampaignTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CampaignTest, TheHeroFightsThroughTheLevel) {
  const LevelCase& c = GetParam();
  auto& prefs = engine::Prefs::Global();
  prefs.DeleteAll();
  prefs.SetInt("Mode", c.mode);
  prefs.SetInt("LevelChoose", c.level);
  prefs.SetInt("LevelHero", c.heroLevel);
  prefs.SetInt("Tutorial2", 1);  // a save past its first fight: no tutorial holds the fight
  game::ManagerMenu::typeMode = 0;
  engine::World world(1);
  content::RegisterAll(world);
  world.LoadSceneNow("GamePlay");
  // The hero stands on the layer "Ground" only.
  if (engine::GameObject* ground = world.Find("Ground"))
    ground->layer = engine::Physics::NameToLayer("Ground");

  game::ManagerWave* wave = game::ManagerWave::Instance.get();
  ASSERT_NE(wave, nullptr);
  world.Tick(1.f / 60);
  int enemies = wave->amount_Enemy;
  ASSERT_GT(enemies, 5);
  int frames = 0;
  float worst = 1;
  bool pressed = false;
  std::set<std::string> met;
  while (!wave->victoryDeclared() && frames < 60 * 300) {
    world.Tick(1.f / 60);
    ++frames;
    // The knock-back is a distance per frame: 0.05 is 3 units a second at 60 frames.
    if (game::ManagerMaths::Instance) game::ManagerMaths::Instance->speedMoveHit = 0.05f;
    game::Player* hero = game::Player::Instance.get();
    if (!hero) continue;
    game::HeathPlayer* heath = hero->heathPlayer.get();
    // A fresh hero against the harder levels: it may take a hard blow, never a killing one.
    if (heath && heath->heathDefault < 20000) heath->heath = heath->valueMax = heath->heathDefault = 20000;
    if (heath && heath->heathDefault > 0) worst = std::min(worst, heath->heath / heath->heathDefault);
    if (heath && heath->heath < heath->heathDefault * 0.5f)
      heath->heath = heath->heathDefault;  // keep it alive
    // The nearest enemy still fighting.
    game::EnemyStateMachine* target = nullptr;
    float best = std::numeric_limits<float>::max();
    float x = hero->transform().position().x;
    for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects) {
      if (!ref || !ref->activeInHierarchy()) continue;
      auto* enemy = ref->GetComponent<game::EnemyStateMachine>();
      if (!enemy || enemy->isDie) continue;
      met.insert(ref->tag);
      if (auto* a4 = ref->GetComponent<game::EnemyA4>(); a4 && a4->isBienMat) continue;
      float d = std::fabs(ref->transform().position().x - x);
      if (d < best) best = d, target = enemy;
    }
    if (pressed) {
      hero->AttackPlayerUp();
      pressed = false;
    }
    // Within reach of the punch (its box ends 1.4 in front, the hurt box is 0.45 wide either side);
    // an enemy may stop up to 1.7 away, past the area's wall that holds the hero.
    if (!target || best > 1.8f) {
      float dir = !target || target->transform().position().x > x ? 1.f : -1.f;
      hero->LerpControlUp();
      hero->RightControlUp();
      if (dir > 0)
        hero->RightControlDown();
      else
        hero->LerpControlDown();
    } else {
      hero->LerpControlUp();
      hero->RightControlUp();
      bool right = target->transform().position().x > x;
      if (right != hero->FacesRight()) {
        if (right)
          hero->RightControlDown();
        else
          hero->LerpControlDown();
      } else {
        hero->AttackPlayerDown();
        pressed = true;
      }
    }
  }
  EXPECT_TRUE(wave->victoryDeclared());
  // Every enemy was killed, or left with its own blast.
  EXPECT_LE(prefs.GetInt("M_SL4"), enemies);
  EXPECT_EQ(game::ManagerCanvas::Instance->count_Die_Enemy, prefs.GetInt("M_SL4"));
  EXPECT_GT(prefs.GetInt("M_SL4"), enemies / 2);
  EXPECT_LT(worst, 1);  // the enemies hit back
  for (const std::string& tag : c.tags) EXPECT_TRUE(met.count(tag)) << tag;
  int pooled = 0;
  for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects)
    if (ref) {
      ++pooled;
      if (auto* enemy = ref->GetComponent<game::EnemyStateMachine>()) {
        EXPECT_FALSE(enemy->isDie && ref->activeSelf());
      }
    }
  EXPECT_LT(pooled, enemies);  // the dead came back for later sends
}

INSTANTIATE_TEST_SUITE_P(Map1, CampaignTest,
                         ::testing::Values(LevelCase{1, 1, 0, {}},
                                           LevelCase{1, 5, 2, {"EnemyA2", "EnemyA3", "EnemyA5"}},
                                           LevelCase{1, 6, 2, {"EnemyA4", "EnemyA5", "EnemyA6"}},
                                           LevelCase{2, 5, 18, {"EnemyA3", "EnemyA4", "EnemyA5", "EnemyA6"}},
                                           LevelCase{3, 5, 35, {"EnemyA4", "EnemyA5", "EnemyA6"}}),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Level" +
                                  std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace enemytest
