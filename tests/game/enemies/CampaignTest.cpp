// EnemyA1 in the first campaign level of map 1, in the real battle scene against the real hero: the
// hero walks from area to area and fights with its own combo; the enemies come from the pool,
// approach, kick and punch, stagger, die, pay their kill bookkeeping and come back for the next
// sends, until the level is won.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "content/Content.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/map1/EnemyA1.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace enemytest {
namespace {

TEST(CampaignTest, TheHeroFightsThroughALevelOfEnemyA1) {
  auto& prefs = engine::Prefs::Global();
  prefs.DeleteAll();
  prefs.SetInt("Mode", 1);
  prefs.SetInt("LevelChoose", 1);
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
  while (!wave->victoryDeclared() && frames < 60 * 240) {
    world.Tick(1.f / 60);
    ++frames;
    // The knock-back is a distance per frame: 0.05 is 3 units a second at 60 frames.
    if (game::ManagerMaths::Instance) game::ManagerMaths::Instance->speedMoveHit = 0.05f;
    game::Player* hero = game::Player::Instance.get();
    if (!hero) continue;
    game::HeathPlayer* heath = hero->heathPlayer.get();
    if (heath && heath->heathDefault > 0) worst = std::min(worst, heath->heath / heath->heathDefault);
    if (heath && heath->heath < heath->heathDefault * 0.5f)
      heath->heath = heath->heathDefault;  // keep it alive
    // The nearest enemy still fighting.
    game::EnemyA1* target = nullptr;
    float best = std::numeric_limits<float>::max();
    float x = hero->transform().position().x;
    for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects) {
      if (!ref || !ref->activeInHierarchy()) continue;
      auto* a1 = ref->GetComponent<game::EnemyA1>();
      if (!a1 || a1->isDie) continue;
      float d = std::fabs(ref->transform().position().x - x);
      if (d < best) best = d, target = a1;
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
  EXPECT_EQ(prefs.GetInt("M_SL4"), enemies);  // every kill counted
  EXPECT_EQ(game::ManagerCanvas::Instance->count_Die_Enemy, enemies);
  EXPECT_LT(worst, 1);  // the enemies hit back
  int pooled = 0;
  for (auto& ref : game::ObjectPooler::sharedInstance->pooledObjects)
    if (ref && ref->tag == "EnemyA1") {
      ++pooled;
      EXPECT_FALSE(ref->GetComponent<game::EnemyA1>()->isDie && ref->activeSelf());
    }
  EXPECT_LT(pooled, enemies);  // the dead came back for later sends
}

}  // namespace
}  // namespace enemytest
